#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace zem {

// One second thread that does the work handed to it, in the order it was handed over: the
// start-up's reading runs beside the program's own work without more threads than cores.
class BackgroundWork {
  public:
    BackgroundWork();
    // Finishes the work already handed over, then ends the thread.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Queues `work`; its result, or what it threw, comes through the future.
    template <typename Work>
    std::future<std::invoke_result_t<Work>> Start(Work work) {
        auto task =
            std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

  private:
    void Queue(std::function<void()> job);
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    // Last, so that it starts once everything it uses is made.
    std::thread thread_;
};

}  // namespace zem
