/*
 * Builds the battle command menu for one member in a fixed order. Attacks come first, then defend,
 * the skills given by abilities, breath, spells and dispel, then item, run and status. Last comes
 * either reorder with the two auto commands, for position 1, or back, for any other position. Each
 * line carries the letter that CommandInput matches against its own command table.
 */
#include "battle/command_menu.h"

#include "battle/fighters.h"
#include "battle/weapon_reach.h"
#include "core/abilities.h"

namespace zem {
namespace {

constexpr int kFrontRow = 3;
// The race that breathes.
constexpr std::int16_t kBreathingRace = 64;
// Knowing any of the first three spells of level 1 in any school makes a caster.
constexpr int kCasterSpellLevel = 1;
// KnowsASpell checks entries 1..3 of level 1 in every school, so a member who knows only other
// spells gets no spell line.
constexpr int kCasterSpellEntries = 3;

const CommandLine kSurpriseAttack{'A', "A)奇　襲"};
const CommandLine kSteal{'K', "K)盗　む"};
const CommandLine kFight{'F', "F)戦　う"};
const CommandLine kDefend{'P', "P)身　を　守　る"};
const CommandLine kHide{'H', "H)隠　れ　る"};
const CommandLine kSearch{'J', "J)探る"};
const CommandLine kSeeThrough{'W', "W)み　ぬ　く"};
const CommandLine kThrowCoins{'Z', "Z)ぜ　に　な　げ"};
const CommandLine kBreath{'I', "I)ブ　レ　ス"};
const CommandLine kCastSpell{'S', "S)呪　文　を　唱　え　る"};
const CommandLine kDispel{'D', "D)呪　い　を　解　く"};
const CommandLine kUseItem{'U', "U)ア　イ　テ　ム　を　使　う"};
const CommandLine kRun{'R', "R)逃　げ　る"};
const CommandLine kStatus{'T', "T)ス　テ　ー　タ　ス"};
const CommandLine kReorder{'E', "E)再　編　成"};
const CommandLine kNormalAuto{'O', "O)ノ　ー　マ　ル　オ　ー　ト"};
const CommandLine kRepeatAuto{'L', "L)リ　ピ　ー　ト　オ　ー　ト"};
const CommandLine kBack{'B', "B)戻　る"};
const CommandLine kStartBattle{'G', "G)戦　闘　開　始"};
const CommandLine kStartOver{'C', "C)や　り　直　す"};

bool KnowsASpell(const Character& member) {
    for (int school = 0; school < kSpellSchools; ++school) {
        for (int entry = 1; entry <= kCasterSpellEntries; ++entry) {
            if (member.spellsKnown[SpellKnownIndex(school, kCasterSpellLevel, entry)] != 0)
                return true;
        }
    }
    return false;
}

// A hidden member strikes from hiding; anyone else fights when it can reach from its row (a fly
// never does).
void AddAttacks(const Game& game, const Character& member, int position,
                std::vector<CommandLine>& lines) {
    // A hiding member gets the surprise attack instead of fight. It gets steal only with the
    // steal-while-hidden ability, and the early return skips the ordinary steal check.
    if (Has(member, Condition::kHiding)) {
        lines.push_back(kSurpriseAttack);
        if (HasAbility(member, Ability::kStealsWhileHidden))
            lines.push_back(kSteal);
        return;
    }
    // A back-row member with two reaching weapons in the main hand still fights once.
    if (!Has(member, Condition::kFly) && ReachesFromPosition(game, member, position))
        lines.push_back(kFight);
    if (HasAbility(member, Ability::kSteals))
        lines.push_back(kSteal);
}

void AddSkills(const Character& member, std::vector<CommandLine>& lines) {
    // The pairs keep the order hide, search, see through, throw coins. Each binds a reference to a
    // file-level line, which is copied only when pushed.
    const std::pair<int, const CommandLine&> skills[] = {{Ability::kHides, kHide},
                                                         {Ability::kSearchesPockets, kSearch},
                                                         {Ability::kSeesThrough, kSeeThrough},
                                                         {Ability::kThrowsCoins, kThrowCoins}};
    for (const auto& [ability, line] : skills) {
        if (HasAbility(member, ability))
            lines.push_back(line);
    }
}

}  // namespace

std::vector<CommandLine> CommandMenu(const Game& game, const Character& member, int position) {
    std::vector<CommandLine> lines;
    AddAttacks(game, member, position, lines);
    lines.push_back(kDefend);
    AddSkills(member, lines);
    if (member.race == kBreathingRace)
        lines.push_back(kBreath);
    if (KnowsASpell(member))
        lines.push_back(kCastSpell);
    // Either dispel ability gives the line, and having both still adds it once.
    if (HasAbility(member, Ability::kDispels) || HasAbility(member, Ability::kDispelsToo))
        lines.push_back(kDispel);
    lines.insert(lines.end(), {kUseItem, kRun, kStatus});
    // Only position 1 gets reorder and the auto commands. Every other position gets back instead,
    // so the first member never has a back line.
    if (position == 1)
        lines.insert(lines.end(), {kReorder, kNormalAuto, kRepeatAuto});
    else
        lines.push_back(kBack);
    return lines;
}

std::vector<CommandLine> PastLastMemberMenu() {
    // Here back returns to the last able member, and start over returns to the first.
    return {kStartBattle, kBack, kStartOver};
}

}  // namespace zem
