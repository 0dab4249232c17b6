#include "app/key_recorder.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/key_script.h"

namespace zem {
namespace {

// Held while other keys are pressed; the keys they change are what counts.
bool IsModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

}  // namespace

KeyRecorder::KeyRecorder(TranscriptFile& log, std::uint64_t seed) : log_(log) {
    log_.WriteLine("# zem key log. Play it again, from the save it started with:");
    log_.WriteLine("#   zem --seed " + std::to_string(seed) + " --keys THIS-FILE");
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyRecorder::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches its window first and is then passed on to widgets: it is written once, at the
    // window. Finished text from an input method goes straight to the text box.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        Record(static_cast<const QKeyEvent&>(*event));
    } else if (event->type() == QEvent::InputMethod) {
        const QString typed = static_cast<const QInputMethodEvent*>(event)->commitString();
        if (!typed.isEmpty())
            log_.WriteLine("text:" + typed.toStdString());
    }
    return QObject::eventFilter(watched, event);
}

void KeyRecorder::Record(const QKeyEvent& key) {
    // Holding Ctrl saves once; its repeats do nothing.
    if (IsModifier(key.key()) || (key.key() == Qt::Key_Control && key.isAutoRepeat()))
        return;
    if (const std::optional<QString> spelling = ScriptSpelling(key.key(), key.text())) {
        log_.WriteLine(spelling->toStdString());
        return;
    }
    // Kept as a comment, so that the log still plays and a reader sees what was pressed.
    log_.WriteLine("# " + QKeySequence(key.key()).toString().toStdString() +
                   " (no key script name)");
}

}  // namespace zem
