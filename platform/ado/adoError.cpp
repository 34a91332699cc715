#include "platform/ado/adoError.h"

#include "platform/runtime/rtError.h"

namespace ado {

namespace {

struct Raised {
    QString message;
    QString state;
};

Raised& lastRaised()
{
    static thread_local Raised r;
    return r;
}

} // namespace

bool ErrorState::fail(int32_t number, const QString& message)
{
    return fail(number, message, stateOfFailure(message));
}

bool ErrorState::fail(int32_t number, const QString& message, const QString& state)
{
    m_number = number;
    m_message = message;
    m_state = state;
    lastRaised() = {message, state};
    rt::raise(number, message);
    return false;
}

bool ErrorState::fail(int32_t number, const rt::Message& message)
{
    m_number = number;
    m_message = message.english();
    m_state.clear();
    lastRaised() = {m_message, QString()};
    rt::raise(number, message);
    return false;
}

void ErrorState::clear()
{
    m_number = 0;
    m_message.clear();
    m_state.clear();
}

QString stateOfFailure(const QString& message)
{
    const Raised& r = lastRaised();
    return !message.isEmpty() && r.message == message ? r.state : QString();
}

} // namespace ado
