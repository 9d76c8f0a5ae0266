#pragma once
// Threads that wait for the searches' work: a job runs at once on as many of them as asked,
// each with its own index, and the caller waits for it to end. The threads start when first
// asked for and end with the pool, so that a search that hands work over often pays for
// starting them once.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class SearchWorkers {
public:
    // Up to `count` threads.
    explicit SearchWorkers(std::uint32_t count) : count_(count) {}
    SearchWorkers(const SearchWorkers&) = delete;
    SearchWorkers& operator=(const SearchWorkers&) = delete;
    ~SearchWorkers();  // after the last job has ended

    // The threads there are, started on the first call: fewer than asked for where the system
    // gives no more.
    std::uint32_t Available();
    // Runs job(i) on threads i = 0 .. n - 1 (n at most Available()), the last job having ended.
    void Start(std::uint32_t n, std::function<void(std::uint32_t)> job);
    // Whether the job has ended on every thread, waiting for it at most `interval`.
    bool WaitFor(std::chrono::milliseconds interval);
    // Waits until the job has ended on every thread.
    void Wait();

private:
    void Serve(std::uint32_t index);

    std::uint32_t count_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::function<void(std::uint32_t)> job_;
    std::uint64_t jobNumber_ = 0;
    std::uint32_t wanted_ = 0;   // the threads the job runs on
    std::uint32_t running_ = 0;  // of those, the ones not done
    bool ending_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace engine
