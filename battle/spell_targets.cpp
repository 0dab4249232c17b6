#include "battle/spell_targets.h"

#include <string>

namespace zem {
namespace {

bool IsGroup(int group) {
    return group >= 1 && group < kMonsterGroups;
}

std::vector<Combatant> GroupVictims(const Game& game, int group, bool firstOnly,
                                    ProblemSink& problems) {
    if (!IsGroup(group)) {
        problems.Report("the spell is aimed at monster group " + std::to_string(group) +
                        "; groups are 1..4");
        return {};
    }
    std::vector<Combatant> living = LivingMonsters(game, group);
    if (firstOnly && living.size() > 1)
        living.resize(1);
    return living;
}

}  // namespace

std::vector<Combatant> PartySpellVictims(const Game& game, int targetType, int target,
                                         ProblemSink& problems) {
    switch (targetType) {
        case SpellTarget::kOneMonster:
        case SpellTarget::kMonsterGroup:
            return GroupVictims(game, target, targetType == SpellTarget::kOneMonster, problems);
        case SpellTarget::kAllMonsters: {
            std::vector<Combatant> victims;
            for (int group = 1; group < kMonsterGroups; ++group) {
                const std::vector<Combatant> living = LivingMonsters(game, group);
                victims.insert(victims.end(), living.begin(), living.end());
            }
            return victims;
        }
        case SpellTarget::kOneMember:
            if (target < 1 || target > static_cast<int>(game.party.Members().size())) {
                problems.Report("the spell is aimed at party member " + std::to_string(target) +
                                ", who does not march in the party");
                return {};
            }
            return {Combatant::Member(target)};
        case SpellTarget::kWholeParty:
            return PartyMembers(game);
        default:
            return {};
    }
}

std::vector<Combatant> MonsterSpellVictims(Game& game, int targetType) {
    if (targetType != SpellTarget::kOneMonster)
        return PartyMembers(game);
    const std::optional<Combatant> member = RandomAbleMember(game);
    return member.has_value() ? std::vector<Combatant>{*member} : std::vector<Combatant>{};
}

}  // namespace zem
