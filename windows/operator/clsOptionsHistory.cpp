/*
 * Keeps a user's column widths as pairs of caption and twips, writes them into a tagged block and
 * reads them back, and serves single widths to the history windows.
 */
#include "windows/operator/clsOptionsHistory.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"

std::shared_ptr<clsOptionsHistory> clsOptionsHistory::ofLoggedInUser()
{
    const auto user = modApp::getPrdUser();
    return user ? std::dynamic_pointer_cast<clsOptionsHistory>(user->getOptionsHistory()) : nullptr;
}

QString clsOptionsHistory::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeElement(u"ColumnWidths", m_widths->writeObject()));
}

bool clsOptionsHistory::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return true;
    const QString widths = modBufferIO::readElement(buffer, u"ColumnWidths").toString();
    // The block is read into a fresh list that replaces m_widths only on success, so a failed read
    // keeps the old widths; a block without widths leaves an empty list.
    auto fresh = std::make_shared<clsTokenValuePairList>();
    if (!widths.isEmpty() && !fresh->readObject(widths))
        return false;
    m_widths = fresh;
    return true;
}

bool clsOptionsHistory::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsOptionsHistory*>(&other);
    if (!o)
        return false;
    setColumnWidths(o->m_widths.get());
    return true;
}

void clsOptionsHistory::setColumnWidths(const clsTokenValuePairList* widths)
{
    auto copy = std::make_shared<clsTokenValuePairList>();
    if (widths)
        copy->assignObject(*widths);
    // Swapped in last, so a caller may pass this object's own list. A pointer taken earlier from
    // getColumnWidths must not be used after this.
    m_widths = copy;
}

void clsOptionsHistory::setColumnWidth(const QString& caption, int32_t twips)
{
    if (m_widths->doesTokenExist(caption))
        m_widths->setValueForToken(caption, twips);
    else
        m_widths->addTokenValuePair(caption, twips);
}

int32_t clsOptionsHistory::getColumnWidth(const QString& caption) const
{
    if (!m_widths->doesTokenExist(caption))
        return -1;
    return m_widths->getValueForToken(caption).toInt();
}
