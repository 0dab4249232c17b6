#include "app/key_replay.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWindow>

#include "app/screenshot.h"

namespace zem {
namespace {

// How often a key that cannot go yet tries again.
constexpr std::chrono::milliseconds kRetryInterval{20};

std::string Named(const QWidget& window) {
    QString name = window.windowTitle();
    if (name.isEmpty())
        name = window.objectName();
    if (name.isEmpty())
        name = window.metaObject()->className();
    return "'" + name.toStdString() + "'";
}

QWidget* VisibleActiveWindow() {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr && active->isVisible() ? active : nullptr;
}

// The one window open, or nothing when there are none or several.
QWidget* OnlyVisibleWindow() {
    QWidget* only = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (only != nullptr)
            return nullptr;
        only = window;
    }
    return only;
}

// The window that takes the keyboard: the modal dialog on top, else the active window, else the
// one window open.
QWidget* KeyboardWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = VisibleActiveWindow())
        return active;
    return OnlyVisibleWindow();
}

bool AcceptsText(const QWidget* widget) {
    return widget != nullptr && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

}  // namespace

KeyReplay::KeyReplay(std::vector<ScriptKey> keys, QWidget* closeAtEnd, std::ostream& problems,
                     std::chrono::milliseconds patience, EndRun endRun)
    : keys_(std::move(keys)),
      quitAtEnd_(closeAtEnd != nullptr),
      closeAtEnd_(closeAtEnd),
      problems_(problems),
      patience_(patience),
      endRun_(std::move(endRun)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &KeyReplay::Step);
}

void KeyReplay::Start() {
    timer_.start(0);
}

int KeyReplay::Conclude(int loopExitCode) {
    if (failed_)
        return kScriptStuck;
    if (next_ < keys_.size()) {
        problems_ << "zem: " << keys_[next_].Described()
                  << " could not be delivered: the game had already ended\n";
        return kScriptStuck;
    }
    return loopExitCode;
}

void KeyReplay::Step() {
    if (finished_ || failed_)
        return;
    if (next_ == keys_.size()) {
        End();
        return;
    }
    const ScriptKey& key = keys_[next_];
    const std::string obstacle = ObstacleTo(key);
    if (!obstacle.empty()) {
        WaitOrFail(key.Described() + " could not be delivered: " + obstacle);
        return;
    }
    QWidget& window = *VisibleActiveWindow();
    ++next_;
    waiting_.invalidate();
    // Armed before the key goes: when the key opens a dialog, the next key is for that dialog and
    // must be able to go from inside the dialog's own event loop.
    timer_.start(0);
    pressedIn_.emplace_back(QApplication::activeModalWidget());
    Deliver(key, window);
    pressedIn_.pop_back();
}

// A key that opened a dialog is handled until that dialog's event loop has unwound. The dialog
// may already be gone, and the next key must not reach the window below while the game is still
// inside the previous key's handling.
bool KeyReplay::StillHandlingPreviousKey() const {
    return !pressedIn_.empty() && pressedIn_.back() == QApplication::activeModalWidget();
}

std::string KeyReplay::ObstacleTo(const ScriptKey& key) {
    if (StillHandlingPreviousKey())
        return "the key before it is still being handled";
    if (movingOn_ && movingOn_())
        return "the game is still moving on by itself";
    QWidget* window = KeyboardWindow();
    if (window == nullptr)
        return "no window is open";
    QWidget* active = VisibleActiveWindow();
    if (window != active) {
        // A new window becomes active a moment after it shows. Without a window manager (the
        // offscreen platform) nothing makes a window active again when the active one closes; the
        // replay then does it, as a window manager would.
        if (active == nullptr)
            window->activateWindow();
        return "the window " + Named(*window) + " does not become active";
    }
    if (key.TypesText() && !AcceptsText(window->focusWidget()))
        return "no text box has the focus";
    return "";
}

void KeyReplay::Deliver(const ScriptKey& key, QWidget& window) {
    if (key.TypesText()) {
        // As an input method hands over finished text, which is how Japanese reaches a text box.
        QInputMethodEvent typing;
        typing.setCommitString(key.text);
        QCoreApplication::sendEvent(window.focusWidget(), &typing);
        return;
    }
    // The window passes the key on to its focused widget, as it does with the keyboard's.
    const QPointer<QWindow> handle = window.windowHandle();
    const Qt::KeyboardModifiers held =
        key.key == Qt::Key_Control ? Qt::ControlModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key.key, held, key.text);
    QCoreApplication::sendEvent(handle, &press);
    // The press may have closed the window, or come back only once a dialog it opened has closed.
    if (handle.isNull())
        return;
    QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(handle, &release);
}

void KeyReplay::End() {
    if (StillHandlingPreviousKey()) {
        WaitOrFail("the key script could not end: its last key is still being handled");
        return;
    }
    if (movingOn_ && movingOn_()) {
        WaitOrFail("the key script could not end: the game is still moving on by itself");
        return;
    }
    if (screenshot_) {
        if (!TakeScreenshot())
            return;
        // The picture shows the dialog; the game cannot close the ordinary way under it, so it ends
        // at once.
        if (QApplication::activeModalWidget() != nullptr) {
            finished_ = true;
            endRun_(0);
            return;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        WaitOrFail("the key script ended with the dialog " + Named(*modal) + " still open");
        return;
    }
    if (closing_)
        return;
    if (!quitAtEnd_) {
        finished_ = true;
        return;
    }
    closing_ = true;
    // Armed while the window closes: a dialog that its close steps open is left open by the script.
    timer_.start(0);
    if (!closeAtEnd_.isNull())
        closeAtEnd_->close();
    timer_.stop();
    if (failed_)
        return;
    finished_ = true;
    endRun_(0);
}

bool KeyReplay::TakeScreenshot() {
    if (screenshotTaken_)
        return true;
    screenshotTaken_ = true;
    QWidget* window = KeyboardWindow();
    const std::string problem = window == nullptr ? "no window was open for the screenshot"
                                                  : SaveScreenshot(*window, *screenshot_);
    if (!problem.empty())
        Fail(problem);
    return problem.empty();
}

void KeyReplay::WaitOrFail(const std::string& failure) {
    if (!waiting_.isValid())
        waiting_.start();
    if (waiting_.hasExpired(patience_.count())) {
        Fail(failure);
        return;
    }
    timer_.start(kRetryInterval);
}

void KeyReplay::Fail(const std::string& failure) {
    failed_ = true;
    problems_ << "zem: " << failure << '\n' << std::flush;
    // The window's close steps do not run.
    endRun_(kScriptStuck);
}

}  // namespace zem
