#include "shell/preferences/clsOptionsWizard.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

QString clsOptionsWizard::writeObject() const
{
    using modBufferIO::writeBoolean;
    QString c;
    c += modBufferIO::writeValue(u"StartOption", m_startOption);
    c += modBufferIO::writeText(u"SampleTableName", m_sampleTableName);
    c += writeBoolean(u"UseGuidedSetup", m_useGuidedSetup);
    c += writeBoolean(u"MakeDoubleSided", m_makeDoubleSided);
    c += writeBoolean(u"UseDatabase", m_useDatabase);
    c += writeBoolean(u"UseSampleDB", m_useSampleDB);
    c += writeBoolean(u"UseExistingDB", m_useExistingDB);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsWizard::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    if (const auto v = modOptionsCommon::readLong(buffer, u"StartOption", 1))
        setStartOption(*v);
    setSampleTableName(modBufferIO::readText(buffer, u"SampleTableName"));
    setUseGuidedSetup(readBoolean(buffer, u"UseGuidedSetup", true));
    setMakeDoubleSided(readBoolean(buffer, u"MakeDoubleSided", true));
    setUseDatabase(readBoolean(buffer, u"UseDatabase", true));
    setUseSampleDB(readBoolean(buffer, u"UseSampleDB", true));
    setUseExistingDB(readBoolean(buffer, u"UseExistingDB", true));
    return true;
}

void clsOptionsWizard::assignObject(const clsOptionsWizard* other)
{
    if (other)
        *this = *other;
}

bool clsOptionsWizard::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsWizard*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
