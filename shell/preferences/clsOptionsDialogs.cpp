/*
 * Stores four window flags as one tagged block and reads them back straight into the fields, with
 * no setter rules in between; copying is plain member assignment.
 */
#include "shell/preferences/clsOptionsDialogs.h"

#include "core/taggedtext/modBufferIO.h"

QString clsOptionsDialogs::writeObject() const
{
    using modBufferIO::writeBoolean;
    QString c;
    c += writeBoolean(u"ShowTipsDialog", m_showTipsDialog);
    c += writeBoolean(u"ShowLayersDialog", m_showLayersDialog);
    c += writeBoolean(u"ShowWelcomeDialog", m_showWelcomeDialog);
    c += writeBoolean(u"ShowAuthorizationSetupDialog", m_showAuthorizationSetupDialog);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsDialogs::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    // The default given for each missing key equals the field's initial value, so change both
    // together. An incomplete block resets the flags it lacks instead of leaving them.
    m_showTipsDialog = readBoolean(buffer, u"ShowTipsDialog", true);
    m_showLayersDialog = readBoolean(buffer, u"ShowLayersDialog", false);
    m_showWelcomeDialog = readBoolean(buffer, u"ShowWelcomeDialog", true);
    m_showAuthorizationSetupDialog = readBoolean(buffer, u"ShowAuthorizationSetupDialog", true);
    return true;
}

void clsOptionsDialogs::assignObject(const clsOptionsDialogs* other)
{
    *this = other ? *other : clsOptionsDialogs();
}

bool clsOptionsDialogs::assignObject(const infPersistent& other)
{
    // The cast gives null for any other record type, so the pointer overload below never gets the
    // null that would reset this record.
    const auto* source = dynamic_cast<const clsOptionsDialogs*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
