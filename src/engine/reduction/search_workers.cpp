#include "engine/reduction/search_workers.h"

#include <cassert>
#include <system_error>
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

std::uint32_t SearchWorkers::Available() {
    try {
        while (threads_.size() < count_) {
            const auto index = static_cast<std::uint32_t>(threads_.size());
            threads_.emplace_back([this, index] { Serve(index); });
        }
    } catch (const std::system_error&) {
        count_ = static_cast<std::uint32_t>(threads_.size());
    }
    return count_;
}

void SearchWorkers::Start(std::uint32_t n, std::function<void(std::uint32_t)> job) {
    {
        const std::lock_guard lock(mutex_);
        assert(running_ == 0 && n <= threads_.size());
        job_ = std::move(job);
        wanted_ = running_ = n;
        ++jobNumber_;
    }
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
