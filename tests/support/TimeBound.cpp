#include "TimeBound.h"

#include <cstdio>
#include <cstdlib>

namespace yarrowby::testing {

TimeBound::TimeBound(std::chrono::seconds limit, std::string what)
    : m_watch([this, limit, what = std::move(what)] {
          std::unique_lock lock(m_mutex);
          if (m_finished.wait_for(lock, limit, [this] { return m_done; }))
              return;
          // The case is stuck inside a call that cannot be interrupted; only
          // ending the process gets the run going again.
          std::fprintf(stderr, "FAILED: %s did not finish within %lld s\n", what.c_str(),
                       static_cast<long long>(limit.count()));
          std::fflush(stderr);
          std::_Exit(EXIT_FAILURE);
      })
{
}

TimeBound::~TimeBound()
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_watch.join();
}

} // namespace yarrowby::testing
