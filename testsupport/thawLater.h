#pragma once
// Lets a server frozen by TempPostgres::freeze go on after a while, so that
// a wait a test expects to be cut within its bound ends the test (as a
// failure of that bound) instead of holding it for ever. The server is not
// touched once the object is gone: the test thaws it itself from then on.
#include "testsupport/tempPostgres.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class ThawLater {
public:
    ThawLater(TempPostgres& server, int afterMs)
        : m_thread([this, &server, afterMs] {
            std::unique_lock lock(m_mutex);
            if (!m_over.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return m_ended; }))
                server.thaw();
        })
    {
    }
    ~ThawLater()
    {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_over.notify_all();
        m_thread.join();
    }
    ThawLater(const ThawLater&) = delete;
    ThawLater& operator=(const ThawLater&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_ended = false;
    std::thread m_thread;
};
