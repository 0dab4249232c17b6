/*
 * Runs queued jobs one at a time on a single thread; Queue, Run and the destructor share the deque
 * and the ending flag under one mutex.
 */
#include "core/background_work.h"

#include <utility>

namespace zem {

BackgroundWork::BackgroundWork() : thread_([this] { Run(); }) {}

BackgroundWork::~BackgroundWork() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void BackgroundWork::Queue(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void BackgroundWork::Run() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            // Once ending is set, the thread still drains the queue and returns only when it is
            // empty, so the destructor's join waits for every job handed over.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so a job may queue more work.
        job();
    }
}

}  // namespace zem
