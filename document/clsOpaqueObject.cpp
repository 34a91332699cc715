#include "document/clsOpaqueObject.h"

#include "core/taggedtext/modBufferIO.h"

namespace {

// Whether the text holds the open or the close tag, in one pass over its
// "<" characters.
bool holdsEitherTag(QStringView text, QStringView open, QStringView close)
{
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i + 1)) {
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(open) || rest.startsWith(close))
            return true;
    }
    return false;
}

} // namespace

bool clsOpaqueObject::readObjectView(QStringView buffer)
{
    const QString tag = getSaveTag();
    if (const auto inner = modBufferIO::elementView(buffer, tag))
        m_content = inner->toString();
    else
        m_content = buffer.toString();
    // Damaged text whose own tags do not pair up inside it would not be
    // found again once written: the next read would take the whole object
    // around it, header included, and nest it once more at every save.
    // Such text keeps those tags escaped, so it reads back as written.
    const QString open = modBufferIO::getOpenTag(tag);
    const QString close = modBufferIO::getCloseTag(tag);
    if (!holdsEitherTag(m_content, open, close))
        return !buffer.isEmpty();
    const auto back = modBufferIO::elementView(writeObject(), tag);
    if (!back || *back != m_content) {
        m_content.replace(open, QStringLiteral("&LT;%1&GT;").arg(tag));
        m_content.replace(close, QStringLiteral("&LT;/%1&GT;").arg(tag));
    }
    return !buffer.isEmpty();
}

QString clsOpaqueObject::writeObject() const { return modBufferIO::writeElement(getSaveTag(), m_content); }

void clsOpaqueObject::appendObject(QString& out) const { modBufferIO::appendElement(out, getSaveTag(), m_content); }

bool clsOpaqueObject::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOpaqueObject*>(&other);
    if (!source || source->getSaveTag() != getSaveTag())
        return false;
    m_content = source->m_content;
    return true;
}
