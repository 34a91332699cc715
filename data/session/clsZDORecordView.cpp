/*
 * Stores, compares and updates the record view, leaving the column work to m_list. A change of the
 * active command arrives in commandModified, which passes the command's current columns to
 * synchronize; both check the same event queue, so a running pass does not start another. The
 * command is held by plain pointer and has this view as a listener, so it must live until
 * setActiveCommand replaces it or the view is destroyed.
 */
#include "data/session/clsZDORecordView.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/format/modZDOValueFormat.h"
#include "texts/modCLShare.h"

namespace {

const QString kDropDownLists = QStringLiteral("DropDownLists");

// The result carries its own tag, as the held block is expected to, because writeObject appends
// that block without wrapping it.
QString emptyDropDownLists() { return modBufferIO::writeElement(kDropDownLists, clsArrayList().writeObject()); }

} // namespace

clsZDORecordView::clsZDORecordView() : m_dropDownLists(emptyDropDownLists())
{
    m_preview.setBounds(0, 0, 0, 0);
}

QString clsZDORecordView::writeObject() const
{
    QString c = m_list.writeObject();
    c += m_dropDownLists;
    c += modBufferIO::writeElement(u"PreviewBounds", m_preview.writeObject());
    c += modBufferIO::writeBoolean(u"UseDefaultPositions", m_useDefaultPositions);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDORecordView::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // The list, the drop-down lists and the preview each keep their held value when the block
    // lacks them; the flag further down does not.
    const QVariant list = modBufferIO::readElement(buffer, m_list.getSaveTag());
    if (list.isValid())
        m_list.readObject(list.toString());
    const QVariant lists = modBufferIO::readElement(buffer, kDropDownLists);
    // Reading strips the outer tag, so it is put back before the block is held.
    if (lists.isValid())
        m_dropDownLists = modBufferIO::writeElement(kDropDownLists, lists.toString());
    const QVariant preview = modBufferIO::readElement(buffer, u"PreviewBounds");
    if (preview.isValid())
        m_preview.readObject(preview.toString());
    const QString flag = modBufferIO::readElement(buffer, u"UseDefaultPositions").toString().trimmed();
    // Only the word "false", in any letter case, switches the flag off; a missing key or other
    // text gives true.
    m_useDefaultPositions = flag.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    return true;
}

bool clsZDORecordView::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDORecordView*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_list.assignObject(o->m_list);
    m_dropDownLists = o->m_dropDownLists;
    m_autoUpdate = o->m_autoUpdate;
    m_preview = o->m_preview;
    m_useDefaultPositions = o->m_useDefaultPositions;
    return true;
}

bool clsZDORecordView::isSameAs(const clsZDORecordView* other) const
{
    if (!other || other->m_useDefaultPositions != m_useDefaultPositions)
        return false;
    // Preview bounds count only when default positions are off: two views that both use default
    // positions can be the same with different bounds.
    if (!m_useDefaultPositions && !m_preview.isSameAs(other->m_preview))
        return false;
    // The lists are compared as stored text, so blocks that differ only in how they are written
    // count as different.
    if (m_dropDownLists != other->m_dropDownLists)
        return false;
    return m_list.isSameAs(&other->m_list);
}

bool clsZDORecordView::synchronize(const clsZDOXColumnList* columns)
{
    // This test has to come before the lock is taken, as the lock marks the same queue as busy
    // until the method returns.
    if (m_queue->areEventsLocked())
        return false;
    clsEventLock lock(m_queue);
    if (!columns)
        return false;
    return m_list.synchronize(columns);
}

QString clsZDORecordView::getFormattedData(const QString& column, const QVariant& value) const
{
    const QString text = modZDOValueFormat::displayText(value);
    const clsZDOColumnAttributesList::Entry attributes = m_list.getColumnAttributes(column);
    return attributes ? attributes->getFormattedData(text) : text;
}

void clsZDORecordView::setDropDownListsBlock(const QString& block)
{
    m_dropDownLists = block.isEmpty() ? emptyDropDownLists() : block;
}

QString clsZDORecordView::readErrorMessage()
{
    // Copied before clearing, so a message is handed out once and the next call gives an empty
    // text.
    const QString e = m_error;
    m_error.clear();
    return e;
}

bool clsZDORecordView::swapColumnPositions(const QString& name1, const QString& name2)
{
    // Position 0 means the name is not in the list; both names must be found before anything
    // moves.
    if (m_list.getNumberOfItems() == 0 || !m_list.getColumnAttributePosition(name1)
        || !m_list.getColumnAttributePosition(name2))
        return false;
    return m_list.swapColumnPositions(name1, name2);
}

bool clsZDORecordView::repositionColumnByName(const QString& name, int32_t newPosition)
{
    const int32_t from = m_list.getColumnAttributePosition(name);
    return from > 0 && m_list.repositionColumn(from, newPosition);
}

void clsZDORecordView::setActiveCommand(clsZDOCommand* command)
{
    // The view leaves the old command before joining the new one, so it is not told of changes to
    // a command it no longer holds.
    if (m_command)
        m_command->removeListener(this);
    m_command = command;
    if (m_command)
        m_command->addListener(this);
}

void clsZDORecordView::setPreviewBounds(const clsColumnBounds* bounds)
{
    m_preview = bounds ? *bounds : clsColumnBounds();
}

void clsZDORecordView::commandModified()
{
    if (m_queue->areEventsLocked() || !m_autoUpdate || !m_command)
        return;
    // The local pointer keeps the column list alive while synchronize works on it; a null list
    // makes synchronize return false.
    const auto columns = m_command->getZDOXColumnList();
    synchronize(columns.get());
}
