#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zem {

// Turns SIGTERM, SIGINT and SIGHUP (logging out, Ctrl+C in a terminal, `kill`) into a Qt signal, so
// that the game closes its window the ordinary way and saves instead of dying on the spot.
// The signals are blocked and read from a signalfd; Block() must run before any thread starts, so
// that no thread receives them in the ordinary way.
class TerminationSignals final : public QObject {
    Q_OBJECT

  public:
    static void Block();
    // Needs the application object, for its event loop.
    TerminationSignals();
    ~TerminationSignals() override;

  signals:
    void Received();

  private:
    void Drain();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zem
