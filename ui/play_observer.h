#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem {

// A monster group as a battle opens: the monster's number and how many came.
struct MonsterCount {
    int monster = 0;
    int count = 0;
    friend bool operator==(const MonsterCount&, const MonsterCount&) = default;
};

// How a battle ended.
enum class BattleEnd { kVictory, kFled, kWiped, kFriendly };

// The transcript's word for `end`: "victory", "fled", "wiped", "friendly".
inline std::string_view BattleEndWord(BattleEnd end) {
    switch (end) {
        case BattleEnd::kFled:
            return "fled";
        case BattleEnd::kWiped:
            return "wiped";
        case BattleEnd::kFriendly:
            return "friendly";
        case BattleEnd::kVictory:
            break;
    }
    return "victory";
}

// What the windows tell about the game beyond the rules' questions and the music: the scene the
// player sees, a save with the Ctrl key, the observatory's records, the party's way through the
// maze and its battles. The transcript listens.
class PlayObserver {
  public:
    virtual ~PlayObserver() = default;

    // A scene came into view: "title", "castle", "maze"...
    virtual void SceneShown(std::string_view scene) = 0;
    // The player saved with the Ctrl key, in the main window or in a message dialog.
    virtual void SavedByPlayer() = 0;
    // A record window of the observatory opened with this caption and these lines.
    virtual void RecordsShown(std::string_view caption, const std::vector<std::string>& lines) = 0;
    // Where the party stands after a step, a turn or a teleport in the maze.
    virtual void PartyMoved(int floor, int x, int y, int facing) = 0;
    // The party walked into a wall or a closed door.
    virtual void Bumped() = 0;
    // A step in the maze met monsters.
    virtual void EncounterMet() = 0;
    // A battle began from encounter row `row` with these groups, in group order.
    virtual void BattleStarted(int row, const std::vector<MonsterCount>& groups) = 0;
    // Round `round` was resolved; its texts follow.
    virtual void RoundStarted(int round) = 0;
    // A text of the battle came on the screen.
    virtual void BattleTextShown(std::string_view text) = 0;
    // Each sharer of a victory received this much.
    virtual void RewardShared(int experience, int gold) = 0;
    virtual void BattleEnded(BattleEnd end) = 0;
    // A square's script entry of `handler` ("onSquare", ...) is about to be performed where the
    // party stands.
    virtual void EventFired(int /*floor*/, int /*x*/, int /*y*/, int /*facing*/,
                            std::string_view /*handler*/) {}
};

// For a game that nobody watches.
class NoPlayObserver final : public PlayObserver {
  public:
    void SceneShown(std::string_view) override {}
    void SavedByPlayer() override {}
    void RecordsShown(std::string_view, const std::vector<std::string>&) override {}
    void PartyMoved(int, int, int, int) override {}
    void Bumped() override {}
    void EncounterMet() override {}
    void BattleStarted(int, const std::vector<MonsterCount>&) override {}
    void RoundStarted(int) override {}
    void BattleTextShown(std::string_view) override {}
    void RewardShared(int, int) override {}
    void BattleEnded(BattleEnd) override {}
};

}  // namespace zem
