/*
 * Settles a won battle in a fixed order. Experience is divided among the sharers and scaled by the
 * round count. The party is healed, cured and level-checked. Gold is doubled if an ability allows,
 * then divided. Both are paid out, the battle is left, and a chest is rolled last from the battle
 * totals. The TakesAllRewards ability changes both the divisor and who gets paid.
 */
#include "battle/victory.h"

#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/fighters.h"
#include "battle/leave_battle.h"
#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/full_width.h"
#include "town/inn.h"

namespace zem {
namespace {

constexpr int kHighestChestLevel = 35;
constexpr int kChestDrawBase = 15;
constexpr int kTreasureRecords = 50;

// A quick victory pays more experience, a long one less.
double RoundFactor(int rounds) {
    switch (rounds) {
        case 1:
            // Example: 100 experience, 2 sharers, won in round 1 gives 50 * 1.3 = 65 each. Rounds
            // 5 to 8 keep the full share, and 9 or more give 0.6 of it.
            return 1.3;
        case 2:
            return 1.2;
        case 3:
            return 1.1;
        case 4:
            return 1.05;
        default:
            return rounds >= 9 ? 0.6 : 1.0;
    }
}

int Sharers(Game& game) {
    // With a taker in the party nothing is divided, and Distribute then pays the full sums only to
    // members who have the ability.
    if (PartyHasAbility(game.roster(), game.party, Ability::kTakesAllRewards) != 0)
        return 1;
    int sharers = 0;
    ForEachPartyMember(game, [&sharers](const Character& member) {
        if (!IsDown(member) && !HasAbility(member, Ability::kNoExperience))
            ++sharers;
    });
    // Every member left standing may refuse experience; the gold is still shared among them, and
    // nothing is divided by nobody.
    return std::max(sharers, 1);
}

void TendTheParty(Game& game) {
    // PartyHasAbility's result is used as the healer's roster slot, and 0 skips the heal. One
    // random able member receives the drawn amount.
    if (const int healer = PartyHasAbility(game.roster(), game.party, Ability::kHealsAfterBattle)) {
        const Character& source = game.roster()[healer];
        const std::int32_t amount =
            game.random.Dice(source.stats[Stat::kFaith] / 2, source.level / 3, 0);
        if (const Fighter patient = RandomAbleMember(game))
            Heal(*patient, amount, true);
    }
    const bool cures = PartyHasAbility(game.roster(), game.party, Ability::kCuresAfterBattle) != 0;
    ForEachPartyMember(game, [&game, cures](Character& member) {
        if (IsGone(member))
            return;
        // The cure clears paralysis, poison and stoning from every member who is not gone.
        if (cures)
            member.conditions &=
                ~(Condition::kParalysed | Condition::kPoisoned | Condition::kStoned);
        // Recovery is an eighth of maximum hit points: 40 gives 5, and anything under 8 gives 0.
        if (HasAbility(member, Ability::kRecoversAfterBattle))
            Heal(member, member.maxHp / 8, true);
    });
    ForEachPartyMember(game, [&game](Character& member) {
        if (!IsGone(member) && HasAbility(member, Ability::kRisesInBattle))
            CheckLevel(game, member);
    });
}

void Distribute(Game& game, std::int32_t experience, std::int32_t gold) {
    const bool takesAll =
        PartyHasAbility(game.roster(), game.party, Ability::kTakesAllRewards) != 0;
    ForEachPartyMember(game, [=](Character& member) {
        // Members who are down get neither gold nor experience.
        if (IsDown(member))
            return;
        if (takesAll && !HasAbility(member, Ability::kTakesAllRewards))
            return;
        member.gold += static_cast<float>(gold);
        // With a taker, the taker also gets experience even when it has kNoExperience.
        if (takesAll || !HasAbility(member, Ability::kNoExperience))
            member.experience += static_cast<float>(experience);
    });
}

void DecideChest(Game& game, VictoryResult& victory) {
    BattleState& battle = game.battle;
    const BattleTotals& totals = battle.totals;
    // No chest unless something was killed. When something was, a draw of 12 to 30 on the d30 also
    // means no chest, so a chest comes 11 times in 30.
    if (totals.killed <= 0 || game.random.Dice(1, 30, 0) > 11) {
        victory.mazeMusic = game.maze.mazeMusicScene;
        victory.eventMayContinue = battle.pendingEventCode != 0;
        return;
    }
    victory.chest = true;
    victory.texts.push_back("モンスターは宝箱を持っていた");
    game.mainMode = MainMode::kChest;
    // The early return guarantees killed > 0, so this division is safe. Example: levels 60 over 10
    // kills gives average 6, chest level 7, and a record drawn from 1..21.
    const int averageLevel = totals.levels / totals.killed;
    battle.chestLevel =
        static_cast<std::int16_t>(std::clamp(averageLevel + 1, 1, kHighestChestLevel));
    const int draw = std::clamp(averageLevel + kChestDrawBase, 1, kTreasureRecords);
    battle.chestRecord = static_cast<std::int16_t>(game.random.Dice(1, draw, 0));
}

}  // namespace

VictoryResult ClaimVictory(Battle& battle) {
    Game& game = battle.game;
    BattleTotals& totals = game.battle.totals;
    VictoryResult victory;
    const int sharers = Sharers(game);
    victory.experience =
        RoundHalfToEven((totals.experience / sharers) * RoundFactor(game.battle.round));
    TendTheParty(game);
    if (PartyHasAbility(game.roster(), game.party, Ability::kDoubleGold) != 0)
        totals.gold = RoundHalfToEven(totals.gold * 2.0);
    victory.gold = totals.gold / sharers;
    victory.texts.push_back("モンスターを倒した\n経験値" + FullWidthNumber(victory.experience) +
                            "ＥＸＰ獲得");
    victory.texts.push_back("パーティーはそれぞれ\n" + FullWidthNumber(victory.gold) +
                            "Ｇ手に入れた");
    Distribute(game, victory.experience, victory.gold);
    LeaveBattle(game);
    DecideChest(game, victory);
    return victory;
}

}  // namespace zem
