/*
 * Keeps one error record for each thread and turns structured messages into English text. Both
 * raise overloads fill the number, the English description and the message together, the read
 * functions return copies of them, and clearError resets all three. Message::of and
 * Message::joined build trees of messages, which english() flattens recursively; raise calls it
 * once, so errDescription only hands back stored text.
 */
#include "platform/runtime/rtError.h"

#include "platform/runtime/rtMessage.h"

#include <QStringList>

namespace rt {
namespace {

// Number 0 stands for no error, whatever the other two fields hold. The description is the English
// form of message, so a change to one must go with the other.
struct CurrentError {
    int32_t number = 0;
    QString description;
    Message message;
};

CurrentError& current()
{
    thread_local CurrentError err;
    return err;
}

struct Known {
    int32_t number;
    const char* text;
};

// The first match wins. The texts are read as Latin-1, so they must stay within that encoding.
constexpr Known kKnown[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable or With block variable not set"},
    {94, "Invalid use of Null"},
    {380, "Invalid property value"},
    {424, "Object required"},
    {438, "Object doesn't support this property or method"},
    {480, "Can't create AutoRedraw image"},
    {482, "Printer error"},
    {483, "Printer driver does not support specified property"},
    {484, "Problem getting printer information from the system"},
    {32755, "Cancel was selected."},
};

} // namespace

QString standardDescription(int32_t number)
{
    for (const Known& k : kKnown)
        if (k.number == number)
            return QString::fromLatin1(k.text);
    return QStringLiteral("Application-defined or object-defined error");
}

void raise(int32_t number, const QString& description)
{
    CurrentError& e = current();
    e.number = number;
    e.description = description.isEmpty() ? standardDescription(number) : description;
    e.message = Message(e.description);
}

void raise(int32_t number, const Message& description)
{
    if (description.isEmpty()) {
        // A QString argument selects the other overload exactly, so this does not call itself
        // again.
        raise(number, QString());
        return;
    }
    CurrentError& e = current();
    e.number = number;
    e.description = description.english();
    e.message = description;
}

Message errMessage() { return current().message; }

Message Message::of(QStringView catalogueTemplate, QList<Message> arguments)
{
    // Copies the viewed characters, so the message does not depend on the caller's buffer.
    Message m(catalogueTemplate.toString());
    m.m_arguments = std::move(arguments);
    m.m_kind = Kind::Template;
    return m;
}

Message Message::joined(QList<Message> parts)
{
    // Dropped before the count, so a lone remaining part keeps its own kind. With none left the
    // result is empty, and raise then takes the standard description.
    parts.removeIf([](const Message& part) { return part.isEmpty(); });
    if (parts.size() == 1)
        return parts.front();
    Message m;
    m.m_arguments = std::move(parts);
    m.m_kind = Kind::Joined;
    return m;
}

QString Message::english() const
{
    if (m_kind == Kind::Verbatim)
        return m_text;
    if (m_kind == Kind::Joined) {
        QStringList parts;
        for (const Message& part : m_arguments)
            parts << part.english();
        return parts.join(QLatin1Char(' '));
    }
    static const QString placeholder = QStringLiteral("{%s}");
    QString out;
    out.reserve(m_text.size());
    qsizetype from = 0;
    // "Open {%s}: {%s}" with the one argument "a" finds a placeholder at 5, appends "Open a" and
    // resumes at 9; the tail ": {%s}" becomes ": ". The search runs over the template, not the
    // output, so a "{%s}" inside an argument survives. Surplus arguments are ignored.
    for (const Message& argument : m_arguments) {
        const qsizetype at = m_text.indexOf(placeholder, from);
        if (at < 0)
            break;
        out += QStringView(m_text).mid(from, at - from);
        out += argument.english();
        from = at + placeholder.size();
    }
    out += QString(m_text.mid(from)).remove(placeholder);
    return out;
}

int32_t errNumber() { return current().number; }
QString errDescription() { return current().description; }
bool hasError() { return current().number != 0; }

void clearError()
{
    CurrentError& e = current();
    e.number = 0;
    e.description.clear();
    e.message = Message();
}

} // namespace rt
