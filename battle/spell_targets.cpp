/*
 * Turns a spell's target type into the list of fighters it hits, for a party member's spell and
 * for a monster's spell. Party spells check their target number first. A group outside the monster
 * groups, or a party position with no member, is reported through the battle's problem reporter
 * and hits nobody. Living monsters come from LivingFighters one group at a time. Members come from
 * PartyFighter, PartyFighters or RandomAbleMember.
 */
#include "battle/spell_targets.h"

#include <string>

#include "battle/battle.h"

namespace zem {
namespace {

bool IsGroup(int group) {
    // Group 0 is never a target. Valid groups run from 1 up to kMonsterGroups - 1, the same range
    // the all-monsters loop walks.
    return group >= 1 && group < kMonsterGroups;
}

std::vector<Fighter> GroupVictims(Battle& battle, int group, bool firstOnly) {
    if (!IsGroup(group)) {
        battle.problems.Report("the spell is aimed at monster group " + std::to_string(group) +
                               "; groups are 1..4");
        return {};
    }
    std::vector<Fighter> living = LivingFighters(battle.game, group);
    // The one-monster type keeps only the first living monster. An empty group stays empty, so the
    // spell then hits nobody.
    if (firstOnly && living.size() > 1)
        living.resize(1);
    return living;
}

}  // namespace

std::vector<Fighter> PartySpellVictims(Battle& battle, int targetType, int target) {
    Game& game = battle.game;
    switch (targetType) {
        case SpellTarget::kOneMonster:
        case SpellTarget::kMonsterGroup:
            return GroupVictims(battle, target, targetType == SpellTarget::kOneMonster);
        case SpellTarget::kAllMonsters: {
            std::vector<Fighter> victims;
            for (int group = 1; group < kMonsterGroups; ++group) {
                const std::vector<Fighter> living = LivingFighters(game, group);
                victims.insert(victims.end(), living.begin(), living.end());
            }
            return victims;
        }
        case SpellTarget::kOneMember:
            // A position with no member is reported and returns an empty list, so the result never
            // holds a null Fighter.
            if (!PartyFighter(game, target)) {
                battle.problems.Report("the spell is aimed at party member " +
                                       std::to_string(target) +
                                       ", who does not march in the party");
                return {};
            }
            return {PartyFighter(game, target)};
        case SpellTarget::kWholeParty:
            return PartyFighters(game);
        // Unknown target types hit nobody, and unlike a bad target they are not reported.
        default:
            return {};
    }
}

std::vector<Fighter> MonsterSpellVictims(Game& game, int targetType) {
    // Every type except kOneMonster hits the whole party, including the group and all-monster
    // types. kOneMonster hits one able member, or nobody when RandomAbleMember finds none.
    if (targetType != SpellTarget::kOneMonster)
        return PartyFighters(game);
    const Fighter member = RandomAbleMember(game);
    return member ? std::vector<Fighter>{member} : std::vector<Fighter>{};
}

}  // namespace zem
