#include "platform/ado/adoError.h"

#include "platform/runtime/rtError.h"

namespace ado {

bool ErrorState::fail(int32_t number, const QString& message)
{
    m_number = number;
    m_message = message;
    rt::raise(number, message);
    return false;
}

bool ErrorState::fail(int32_t number, const rt::Message& message)
{
    m_number = number;
    m_message = message.english();
    rt::raise(number, message);
    return false;
}

void ErrorState::clear()
{
    m_number = 0;
    m_message.clear();
}

} // namespace ado
