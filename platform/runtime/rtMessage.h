#pragma once
// A description as the catalogue holds it: the English template with its
// "{%s}" placeholders and the arguments it is filled with, each a
// description of its own. Whoever raises an error hands one over, so that
// the error reporter translates the template and fills the arguments in
// the user's language instead of finding them again in an English text.
// A text from outside the program (a name, a path, a number, a system's or
// a database's own words) is kept as it is.
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace rt {

class Message {
public:
    Message() = default;
    // A text kept as it is.
    Message(const QString& verbatim) : m_text(verbatim) {}
    // The catalogue's template filled with the arguments.
    static Message of(QStringView catalogueTemplate, QList<Message> arguments = {});
    // Sentences of their own shown one after the other, a space between
    // them: each is translated alone. One part is that part.
    static Message joined(QList<Message> parts);

    bool isTemplate() const { return m_kind == Kind::Template; }
    bool isJoined() const { return m_kind == Kind::Joined; }
    bool isEmpty() const { return m_text.isEmpty() && m_arguments.isEmpty(); }
    // The template, or the text kept as it is.
    const QString& text() const { return m_text; }
    // A template's arguments, or the parts joined.
    const QList<Message>& arguments() const { return m_arguments; }
    // The description filled in English: each placeholder, left to right,
    // takes its argument in English; one without an argument is dropped.
    QString english() const;

private:
    enum class Kind { Verbatim, Template, Joined };
    QString m_text;
    QList<Message> m_arguments;
    Kind m_kind = Kind::Verbatim;
};

// Sets the current error with its description as the catalogue holds it;
// errDescription() then gives it filled in English. An empty description
// takes the standard one.
void raise(int32_t number, const Message& description);
// The current error's description: the one it was raised with, or the
// text given to raise() kept as it is.
Message errMessage();

} // namespace rt
