/*
 * Delivers SIGTERM, SIGINT and SIGHUP through a descriptor instead of handlers. Block masks them
 * in the calling thread, and threads started afterwards inherit the mask. The constructor opens a
 * non-blocking signalfd and has a QSocketNotifier call Drain when it becomes readable. Drain
 * empties it and emits Received.
 */
#include "app/termination_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zem {
namespace {

sigset_t TerminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void TerminationSignals::Block() {
    const sigset_t set = TerminationSet();
    // Changes only the calling thread's mask; threads already running keep theirs.
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals() {
    // Repeated so the descriptor works even when Block() was not called first.
    Block();
    const sigset_t set = TerminationSet();
    // SFD_NONBLOCK lets Drain's loop end with a failed read once nothing is pending, instead of
    // waiting for the next signal.
    descriptor_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (descriptor_ < 0) {
        // Without a descriptor the signals keep their usual meaning.
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::Drain);
}

TerminationSignals::~TerminationSignals() {
    // The notifier goes before the descriptor is closed, so it never watches a closed descriptor.
    notifier_.reset();
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TerminationSignals::Drain() {
    signalfd_siginfo info;
    bool received = false;
    // Reads until empty, so several signals arriving together emit Received only once.
    while (::read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        received = true;
    if (received)
        emit Received();
}

}  // namespace zem
