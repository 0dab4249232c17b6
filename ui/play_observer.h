#pragma once

#include <string_view>

namespace zem {

// What the windows tell about the game beyond the rules' questions and the music: the scene the
// player sees and a save with the Ctrl key. The transcript listens.
class PlayObserver {
  public:
    virtual ~PlayObserver() = default;

    // A scene came into view: "title", "castle", "maze"...
    virtual void SceneShown(std::string_view scene) = 0;
    // The player saved with the Ctrl key, in the main window or in a message dialog.
    virtual void SavedByPlayer() = 0;
};

// For a game that nobody watches.
class NoPlayObserver final : public PlayObserver {
  public:
    void SceneShown(std::string_view) override {}
    void SavedByPlayer() override {}
};

}  // namespace zem
