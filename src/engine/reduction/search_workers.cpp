#include "engine/reduction/search_workers.h"

#include <cassert>
#include <utility>

namespace engine {

SearchWorkers::~SearchWorkers() {
    {
        const std::lock_guard lock(mutex_);
        assert(running_ == 0);
        ending_ = true;
    }
    work_.notify_all();
}

void SearchWorkers::Start(std::uint32_t n, std::function<void(std::uint32_t)> job) {
    {
        const std::lock_guard lock(mutex_);
        assert(running_ == 0 && n <= count_);
        job_ = std::move(job);
        wanted_ = running_ = n;
        ++jobNumber_;
    }
    if (threads_.empty())
        for (std::uint32_t i = 0; i < count_; ++i) threads_.emplace_back([this, i] { Serve(i); });
    work_.notify_all();
}

bool SearchWorkers::WaitFor(std::chrono::milliseconds interval) {
    std::unique_lock lock(mutex_);
    return done_.wait_for(lock, interval, [&] { return running_ == 0; });
}

void SearchWorkers::Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0; });
}

void SearchWorkers::Serve(std::uint32_t index) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return ending_ || (jobNumber_ != served && index < wanted_); });
        if (ending_) return;
        served = jobNumber_;
        lock.unlock();
        job_(index);
        lock.lock();
        if (--running_ == 0) done_.notify_all();
    }
}

}  // namespace engine
