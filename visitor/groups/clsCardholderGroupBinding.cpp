#include "visitor/groups/clsCardholderGroupBinding.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/attributes/modColumnRules.h"
#include "data/attributes/modZDOAutoUpdateField.h"
#include "data/command/clsZDOCommand.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/infZDORecordView.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/store/modStoredBlock.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "texts/modL10.h"
#include "platform/ado/adoConnectionString.h"
#include "texts/modMSGDB.h"

#include <QDir>
#include <QFileInfo>


namespace {

std::shared_ptr<clsDocument> readDocument(const QByteArray& stored, const QString& groupName, QString& error)
{
    return clsAdminResCardSource::readDocumentFromBytes(stored, groupName, error);
}

} // namespace

std::shared_ptr<clsDocument> clsCardholderGroupBinding::loadBadgeDocument(int32_t cardSourceID)
{
    const auto row = modCardholderGroupStore::readGroup(cardSourceID);
    if (!row)
        return nullptr;
    QString error;
    return readDocument(row->document, row->group->getName(), error);
}

std::shared_ptr<clsCardholderGroupBinding> clsCardholderGroupBinding::load(int32_t cardSourceID)
{
    auto row = modCardholderGroupStore::readGroup(cardSourceID);
    if (!row)
        return nullptr;
    auto group = std::make_shared<clsCardholderGroupBinding>();
    group->m_record = std::move(row->group);
    group->m_stored = std::move(row->document);
    group->m_opened = false;
    return group;
}

const clsOptionsPGAutoSelect& clsCardholderGroupBinding::getAutoSelect() const
{
    static const clsOptionsPGAutoSelect none;
    const auto& rule = m_record->getAutoSelectOptions();
    return rule ? *rule : none;
}

void clsCardholderGroupBinding::open() const
{
    if (m_opened)
        return;
    m_opened = true;
    m_document = readDocument(m_stored, m_record->getName(), m_error);
    m_stored.clear();
    if (!m_document)
        return;
    // The record holds the design it was read with.
    m_record->replaceDocument(m_document);
    m_session = m_document->getZDOSession();
    // The group's data source is the company's own configuration, set up in
    // Company Setup by a user with that right, not a session that came with
    // an outside file: its cardholders are read and written like any table
    // of the desk's (the record editor adds and changes them).
    if (m_session)
        m_session->setStoredOrigin(false);
    // The connection may open while its records do not (a table the
    // server refuses to read): the session's reason is kept either way.
    if (!m_session)
        m_error =
            modL10::getLocalizedString(QStringLiteral("the badge design of the group names no database"));
    else if (!m_session->synchronize(true) || !m_session->getRecordset() || !m_session->getRecordset()->isRecordsetOpen())
        m_error = m_session->readErrorMessage();
}

QByteArray clsCardholderGroupBinding::makeBadgeDocument(const QString& sessionBlock, QString& error)
{
    clsDocument document;
    const auto session = document.getZDOSession();
    if (!session || !session->readObject(sessionBlock)) {
        error = modL10::getLocalizedString(QStringLiteral("the badge design names no database"));
        return {};
    }
    return writeBadgeDocument(document, error);
}

QByteArray clsCardholderGroupBinding::writeBadgeDocument(const clsDocument& document, QString& error)
{
    return clsAdminResCardSource::writeDocumentToBytes(document, error);
}

QString clsCardholderGroupBinding::writeKeyFields(const QString& idField, const QString& activeField,
                                                  const QString& expirationField)
{
    clsPGKeyFields keys;
    keys.setKeyField(clsPGKeyFields::ID, idField);
    keys.setKeyField(clsPGKeyFields::Active, activeField);
    keys.setKeyField(clsPGKeyFields::Expiration, expirationField);
    return writeKeyFields(keys);
}

QString clsCardholderGroupBinding::writeKeyFields(const clsPGKeyFields& keys)
{
    clsAdminResCardSource group;
    group.setKeyFields(&keys);
    return group.writeObject();
}

QString clsCardholderGroupBinding::writeContents(const clsPGKeyFields& keys, const clsLookupSettings& lookup,
                                                 const clsReportFields* reportFields,
                                                 const clsOptionsPGAutoSelect& autoSelect,
                                                 const clsOptionsPGLog& logOptions, int32_t cardType)
{
    clsAdminResCardSource group;
    group.setKeyFields(&keys);
    group.setLookupSettings(&lookup);
    group.setReportFields(reportFields);
    auto rule = std::make_shared<clsOptionsPGAutoSelect>();
    rule->assignObject(&autoSelect);
    group.setAutoSelectOptions(rule);
    group.setLogOptions(&logOptions);
    group.setCardType(cardType);
    return group.writeObject();
}

std::array<QString, 8> clsCardholderGroupBinding::readReportFieldValues(const QString& cardHolderID)
{
    std::array<QString, 8> values;
    if (getReportFields().extractCollection().isEmpty() || !findCardholder(cardHolderID))
        return values;
    for (int32_t k = 1; k <= 8; ++k)
        values[static_cast<size_t>(k - 1)] = getFieldText(getReportFields().getField(k));
    return values;
}

QString clsCardholderGroupBinding::describeSourceProblem() const
{
    open();
    const clsZDOAddress* address = m_session ? m_session->getAddress() : nullptr;
    QString file = address ? address->getFilePath() : QString();
    // A connection string naming an SQLite file (the form Company Setup
    // stores).
    ado::ConnectionString cs;
    if (file.isEmpty() && address && ado::ConnectionString::parse(address->getConnectionSettings(), cs, nullptr)
        && cs.value({"Provider"}).compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        file = cs.value({"Data Source", "Database"});
    // A file moved away while the desk had it open still reads (the
    // system keeps it for us); a card not found in it is told as the
    // missing file too.
    if (!file.isEmpty() && !QFileInfo::exists(file))
        return modL10::getLocalizedString(
            QStringLiteral("The cardholder database {%s} of the group \"{%s}\" cannot be found: it has been moved, "
                           "renamed or deleted. Put it back, or choose its new place in Company Setup."),
            {QDir::toNativeSeparators(file), getName()});
    if (isLinked())
        return QString();
    return modL10::getLocalizedString(QStringLiteral("The cardholder database of the group \"{%s}\" cannot be opened: {%s}"),
                                      {getName(), m_error.isEmpty() ? modMSGDB::getMessageRecordsetNotOpen() : m_error});
}

bool clsCardholderGroupBinding::isLinked() const
{
    open();
    return m_session && m_session->getRecordset() && m_session->getRecordset()->isRecordsetOpen();
}

infZDORecordset* clsCardholderGroupBinding::getRecordset() const
{
    open();
    return m_session ? m_session->getRecordset() : nullptr;
}

bool clsCardholderGroupBinding::findCardholder(const QString& cardHolderID)
{
    infZDORecordset* rs = getRecordset();
    if (!rs || !isLinked() || getIDField().isEmpty() || cardHolderID.isEmpty() || !rs->containsRecords())
        return false;
    // The record already current is the cardholder when it carries the ID:
    // the one the receptionist chose stays, even when another record
    // shares its card. Compared as text, so "007" never finds "7".
    if (rs->isPointingToValidRecord() && getFieldText(getIDField()) == cardHolderID)
        return true;
    for (bool more = rs->moveToFirstRecord(); more && rs->isPointingToValidRecord(); more = rs->moveToNextRecord())
        if (getFieldText(getIDField()) == cardHolderID)
            return true;
    return false;
}

bool clsCardholderGroupBinding::findCardholderIgnoringCase(const QString& cardHolderID)
{
    if (findCardholder(cardHolderID))
        return true;
    infZDORecordset* rs = getRecordset();
    if (!rs || !isLinked() || getIDField().isEmpty() || cardHolderID.isEmpty() || !rs->containsRecords())
        return false;
    for (bool more = rs->moveToFirstRecord(); more && rs->isPointingToValidRecord(); more = rs->moveToNextRecord())
        if (getFieldText(getIDField()).compare(cardHolderID, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString clsCardholderGroupBinding::getFieldText(const QString& column) const
{
    const infZDORecordset* rs = getRecordset();
    if (!rs || column.isEmpty() || !rs->isPointingToValidRecord())
        return QString();
    const QVariant v = rs->getFieldValue(column);
    return v.isNull() ? QString() : v.toString();
}

bool clsCardholderGroupBinding::applyAutoUpdateFields(int32_t action, const QString& cardHolderID, const QDateTime& now,
                                                      QString& error)
{
    open();
    if (!m_session || !m_session->getRecordView() || cardHolderID.isEmpty() || getIDField().isEmpty())
        return true;
    const auto rules = modColumnRules::autoUpdateRulesOf(m_session->getRecordView()->writeObject());
    if (rules.empty())
        return true;
    clsZDOConnection* connection = m_session->getConnection();
    clsZDOCommand* command = m_session->getCommand();
    if (!connection || !command)
        return true;
    // The design's own session only reads: the row is written through the
    // session's writable connection to its table, named by its key. A
    // command that names a table (rather than a query) is that table.
    QString tableName = command->getLinkedTable();
    if (tableName.isEmpty() && command->getCommandType() == 0)
        tableName = command->getCommandString().trimmed();
    // A source the user set read-only is not written: the caller tells the
    // user, rather than the update passing for done.
    if (const QString refused = connection->writeRefusal(); !refused.isEmpty() && modColumnRules::anyRuleFor(rules, action)) {
        error = refused;
        return false;
    }
    const auto writable = connection->getWritableConnection();
    if (!writable || tableName.isEmpty())
        return true;
    clsKeyedTable table(writable, tableName);
    if (!table.open()) {
        error = table.lastError();
        return false;
    }
    if (modZDOAutoUpdateField::buildUpdate(table, rules, action, nullptr, now).sql.isEmpty())
        return true;
    const QVariant key = table.findEqual(getIDField(), cardHolderID);
    if (!key.isValid() || key.isNull()) {
        // A lookup that failed says so; a row that is gone has nothing to update.
        error = table.lastError();
        return error.isEmpty();
    }
    if (!modZDOAutoUpdateField::updateAutoUpdateFields(table, {key}, rules, action, nullptr, now)) {
        error = table.lastError();
        return false;
    }
    // The desk's records show what was written.
    if (infZDORecordset* rs = getRecordset())
        rs->requeryRecordset();
    findCardholder(cardHolderID);
    return true;
}

PersistentPtr clsCardholderGroupBinding::getScanner() const
{
    open();
    return m_document ? m_document->getScanner() : nullptr;
}

bool clsCardholderGroupBinding::saveDocument()
{
    open();
    if (!m_document) {
        m_error = modL10::getLocalizedString(QStringLiteral("the group has no badge design"));
        return false;
    }
    QString error;
    const QByteArray bytes = writeBadgeDocument(*m_document, error);
    if (bytes.isEmpty()) {
        m_error = error.isEmpty() ? modL10::getLocalizedString(QStringLiteral("the badge design could not be written"))
                                  : error;
        return false;
    }
    if (!modCardholderGroupStore::writeDocument(getID(), bytes, m_error))
        return false;
    return true;
}
