/*
 * Keeps plain values beside five nested records and carries both through copying, writing and
 * reading as one block. Copying and reading go through the setters, so the folder check and the
 * clamp on undo levels apply to whatever comes in. The nested records are created in the
 * constructor and afterwards only filled, which is why the code dereferences their pointers
 * without a check. In assignObject and readObject the plain items each run in an rt::resumeNext
 * step of their own.
 */
#include "shell/preferences/clsAdminPrdLocal.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/files/modSystemDirectoryPathOperations.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/modOptionsCommon.h"
#include "shell/preferences/modPrdNested.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString clsAdminPrdLocal::defaultWorkingDirectory()
{
    // writableLocation may give an empty text or a path not yet created, so the folder is tested
    // before use; home is the fallback.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The image attributes and the calendar are created by class name and held as infPersistent, while
// the other three records have concrete types and are made directly. defaultWorkingDirectory is
// static, so it can be called before the other members exist.
clsAdminPrdLocal::clsAdminPrdLocal()
    : m_workingDirectory(defaultWorkingDirectory())
    , m_optionsHVLocal(std::make_shared<clsOptionsHVLocal>())
    , m_optionsSignaturePad(std::make_shared<clsOptionsSignaturePad>())
    , m_imageAttributes(modPrdNested::create(QStringLiteral("clsImageAttributes"), QStringLiteral("ImageAttributes")))
    , m_optionsShowDialogs(std::make_shared<clsOptionsDialogs>())
    , m_optionsCalendar(modPrdNested::create(QStringLiteral("clsOptionsCalendar"), QStringLiteral("OptionsCalendar")))
{
}

void clsAdminPrdLocal::setWorkingDirectory(const QString& path)
{
    const QString folder = path.trimmed();
    // The empty test comes after trimming, so a text of blanks counts as no folder. A folder
    // missing at this moment, say on a drive that is not connected, is replaced by the documents
    // folder or home, and the text given is not kept.
    m_workingDirectory = !folder.isEmpty() && QFileInfo(folder).isDir()
        ? modSystemDirectoryPathOperations::getValidDirectoryPath(folder)
        : defaultWorkingDirectory();
}

void clsAdminPrdLocal::setUndoRedoLevel(int32_t v)
{
    // 0 and -3 become 1, 25 stays, 40 becomes 25.
    m_undoRedoLevel = v < 1 ? 1 : (v > 25 ? 25 : v);
}

void clsAdminPrdLocal::setOptionsHVLocal(const clsOptionsHVLocal* v)
{
    modPrdNested::copyTyped(*m_optionsHVLocal, v);
}

void clsAdminPrdLocal::setOptionsSignaturePad(const clsOptionsSignaturePad* v)
{
    modPrdNested::copyTyped(*m_optionsSignaturePad, v);
}

void clsAdminPrdLocal::setImageAttributes(const infPersistent* v)
{
    modPrdNested::copyInto(*m_imageAttributes, v);
}

void clsAdminPrdLocal::setOptionsShowDialogs(const clsOptionsDialogs* v)
{
    modPrdNested::copyTyped(*m_optionsShowDialogs, v);
}

void clsAdminPrdLocal::setOptionsCalendar(const infPersistent* v)
{
    modPrdNested::copyInto(*m_optionsCalendar, v);
}

void clsAdminPrdLocal::assignObject(const clsAdminPrdLocal* other)
{
    if (!other || other == this)
        return;
    rt::resumeNext([&] { setLastLoginID(other->getLastLoginID()); });
    rt::resumeNext([&] { setOptionsHVLocal(other->m_optionsHVLocal.get()); });
    rt::resumeNext([&] { setOptionsSignaturePad(other->m_optionsSignaturePad.get()); });
    rt::resumeNext([&] { setLastCardSourceID(other->getLastCardSourceID()); });
    rt::resumeNext([&] { setL10Language(other->getL10Language()); });
    rt::resumeNext([&] { setShowLanguageOption(other->getShowLanguageOption()); });
    rt::resumeNext([&] { setWorkingDirectory(other->getWorkingDirectory()); });
    rt::resumeNext([&] { setUndoRedoLevel(other->getUndoRedoLevel()); });
    rt::resumeNext([&] { setAcquisitionDevice(other->getAcquisitionDevice()); });
    rt::resumeNext([&] { setImageAttributes(other->m_imageAttributes.get()); });
    rt::resumeNext([&] { setSaveAsDPI(other->getSaveAsDPI()); });
    rt::resumeNext([&] { setOptionsShowDialogs(other->m_optionsShowDialogs.get()); });
    rt::resumeNext([&] { setOptionsCalendar(other->m_optionsCalendar.get()); });
}

bool clsAdminPrdLocal::assignObject(const infPersistent& other)
{
    const auto* record = dynamic_cast<const clsAdminPrdLocal*>(&other);
    if (!record)
        return false;
    assignObject(record);
    return true;
}

QString clsAdminPrdLocal::writeObject() const
{
    QString content;
    rt::resumeNext([&] {
        content += modBufferIO::writeValue(u"LastLoginID", m_lastLoginID);
        content += modBufferIO::writeValue(u"LastCardSourceID", m_lastCardSourceID);
        content += modBufferIO::writeValue(u"L10Language", m_l10Language);
        content += modBufferIO::writeBoolean(u"ShowLanguageOption", m_showLanguageOption);
        content += modBufferIO::writeText(u"WorkingDirectory", m_workingDirectory);
        content += modBufferIO::writeValue(u"UndoRedoLevel", m_undoRedoLevel);
        content += modBufferIO::writeText(u"AcquisitionDevice", m_acquisitionDevice);
        content += modBufferIO::writeValue(u"SaveAsDPI", m_saveAsDPI);
    });
    // This is the order of the blocks in the stored text; readObject visits the records in the
    // same order.
    const infPersistent* nested[] = {m_optionsCalendar.get(), m_optionsHVLocal.get(), m_optionsSignaturePad.get(),
                                     m_imageAttributes.get(), m_optionsShowDialogs.get()};
    for (const infPersistent* record : nested)
        rt::resumeNext([&] { content += record->writeObject(); });
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsAdminPrdLocal::readObject(const QString& buffer)
{
    // Calls the setter only when readLong yields a value; otherwise the field keeps what it held.
    // def is the reading default, passed on as given: language 0, 10 undo levels and 72 DPI match
    // the values of a new record, while the two IDs pass an invalid QVariant.
    const auto readLong = [&](const char16_t* key, const QVariant& def, auto&& set) {
        rt::resumeNext([&] {
            if (const auto v = modOptionsCommon::readLong(buffer, QStringView(key), def))
                set(*v);
        });
    };
    readLong(u"LastLoginID", QVariant(), [this](int32_t v) { setLastLoginID(v); });
    readLong(u"LastCardSourceID", QVariant(), [this](int32_t v) { setLastCardSourceID(v); });
    readLong(u"L10Language", 0, [this](int32_t v) { setL10Language(v); });
    rt::resumeNext([&] { setShowLanguageOption(modBufferIO::readBoolean(buffer, u"ShowLanguageOption", true)); });
    // An empty text from readText makes the setter choose the default folder.
    rt::resumeNext([&] { setWorkingDirectory(modBufferIO::readText(buffer, u"WorkingDirectory")); });
    readLong(u"UndoRedoLevel", 10, [this](int32_t v) { setUndoRedoLevel(v); });
    rt::resumeNext([&] { setAcquisitionDevice(modBufferIO::readText(buffer, u"AcquisitionDevice")); });
    readLong(u"SaveAsDPI", 72, [this](int32_t v) { setSaveAsDPI(v); });
    // The casts give the braced list one element type, which a range-for over it needs, since the
    // held pointers differ in type.
    for (infPersistent* record : {m_optionsCalendar.get(), static_cast<infPersistent*>(m_optionsHVLocal.get()),
                                  static_cast<infPersistent*>(m_optionsSignaturePad.get()), m_imageAttributes.get(),
                                  static_cast<infPersistent*>(m_optionsShowDialogs.get())})
        modPrdNested::readNested(*record, buffer);
    return true;
}
