/*
 * Runs many battles of one encounter with no one watching and adds up how they went. One Arena
 * keeps a single Game for all the battles, with a UI that agrees to everything and silent music.
 * Before each battle, Muster puts the party back as it was. Fight then starts the battle, fights
 * friendly monsters, and loops rounds of repeated commands until there is an outcome or the round
 * limit is reached. SimulateBattles counts the outcomes and averages rounds, damage and
 * experience.
 */
#include "battle/battle_simulation.h"

#include <algorithm>
#include <memory>

#include "battle/battle.h"
#include "battle/battle_setup.h"
#include "battle/data_warnings.h"
#include "battle/party_commands.h"
#include "battle/round.h"

namespace zem {
namespace {

// A party whose front row has fallen may leave its back row defending against monsters that cannot
// reach it; only flight or a new marching order, which the simulation does not try, ends that.
constexpr int kRoundLimit = 100;

// Nobody is watching: every question is answered yes and every notice is dismissed.
class HeadlessUi final : public Ui {
  public:
    // Notices vanish, confirmations are yes, text input keeps its initial value and every
    // selection returns -1.
    void Notice(std::string_view, std::string_view) override {}
    bool Confirm(std::string_view, std::string_view) override { return true; }
    std::string Input(std::string_view, std::string_view, std::string_view initial, int) override {
        return std::string(initial);
    }
    int Select(const SelectionRequest&) override { return -1; }
    void ChooseSkills(Character&) override {}
};

// One game kept for all the battles, its party put back as it was before each.
class Arena {
  public:
    // Members past the party size limit are dropped. Fields are built in declaration order, so ui_
    // and music_ exist before game_ is built on them, and game_ and warnings_ exist before
    // battle_.
    Arena(const GameDatabase& database, const std::vector<Character>& members, int row,
          std::uint64_t seed, std::ostream& problems)
        : members_(members.begin(),
                   members.begin() + std::min<std::size_t>(members.size(), kMaxPartySize)),
          game_(ui_, music_, seed),
          warnings_(problems),
          battle_{game_, warnings_} {
        game_.database = database;
        // The floor comes from the row's floor column, clamped to 1..21, so a 0 there becomes
        // floor 1.
        const int floor = database.encounters.ValueOr0(row, EncounterColumn::kFloor);
        game_.maze.currentFloor = static_cast<std::int16_t>(std::clamp(floor, 1, 21));
        game_.party.number = 1;
    }

    // One battle, from the party's return to its first state.
    struct Fought {
        bool started = false;
        RoundOutcome outcome = RoundOutcome::kNextInput;
        int rounds = 0;
        std::int64_t damageTaken = 0;
        std::int32_t experience = 0;
    };
    Fought Fight(int row) {
        Muster();
        Fought fought;
        BattleStart start = StartBattle(battle_, row);
        if (!start.started)
            return fought;
        fought.started = true;
        // A free round from the opening counts as the first round; without one, the loop fights
        // from the start.
        std::optional<RoundResult> round = std::move(start.freeRound);
        // Friendly monsters are always fought, which also gives the party the first strike.
        if (start.opening == Opening::kFriendly)
            AnswerFriendlyMonsters(battle_, true);
        // Rounds go on while none has been fought or the last one asks for new input, and they
        // stop at the limit.
        while ((!round || round->outcome == RoundOutcome::kNextInput) &&
               game_.battle.round < kRoundLimit) {
            GiveRepeatAutoCommands(game_);
            round = FightRound(battle_);
        }
        // Texts are dropped so they do not pile up across battles.
        battle_.texts.clear();
        // A battle that never produced a round result counts as unfinished.
        fought.outcome = round ? round->outcome : RoundOutcome::kNextInput;
        if (round && round->victory)
            fought.experience = round->victory->experience;
        fought.rounds = game_.battle.round;
        fought.damageTaken = DamageTaken();
        return fought;
    }

  private:
    void Muster() {
        // Members go into roster slots 1..n in the given order, each reset to its first state, and
        // the party is formed from those slots.
        std::vector<std::int16_t> slots;
        for (std::size_t index = 0; index < members_.size(); ++index) {
            const auto slot = static_cast<std::int16_t>(index + 1);
            Character& member = game_.roster()[slot];
            member = members_[index];
            member.slot = slot;
            member.partyId = game_.party.number;
            member.floor = game_.maze.currentFloor;
            slots.push_back(slot);
        }
        game_.party.Form(slots);
        game_.mainMode = MainMode::kNoBattle;
    }

    std::int64_t DamageTaken() const {
        std::int64_t lost = 0;
        for (std::size_t index = 0; index < members_.size(); ++index) {
            const Character& after = game_.roster()[index + 1];
            // A record whose slot is 0 at the end counts as having lost all its starting hit
            // points, and negative hit points count as 0. Healing past the start counts nothing:
            // 30 at the start and -5 at the end is 30 lost.
            const std::int32_t hp = after.slot == 0 ? 0 : std::max(after.hp, 0);
            lost += std::max<std::int64_t>(std::int64_t{members_[index].hp} - hp, 0);
        }
        return lost;
    }

    std::vector<Character> members_;
    HeadlessUi ui_;
    SilentMusic music_;
    Game game_;
    DataWarnings warnings_;
    Battle battle_;
};

}  // namespace

SimulationSummary SimulateBattles(const GameDatabase& database,
                                  const std::vector<Character>& members, int row, int count,
                                  std::uint64_t seed, std::ostream& problems) {
    SimulationSummary summary;
    if (members.empty()) {
        summary.problem = "there is no party to fight with";
        return summary;
    }
    const auto arena = std::make_unique<Arena>(database, members, row, seed, problems);
    double rounds = 0;
    double damage = 0;
    double experience = 0;
    // The arena's random numbers run on from battle to battle, so one seed gives one whole series.
    for (int fight = 0; fight < count; ++fight) {
        const Arena::Fought fought = arena->Fight(row);
        // One battle that cannot start stops the whole run with the problem, before any average is
        // taken.
        if (!fought.started) {
            summary.problem = "encounter row " + std::to_string(row) + " gives no battle";
            return summary;
        }
        ++summary.battles;
        // Each comparison adds 1 or 0 to its count.
        summary.wins += fought.outcome == RoundOutcome::kVictory;
        summary.fled += fought.outcome == RoundOutcome::kFled;
        summary.wiped += fought.outcome == RoundOutcome::kWiped;
        summary.unfinished += fought.outcome == RoundOutcome::kNextInput;
        rounds += fought.rounds;
        damage += static_cast<double>(fought.damageTaken);
        experience += fought.experience;
    }
    if (summary.battles > 0) {
        summary.averageRounds = rounds / summary.battles;
        summary.averageDamageTaken = damage / summary.battles;
        summary.averageExperience = experience / summary.battles;
    }
    return summary;
}

}  // namespace zem
