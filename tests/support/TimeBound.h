#pragma once
// Bounds the time a test case may take. A case that has not finished when
// its time is up ends the whole test program with a failure, so a hang
// fails at once instead of stalling the run until CTest gives up.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace yarrowby::testing {

class TimeBound {
public:
    TimeBound(std::chrono::seconds limit, std::string what);
    ~TimeBound();
    TimeBound(const TimeBound&) = delete;
    TimeBound& operator=(const TimeBound&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace yarrowby::testing
