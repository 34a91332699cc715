/*
 * Stores, loads and copies a whole log definition: its own few fields plus nine parts, each of
 * which reads and writes its own tagged block. Loading gives every part its block first and then
 * takes the definition's fields from what remains. A new part has to be added to the write list,
 * the read list and assignObject alike, or it is lost on one of those paths.
 */
#include "visitor/logs/clsAdminLogDefinition.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

namespace {

void readPart(infPersistent& part, const QString& buffer)
{
    const QVariant block = modBufferIO::getElementWithTags(buffer, part.getSaveTag());
    // A part whose block is absent or empty is not asked to read and keeps its present values.
    if (block.isValid() && !block.toString().isEmpty())
        part.readObject(block.toString());
}

} // namespace

QString clsAdminLogDefinition::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"ID", m_id);
    c += writeText(u"Name", m_name);
    c += writeText(u"Description", m_description);
    c += writeBoolean(u"IsBuiltIn", m_builtIn);
    c += writeValue(u"LogType", m_logType);
    for (const infPersistent* part : std::initializer_list<const infPersistent*>{
             &m_date, &m_action, &m_location, &m_cardSource, &m_user, &m_columns, &m_flag, &m_filters, &m_view})
        c += part->writeObject();
    return writeElement(getSaveTag(), c);
}

bool clsAdminLogDefinition::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    if (buffer.isEmpty())
        return false;
    // The parts' blocks are read first and cut out, so the definition's own
    // keys are never found inside them.
    QString own = buffer;
    for (infPersistent* part : std::initializer_list<infPersistent*>{
             &m_date, &m_action, &m_location, &m_cardSource, &m_user, &m_columns, &m_flag, &m_filters, &m_view}) {
        // The part reads from the full buffer, while own shrinks with each turn. LogType shows why
        // the cut matters: the flag part's block holds a key of the same name.
        readPart(*part, buffer);
        const QString open = u'<' + part->getSaveTag() + u'>';
        const QString close = QStringLiteral("</") + part->getSaveTag() + u'>';
        const qsizetype from = own.indexOf(open);
        const qsizetype to = from < 0 ? -1 : own.indexOf(close, from);
        // Removes the block with both its tags. In ab<T>x</T>cd the block opens at 2 and its
        // closing tag, 4 long, starts at 6, so 6 + 4 - 2 = 8 characters go and abcd is left. If
        // either tag is missing, nothing is cut.
        if (to >= 0)
            own.remove(from, to + close.size() - from);
    }
    // The default of -1 keeps a definition without a stored ID apart from one stored with ID 0.
    m_id = modStoredBlock::readInt(own, u"ID", -1);
    m_name = readText(own, u"Name");
    m_description = readText(own, u"Description");
    m_builtIn = readBoolean(own, u"IsBuiltIn", false);
    m_logType = modStoredBlock::readInt(own, u"LogType", 0);
    return true;
}

bool clsAdminLogDefinition::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogDefinition*>(&other);
    if (!o)
        return false;
    // Stops self-assignment before the parts are reached, where the filter part would be told to
    // assign its criteria list from itself.
    if (o == this)
        return true;
    m_id = o->m_id;
    m_name = o->m_name;
    m_description = o->m_description;
    m_builtIn = o->m_builtIn;
    m_logType = o->m_logType;
    m_date.assignObject(o->m_date);
    m_action.assignObject(o->m_action);
    m_location.assignObject(o->m_location);
    m_cardSource.assignObject(o->m_cardSource);
    m_user.assignObject(o->m_user);
    m_columns.assignObject(o->m_columns);
    m_flag.assignObject(o->m_flag);
    m_filters.assignObject(o->m_filters);
    m_view.assignObject(o->m_view);
    return true;
}
