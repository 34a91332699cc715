#pragma once
// For a test whose fault is a wait that never ends (a read of a pipe, of a
// device): while the watchdog lives, a step that takes longer than its
// bound ends the test program with a failure naming the step, instead of
// holding the run for ever. The bound is far above what the step takes
// under any load; nothing is timed.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class HangWatchdog {
public:
    explicit HangWatchdog(std::string step, std::chrono::seconds bound = std::chrono::seconds(120))
        : m_step(std::move(step)), m_thread([this, bound] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, bound, [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAILED: %s did not finish: it hangs\n", m_step.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    std::string m_step;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};
