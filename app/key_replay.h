#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/key_script.h"

namespace zem {

// The exit code of a run whose key script could not be played to its end.
inline constexpr int kScriptStuck = 3;

// Plays a key script into the game's windows as a player would type it. Each key waits until the
// event loop is idle and then goes to the focused widget of the active window, also inside the
// nested event loops of modal dialogs. A key that finds nowhere to go for a while ends the run.
class KeyReplay final : public QObject {
    Q_OBJECT

  public:
    // Long enough for any window to come up on a loaded machine.
    static constexpr std::chrono::milliseconds kPatience{10'000};

    // Ends every running event loop, the dialogs' too, with an exit code.
    using EndRun = std::function<void(int exitCode)>;

    // With `closeAtEnd`, that window is closed the ordinary way after the last key and the run
    // ends; without it, the game is left to the player. Failures are said on `problems`.
    KeyReplay(
        std::vector<ScriptKey> keys, QWidget* closeAtEnd, std::ostream& problems,
        std::chrono::milliseconds patience = kPatience,
        EndRun endRun = [](int exitCode) { QCoreApplication::exit(exitCode); });

    void Start();
    // Once the last key has been handled, writes the window that takes the keyboard (the dialog on
    // top, else the main window) to `file` as a PNG. A dialog in the picture then ends the run at
    // once, without the window's close steps; otherwise the run goes on as it would without it.
    void TakeScreenshotAtEnd(std::filesystem::path file) { screenshot_ = std::move(file); }
    // No key goes, and the script does not end, while `movingOn` says that the game is moving on
    // by itself (texts shown at their pace): a script then plays alike on a fast machine and a
    // slow one.
    void WaitWhile(std::function<bool()> movingOn) { movingOn_ = std::move(movingOn); }

    // Every key has been delivered (and the window closed, when asked).
    bool Finished() const { return finished_; }
    // A key, or the end of the script, could not be reached; the run was told to end.
    bool Failed() const { return failed_; }

    // Once the event loop has ended: `loopExitCode`, or kScriptStuck when the script was not
    // played to its end, also because the game ended before its last key (said on `problems`).
    int Conclude(int loopExitCode);

  private:
    void Step();
    bool StillHandlingPreviousKey() const;
    // Why `key` cannot go to the active window now; "" when it can. Makes a window active when
    // none is.
    std::string ObstacleTo(const ScriptKey& key);
    void Deliver(const ScriptKey& key, QWidget& window);
    void End();
    // False, said as a failure of the run, when the picture could not be written.
    bool TakeScreenshot();
    void WaitOrFail(const std::string& failure);
    void Fail(const std::string& failure);

    std::vector<ScriptKey> keys_;
    std::size_t next_ = 0;
    const bool quitAtEnd_;
    QPointer<QWidget> closeAtEnd_;
    std::ostream& problems_;
    std::chrono::milliseconds patience_;
    EndRun endRun_;
    std::function<bool()> movingOn_;
    QTimer timer_;
    QElapsedTimer waiting_;
    // For each key still being handled, innermost last: the modal dialog it was pressed in.
    std::vector<QPointer<QWidget>> pressedIn_;
    std::optional<std::filesystem::path> screenshot_;
    bool screenshotTaken_ = false;
    bool closing_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace zem
