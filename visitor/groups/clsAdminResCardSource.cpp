#include "visitor/groups/clsAdminResCardSource.h"

#include "core/collections/clsTokenValuePairList.h"
#include "core/container/clsCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modDamageReports.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/infMessageBox.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "shell/preferences/clsReportFields.h"
#include "texts/modCLShare.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modL10.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/company/clsPGKeyFields.h"
#include "visitor/store/modStoredBlock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <cstring>
#include <mutex>

namespace {

uint32_t leadingMagic(const QByteArray& bytes)
{
    if (bytes.size() < clsCompressedString::kHeaderSize)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// The block with the parts' blocks taken out, so that a plain item is never
// found inside a part (a lookup's session has items of its own).
QString withoutParts(QString inner, const QStringList& partTags)
{
    for (const QString& tag : partTags) {
        const QVariant part = modBufferIO::getElementWithTags(inner, tag);
        if (part.isValid() && !part.toString().isEmpty()) {
            const qsizetype at = inner.indexOf(part.toString());
            if (at >= 0)
                inner.remove(at, part.toString().size());
        }
    }
    return inner;
}

// The row's value of a byte column: no bytes for NULL (the company file
// allows it: a group written without its design, the sample company's
// groups); false when the row lacks the column or holds a value that is no
// bytes or text there.
bool readBytesColumn(const QSqlQuery& row, const QString& column, QByteArray& out)
{
    const int index = row.record().indexOf(column);
    const QVariant value = index < 0 ? QVariant() : row.value(index);
    if (index >= 0 && value.isNull()) {
        out.clear();
        return true;
    }
    if (index < 0 || (value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QString))
        return false;
    out = value.typeId() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
    return true;
}

// A row that cannot be read as a group is told by the group, its name (or,
// without one, its number as stored), never by where it was met.
bool reportDamagedRow(const QSqlQuery& row)
{
    const QString name = row.value(row.record().indexOf(QStringLiteral("Name"))).toString();
    const QString shown = name.isEmpty() ? row.value(row.record().indexOf(QStringLiteral("ID"))).toString() : name;
    modCLShare::reportDamage(
        modL10::getLocalizedString(QStringLiteral("The cardholder group \"{%s}\" is damaged and cannot be read."), {shown}));
    return false;
}

// True the first time a damaged stored value (named by what holds it and
// its bytes) is met: the group is read at every scan and list, and its
// damage is told once, and again only when the value is damaged anew.
bool firstTold(const QByteArray& what)
{
    static std::mutex lock;
    static QSet<QByteArray> told;
    const QByteArray key = QCryptographicHash::hash(what, QCryptographicHash::Sha256);
    const std::lock_guard<std::mutex> guard(lock);
    if (told.contains(key))
        return false;
    told.insert(key);
    return true;
}

// Settings whose packed data cannot be read leave the group with its
// defaults, which OK in its dialog writes over them: the user is told so.
void reportDamagedSettings(const QSqlQuery& row, const QByteArray& contents)
{
    const QString id = row.value(row.record().indexOf(QStringLiteral("ID"))).toString();
    if (!firstTold(QByteArray("settings:") + id.toUtf8() + '\0' + contents))
        return;
    const QString name = row.value(row.record().indexOf(QStringLiteral("Name"))).toString();
    modCLShare::reportDamage(modL10::getLocalizedString(
        QStringLiteral("The settings of the cardholder group \"{%s}\" are damaged and cannot be read: the group shows "
                       "its default settings, and OK in its dialog saves them in place of the damaged ones."),
        {name.isEmpty() ? id : name}));
}

} // namespace

clsAdminResCardSource::clsAdminResCardSource()
    : m_logOptions(std::make_unique<clsOptionsPGLog>()),
      m_autoSelect(std::make_shared<clsOptionsPGAutoSelect>()),
      m_keys(std::make_unique<clsPGKeyFields>()),
      m_reportFields(std::make_unique<clsReportFields>()),
      m_document(std::make_shared<clsDocument>()),
      m_lookup(std::make_unique<clsLookupSettings>())
{
}

clsAdminResCardSource::clsAdminResCardSource(const clsAdminResCardSource& other) : clsAdminResCardSource()
{
    assignObject(&other);
}

clsAdminResCardSource& clsAdminResCardSource::operator=(const clsAdminResCardSource& other)
{
    assignObject(&other);
    return *this;
}

clsAdminResCardSource::~clsAdminResCardSource() = default;

QString clsAdminResCardSource::writeObject() const
{
    QString inner = modBufferIO::writeValue(u"CardSourceID", m_id);
    inner += modBufferIO::writeText(u"Name", m_name);
    inner += modBufferIO::writeText(u"Description", m_description);
    inner += modBufferIO::writeValue(u"CardType", m_cardType);
    inner += modBufferIO::writeValue(u"FunctionalGroupOption", m_functionalGroupOption);
    // A part that cannot be written is left out; the others still are.
    const infPersistent* parts[] = {m_logOptions.get(), m_autoSelect.get(), m_keys.get(), m_reportFields.get(),
                                    m_lookup.get()};
    for (const infPersistent* part : parts) {
        if (!part)
            continue;
        try {
            inner += part->writeObject();
        } catch (...) {
            rt::clearError();
        }
    }
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminResCardSource::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    // A bare list of items reads as the block's inside.
    const QString inner = found ? found->toString() : buffer;
    infPersistent* parts[] = {m_logOptions.get(), m_autoSelect.get(), m_keys.get(), m_reportFields.get(),
                              m_lookup.get()};
    QStringList tags;
    for (const infPersistent* part : parts)
        if (part)
            tags << part->getSaveTag();
    const QString plain = withoutParts(inner, tags);

    const QVariant id = modBufferIO::readElement(plain, u"CardSourceID");
    if (id.isValid()) {
        bool ok = false;
        const int32_t value = id.toString().trimmed().toInt(&ok);
        if (ok)
            m_id = value;
    }
    m_name = modBufferIO::readText(plain, u"Name");
    m_description = modBufferIO::readText(plain, u"Description");
    m_cardType = modStoredBlock::readInt(plain, u"CardType", 0);
    m_functionalGroupOption = modStoredBlock::readInt(plain, u"FunctionalGroupOption", 0);
    // Each part reads its own block; a missing or unreadable block leaves
    // it as it is.
    for (infPersistent* part : parts) {
        if (!part)
            continue;
        try {
            const QVariant block = modBufferIO::getElementWithTags(inner, part->getSaveTag());
            if (block.isValid() && !block.toString().isEmpty())
                part->readObject(block.toString());
        } catch (...) {
            rt::clearError();
        }
    }
    return true;
}

bool clsAdminResCardSource::assignObject(const infPersistent& other)
{
    const auto* group = dynamic_cast<const clsAdminResCardSource*>(&other);
    if (!group)
        return false;
    assignObject(group);
    return true;
}

void clsAdminResCardSource::assignObject(const clsAdminResCardSource* other)
{
    if (!other || other == this)
        return;
    setID(other->m_id);
    setName(other->m_name);
    setDescription(other->m_description);
    setDocument(other->m_document.get());
    setKeyFields(other->m_keys.get());
    setCardType(other->m_cardType);
    setLogOptions(other->m_logOptions.get());
    // The very rule of the source: a change through either shows in both.
    setAutoSelectOptions(other->m_autoSelect);
    setReportFields(other->m_reportFields.get());
    setFunctionalGroupOption(other->m_functionalGroupOption);
    setLookupSettings(other->m_lookup.get());
}

void clsAdminResCardSource::setDocument(const clsDocument* document)
{
    const clsDocument empty;
    m_document->assignObject(document ? *document : empty);
}

void clsAdminResCardSource::replaceDocument(std::shared_ptr<clsDocument> document)
{
    if (document)
        m_document = std::move(document);
}

void clsAdminResCardSource::setKeyFields(const clsPGKeyFields* keys)
{
    if (keys && keys != m_keys.get())
        m_keys->assignObject(*keys);
}

void clsAdminResCardSource::setLogOptions(const clsOptionsPGLog* options)
{
    if (options && options != m_logOptions.get())
        m_logOptions->assignObject(options);
}

void clsAdminResCardSource::setReportFields(const clsReportFields* fields)
{
    if (fields && fields != m_reportFields.get())
        m_reportFields->assignObject(*fields);
}

void clsAdminResCardSource::setLookupSettings(const clsLookupSettings* settings)
{
    if (settings != m_lookup.get())
        m_lookup->assignObject(settings);
}

void clsAdminResCardSource::synchronizeDatabases(bool refreshRecords)
{
    for (clsZDOSession* session : {m_document ? m_document->getZDOSession().get() : nullptr, m_lookup->getZDOSession()})
        if (session) {
            try {
                session->synchronize(refreshRecords);
            } catch (...) {
                rt::clearError();
            }
        }
    synchronizeLookupSettings();
}

void clsAdminResCardSource::synchronizeLookupSettings()
{
    const auto session = m_document ? m_document->getZDOSession() : nullptr;
    infZDORecordset* recordset = session ? session->getRecordset() : nullptr;
    if (!recordset || !recordset->isRecordsetOpen())
        return;
    try {
        const auto columns = recordset->getZDOXColumnList();
        if (columns)
            m_lookup->synchronizeFieldMappings(columns->getColumnNames());
    } catch (...) {
        rt::clearError();
    }
}

bool clsAdminResCardSource::doesIDBelongToThisCardSource(const QString& cardHolderID) const
{
    return m_autoSelect && m_autoSelect->meetsAutoSelection(cardHolderID);
}

std::shared_ptr<clsTokenValuePairList> clsAdminResCardSource::infTable_getColumnValuePairs(QString* error) const
{
    auto pairs = std::make_shared<clsTokenValuePairList>();
    pairs->addTokenValuePair(QStringLiteral("Name"), m_name);
    pairs->addTokenValuePair(QStringLiteral("Contents"), packContents(writeObject()));
    QString why;
    const QByteArray document = m_document ? writeDocumentToBytes(*m_document, why) : QByteArray();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        else
            modCLShare::showMessage(why, mb::OKOnly | mb::Exclamation, QString(), false);
        return pairs;
    }
    pairs->addTokenValuePair(QStringLiteral("Document"), document);
    return pairs;
}

bool clsAdminResCardSource::infTable_loadFromRS(const QSqlQuery* recordset, bool loadDocument)
{
    if (!recordset || !recordset->isValid())
        return false;
    if (loadDocument) {
        QByteArray stored;
        if (!readBytesColumn(*recordset, QStringLiteral("Document"), stored))
            return reportDamagedRow(*recordset);
        // No design stored: the record keeps its own.
        QString error;
        if (!stored.isEmpty())
            replaceDocument(readDocumentFromBytes(
                stored, recordset->value(recordset->record().indexOf(QStringLiteral("Name"))).toString(), error));
    }
    QByteArray contents;
    if (!readBytesColumn(*recordset, QStringLiteral("Contents"), contents))
        return reportDamagedRow(*recordset);
    bool ok = true;
    const QString text = contentsText(contents, &ok);
    if (ok)
        readObject(text);
    else
        reportDamagedSettings(*recordset, contents);
    int32_t id = 0;
    if (!modStoredBlock::readWholeColumn(*recordset, QStringLiteral("ID"), id))
        return reportDamagedRow(*recordset);
    m_id = id;
    m_name = recordset->value(recordset->record().indexOf(QStringLiteral("Name"))).toString();
    if (m_document && loadDocument)
        m_document->setCaption(m_name);
    return true;
}

QString clsAdminResCardSource::contentsText(const QByteArray& bytes, bool* ok)
{
    const uint32_t magic = leadingMagic(bytes);
    if (magic == clsCompressedString::kMagic || magic == clsCompressedString::kMagicUtf8) {
        clsCompressedString packed;
        const bool read = packed.readFromBuffer(bytes, true);
        if (ok)
            *ok = read;
        return read ? packed.getUncompressedString() : QString();
    }
    if (ok)
        *ok = true;
    return QString::fromUtf8(bytes);
}

QByteArray clsAdminResCardSource::packContents(const QString& block)
{
    clsCompressedString packed;
    packed.setUncompressedString(block);
    return packed.writeToBuffer();
}

std::shared_ptr<clsDocument> clsAdminResCardSource::readDocumentFromBytes(const QByteArray& stored,
                                                                          const QString& groupName, QString& error)
{
    if (stored.isEmpty()) {
        error = modL10::getLocalizedString(QStringLiteral("the group has no badge design"));
        return nullptr;
    }
    // Read from the stored bytes, quietly: a design that cannot be read, or
    // lost parts of itself, is told once by the caller as the group's badge
    // design, not as a file the user never saw.
    auto document = std::make_shared<clsDocument>();
    bool read = false;
    {
        const modDamageReports::clsQuietScope quiet;
        clsCompressedString packed;
        read = packed.readFromBuffer(stored, true) && !packed.getUncompressedString().isEmpty()
            && document->readObject(packed.getUncompressedString());
    }
    rt::clearError();
    if (!read) {
        error = modL10::getLocalizedString(QStringLiteral("the badge design of the group is damaged"));
        return nullptr;
    }
    // A design read but short of a part (a picture, a list that does not
    // read whole) still serves the group's records, as a design file that
    // lost a part opens: the user is told once that parts are missing.
    if (document->isDamaged() && firstTold(QByteArray("design:") + groupName.toUtf8() + '\0' + stored))
        modCLShare::reportDamage(modL10::getLocalizedString(
            QStringLiteral("The badge design of the cardholder group \"{%s}\" is damaged: parts of it could not be "
                           "read and are missing."),
            {groupName}));
    modDocumentFile::rectifySampleDatabasesPath(*document);
    // Named by its group (the Print dialog's title, the print job).
    document->setCaption(groupName);
    return document;
}

QByteArray clsAdminResCardSource::writeDocumentToBytes(const clsDocument& document, QString& error)
{
    // The design passes through a private temporary file, written quietly:
    // a write that fails (a full disk, the file-size limit) is told once by
    // the caller as the group's badge design with its cause, never by the
    // name of a file the user never saw.
    const auto notWritten = [&error](const rt::Message& cause) {
        error = modCLShare::localizedDescription(
            cause.isEmpty() ? rt::Message::of(modErrorTexts::key::errBadgeDesignNotSaved)
                            : rt::Message::of(modErrorTexts::key::errBadgeDesignNotSavedBecause, {cause}));
        return QByteArray();
    };
    QTemporaryFile file;
    if (!file.open())
        return notWritten(file.errorString());
    file.close();
    rt::Message why;
    if (modDocumentFile::writeDocument(document, file.fileName(), &why) != modDocumentFile::SaveOutcome::Saved)
        // The file's sentence holds the file and its cause: the cause alone.
        return notWritten(why.arguments().size() > 1 ? why.arguments().at(1) : rt::Message());
    QFile saved(file.fileName());
    if (!saved.open(QIODevice::ReadOnly))
        return notWritten(saved.errorString());
    QByteArray bytes = saved.readAll();
    if (bytes.isEmpty())
        return notWritten(saved.errorString());
    return bytes;
}
