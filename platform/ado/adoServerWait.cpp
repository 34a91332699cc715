#include "platform/ado/adoServerWait.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ado::serverWait {

using Clock = std::chrono::steady_clock;

struct Pending::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool givenUp = false;
    // A duplicate of the connection's socket, kept open until the call has
    // returned: giving up shuts down the socket the call waits on even
    // when the client library has closed its own descriptor meanwhile,
    // never another file that took its number.
    int socket = -1;
    Clock::time_point since = Clock::now();
};

bool Pending::finished() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->done;
}

bool Pending::waitFinished(int timeoutMs) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                                     [this] { return m_state->done; });
}

int64_t Pending::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_state->since).count();
}

void Pending::giveUp()
{
    std::lock_guard lock(m_state->mutex);
    if (m_state->done || m_state->givenUp)
        return;
    m_state->givenUp = true;
    if (m_state->socket >= 0)
        ::shutdown(m_state->socket, SHUT_RDWR);
}

bool Pending::givenUp() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->givenUp;
}

namespace {

// The host and the thread it waits on.
struct HostSlot {
    std::mutex mutex;
    Host host;
    std::thread::id thread;
};

HostSlot& hostSlot()
{
    static HostSlot slot;
    return slot;
}

// The call the calling thread waits for through the host, and its
// connection.
struct Outstanding {
    const void* connection = nullptr;
    int socket = -1;
    std::shared_ptr<Pending::State> state;
};
thread_local Outstanding* t_outstanding = nullptr;

// The one thread that makes the host thread's calls (the host thread makes
// one at a time).
class Worker {
public:
    static Worker& instance()
    {
        static Worker worker;
        return worker;
    }

    void post(const std::function<void()>* call, std::shared_ptr<Pending::State> state)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { loop(); });
        m_call = call;
        m_state = std::move(state);
        m_wake.notify_one();
    }

private:
    Worker() = default;
    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_call; });
            if (m_stop)
                return;
            const std::function<void()>* call = m_call;
            const std::shared_ptr<Pending::State> state = std::move(m_state);
            m_call = nullptr;
            lock.unlock();
            (*call)();
            {
                std::lock_guard done(state->mutex);
                state->done = true;
            }
            state->changed.notify_all();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    const std::function<void()>* m_call = nullptr;
    std::shared_ptr<Pending::State> m_state;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

void setHost(Host host)
{
    HostSlot& slot = hostSlot();
    std::lock_guard lock(slot.mutex);
    slot.host = std::move(host);
    slot.thread = std::this_thread::get_id();
}

bool isWaiting() { return t_outstanding != nullptr; }

bool isWaitingOn(int socket) { return socket >= 0 && t_outstanding && t_outstanding->socket == socket; }

void run(int socket, const void* connection, const std::function<void()>& call)
{
    if (t_outstanding) {
        // Made while the thread waits for another call (an event the host
        // let through): it waits where it is made, after the other call on
        // the same connection.
        if (t_outstanding->connection == connection) {
            std::unique_lock lock(t_outstanding->state->mutex);
            t_outstanding->state->changed.wait(lock, [] { return t_outstanding->state->done; });
        }
        call();
        return;
    }
    Host host;
    {
        HostSlot& slot = hostSlot();
        std::lock_guard lock(slot.mutex);
        if (slot.host && slot.thread == std::this_thread::get_id())
            host = slot.host;
    }
    if (!host || socket < 0) {
        call();
        return;
    }
    auto state = std::make_shared<Pending::State>();
    state->socket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    Pending pending(state);
    Outstanding outstanding{connection, socket, state};
    t_outstanding = &outstanding;
    Worker::instance().post(&call, state);
    if (!pending.waitFinished(kQuietMs))
        host(pending);
    // The host returns once the call has returned; a host that returns
    // sooner still leaves the connection to this thread only after it.
    while (!pending.waitFinished(60000)) {
    }
    {
        std::lock_guard lock(state->mutex);
        if (state->socket >= 0)
            ::close(state->socket);
        state->socket = -1;
    }
    t_outstanding = nullptr;
}

} // namespace ado::serverWait
