#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zem {

// What the windows tell about the game beyond the rules' questions and the music: the scene the
// player sees, a save with the Ctrl key, the observatory's records and the party's way through the
// maze. The transcript listens.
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
};

}  // namespace zem
