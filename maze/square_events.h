#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/event_scripts.h"
#include "game/game.h"
#include "maze/event_interpreter.h"

namespace zem {

// What the before-step handler decides about a forward step.
struct StepCheck {
    // A scripted battle that starts instead of the step, 0 for none.
    int fixedBattle = 0;
    // The party stays on its square (a door that did not open, a sealed passage).
    bool blocked = false;
};

// What a maze inhabitant says to a word: its messages one after another, and the fixed battle the
// word starts (0 for none).
struct KeywordAnswer {
    std::vector<int> messages;
    int fixedBattle = 0;
    friend bool operator==(const KeywordAnswer&, const KeywordAnswer&) = default;
};

// OnSquare's answers besides a fixed battle number (1 and up).
inline constexpr int kNoSquareEvent = 0;
inline constexpr int kSquareEventTookOver = -1;

// The special squares of the tower: doors, traps, stairs, story texts, inhabitants and guardians,
// keyed by floor, square and facing. Walking and the maze commands ask them at fixed moments;
// every handler reads where the party stands and which way it faces.
class SquareEvents {
  public:
    virtual ~SquareEvents() = default;

    // Before every forward step, with the party still on the square it leaves.
    virtual StepCheck BeforeStep(Game& game) = 0;
    // After every step or turn that was not blocked: a fixed battle number, kNoSquareEvent for
    // the encounter roll to follow, or kSquareEventTookOver (nothing else happens on this square).
    virtual int OnSquare(Game& game) = 0;
    // When a fixed battle is over (after its chest, if any): the next fixed battle, or 0.
    virtual int AfterBattle(Game& game) = 0;
    // Searching the square (F): a fixed battle number, or 0.
    virtual int SearchSquare(Game& game) = 0;
    // Using item number `item` on the square (U): a fixed battle number, or 0.
    virtual int UseItemHere(Game& game, int item) = 0;
    // What inhabitant `inhabitant` (1..12) answers to `keyword`; nothing when the word is not one
    // of its own, so that it gives its default reply.
    virtual std::optional<KeywordAnswer> AnswerKeyword(int inhabitant,
                                                       std::string_view keyword) const = 0;
};

// A square where a fixed battle waits: the party arriving on it meets battle `battle`.
struct SquareBattle {
    int floor = 0;
    int x = 0;
    int y = 0;
    int battle = 0;
    friend bool operator==(const SquareBattle&, const SquareBattle&) = default;
};

// A scripted entry about to be performed, and where: for the transcript.
struct FiredEvent {
    int floor = 0;
    int x = 0;
    int y = 0;
    int facing = 0;
    EventHandler handler = EventHandler::kOnSquare;
};

// The scripts that always hold, even without the scripts file: the way home from the entrance
// square of floor 1, facing north or west.
EventScripts WayHomeScripts();

// The game's square scripts, compiled from the content (content/README.md, "Square scripts"): for
// each handler the first entry that matches where the party stands and faces is performed. Until
// scripts are given, only the way home.
class FloorScripts final : public SquareEvents {
  public:
    FloorScripts() : scripts_(WayHomeScripts()) {}

    // Plays `scripts` from now on.
    void Use(EventScripts scripts) { scripts_ = std::move(scripts); }
    // Told of every entry just before it is performed.
    void WatchFiring(std::function<void(const FiredEvent&)> watcher) {
        watcher_ = std::move(watcher);
    }
    // Lets a battle wait on a square, to try a battle out (and for tests); every arrival there
    // meets it, before any script.
    void AddSquareBattle(const SquareBattle& square) { squareBattles_.push_back(square); }

    StepCheck BeforeStep(Game& game) override;
    // A battle the matched entry started; kSquareEventTookOver when the entry moved the party,
    // met an inhabitant or brought the girl with the boxes; otherwise the encounter roll follows.
    int OnSquare(Game& game) override;
    int AfterBattle(Game& game) override;
    // With nothing to find, says so when the player asked for it in the configuration.
    int SearchSquare(Game& game) override;
    int UseItemHere(Game& game, int item) override;
    std::optional<KeywordAnswer> AnswerKeyword(int inhabitant,
                                               std::string_view keyword) const override;

  private:
    // Performs the first entry of `handler` that matches; nothing when none does.
    std::optional<EntryRun> RunFirstMatch(Game& game, EventHandler handler, int item = 0);

    EventScripts scripts_;
    ScriptWorkingState working_;
    std::function<void(const FiredEvent&)> watcher_;
    std::vector<SquareBattle> squareBattles_;
};

}  // namespace zem
