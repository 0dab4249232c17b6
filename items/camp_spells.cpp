#include "items/camp_spells.h"

#include <string>

namespace zem {

void CastOutsideBattle(Game& game, int, std::string_view, int) {
    // The camp spells come later; until then every spell is one the game does not know.
    game.ui.Notice("", "なに？");
}

void CastTypedSpell(Game& game, int casterSlot) {
    const std::string spellName =
        game.ui.Input("呪文を唱える", "呪文を入力して下さい", "", kNoLengthLimit);
    if (!spellName.empty())
        CastOutsideBattle(game, casterSlot, spellName, CastMode::kCharacter);
}

}  // namespace zem
