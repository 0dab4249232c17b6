#pragma once

#include <QObject>
#include <cstdint>

#include "ui/transcript_file.h"

class QKeyEvent;

namespace zem {

// Writes every key the player presses, in any window, to a key log in the key script's format, so
// that a session can be played again with --keys (and attached to a bug report).
class KeyRecorder final : public QObject {
    Q_OBJECT

  public:
    // Watches the whole application. The log starts with a comment on how to play it again:
    // with the same seed, from the same save.
    KeyRecorder(TranscriptFile& log, std::uint64_t seed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Record(const QKeyEvent& key);

    TranscriptFile& log_;
};

}  // namespace zem
