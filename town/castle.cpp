#include "town/castle.h"

#include "town/temple_patients.h"

namespace zem {
namespace {

bool EnterWithParty(Game& game, int music) {
    if (!RequireParty(game))
        return false;
    game.music.PlayScene(music);
    return true;
}

}  // namespace

bool RequireParty(Game& game) {
    if (game.party.count > 0)
        return true;
    game.ui.Notice("", "パーティーを組んでいません");
    return false;
}

bool EnterInn(Game& game) {
    return EnterWithParty(game, MusicScene::kInn);
}

bool EnterShop(Game& game) {
    return EnterWithParty(game, MusicScene::kShop);
}

bool EnterTemple(Game& game) {
    if (!RequireParty(game))
        return false;
    if (TemplePatients(game).empty()) {
        game.ui.Notice("", "寺院の中にはだれもいません");
        return false;
    }
    game.music.PlayScene(MusicScene::kTemple);
    return true;
}

}  // namespace zem
