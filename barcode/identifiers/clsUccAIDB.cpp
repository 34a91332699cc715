#include "barcode/identifiers/clsUccAIDB.h"

#include "barcode/identifiers/modUccAIQueries.h"
#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/modApp.h"
#include "shell/databases/modSeedDatabase.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace {

bool& unreadableReported()
{
    static bool reported = false;
    return reported;
}

void reportUnreadableOnce(const QString& path)
{
    if (unreadableReported())
        return;
    unreadableReported() = true;
    modCLShare::showMessage(modBarcodeTexts::key::aiTableUnreadable.toString(), mb::Exclamation, modCaptionsCommon::key::titleUccEan128.toString(), true,
                            {path});
}

qsizetype columnIndex(const ado::QueryResult& rows, const char* name)
{
    for (qsizetype i = 0; i < rows.fields.size(); ++i)
        if (rows.fields[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

clsUccAIDB::clsUccAIDB() : m_cache(std::make_shared<clsUccAISpec>()) {}

std::shared_ptr<clsUccAIDB> clsUccAIDB::getApplicationTable()
{
    return std::dynamic_pointer_cast<clsUccAIDB>(modApp::getBarcodeDB());
}

void clsUccAIDB::assignObject(const infProgramDatabase* other)
{
    if (const auto* source = dynamic_cast<const clsUccAIDB*>(other)) {
        m_session = source->m_session;
        m_specs = source->m_specs;
        m_allLoaded = source->m_allLoaded;
    }
}

bool clsUccAIDB::loadAllSpecs()
{
    m_specs.clear();
    m_allLoaded = false;
    ado::QueryResult rows;
    if (!m_session->executeNamedQuery(modUccAIQueries::statementFor(QStringLiteral("getDataForAllAISpecs")), {}, rows)) {
        m_session->readErrorMessage();
        return false;
    }
    const auto col = [&](const QList<QVariant>& r, const char* name) { return r.value(columnIndex(rows, name)); };
    for (const auto& r : rows.rows) {
        clsUccAISpec spec;
        spec.setAI(col(r, "AI").toString());
        spec.setIsDataNumeric(col(r, "IsDataNumeric").toInt() != 0);
        spec.setMinLen(col(r, "MinLen").toInt());
        spec.setMaxLen(col(r, "MaxLen").toInt());
        spec.setDescription(col(r, "Description").toString());
        spec.setUsesDataCheckDigit(col(r, "UsesDataCheckDigit").toInt() != 0);
        spec.setHasPredefinedLength(col(r, "HasPredefinedLength").toInt() != 0);
        m_specs.insert(spec.getAI(), spec);
    }
    m_allLoaded = true;
    return true;
}

bool clsUccAIDB::isLinked() const { return m_allLoaded || (m_session && m_session->isLinked()); }

const clsUccAISpec* clsUccAIDB::findSpec(const QString& storedAI) const
{
    if (!m_allLoaded)
        return nullptr;
    const auto found = m_specs.constFind(storedAI);
    return found == m_specs.constEnd() ? nullptr : &found.value();
}

bool clsUccAIDB::openFile(const QString& path)
{
    m_session = std::make_shared<clsDBSession>();
    m_cache = std::make_shared<clsUccAISpec>();
    if (!QFileInfo(path).isFile()) {
        m_session.reset();
        return false;
    }
    m_session->setFilePath(path);
    m_session->setReadOnly(true);
    // A file that cannot be read is told once by the caller, not per query.
    if (!m_session->synchronize() || !loadAllSpecs() || !updateAISpecCache(QStringLiteral("00"), false)) {
        m_session.reset();
        return false;
    }
    return true;
}

bool clsUccAIDB::loadDB()
{
    try {
        const QString path = modFilePathsCommon::getBarcodeTablesDBPath();
        if (!QFileInfo(path).isFile())
            modSeedDatabase::createDatabaseFromSeed(path,
                                                    modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelBarcodeTables.sql")));
        if (!openFile(path))
            reportUnreadableOnce(QDir::toNativeSeparators(path));
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsUccAIDB.loadDB"), &e);
        return false;
    }
}

void clsUccAIDB::stripLotOrDecimalNumber(QString& ai)
{
    // The families are told by the first two characters: 31-36 and 39 carry
    // a decimal position, 23 a lot-number length.
    if (ai.size() < 2)
        return;
    const QChar first = ai.at(0), second = ai.at(1);
    if (first == QLatin1Char('3') &&
        ((second >= QLatin1Char('1') && second <= QLatin1Char('6')) || second == QLatin1Char('9'))) {
        if (ai.size() != 4 || ai.at(3) != QLatin1Char('y'))
            ai = ai.left(3) + QLatin1Char('y');
    } else if (first == QLatin1Char('2') && second == QLatin1Char('3')) {
        if (ai != QLatin1String("23x"))
            ai = QStringLiteral("23x");
    }
}

void clsUccAIDB::showPendingError() const
{
    if (m_session && !m_session->peekErrorMessage().isEmpty())
        modCaptionsCommon::showDataErrorText(m_session->readErrorMessage());
}

void clsUccAIDB::forgetReportedFailure() { unreadableReported() = false; }

bool clsUccAIDB::updateAISpecCache(const QString& ai, bool showErrors) const
{
    if (!m_session || !m_session->isOpen() || !m_cache)
        return false;
    QString stored = ai;
    stripLotOrDecimalNumber(stored);
    if (m_allLoaded) {
        const auto found = m_specs.constFind(stored);
        if (found == m_specs.constEnd())
            return false;
        *m_cache = found.value();
        return true;
    }
    ado::QueryResult rows;
    if (!m_session->executeNamedQuery(modUccAIQueries::statementFor(QStringLiteral("getDataForAI")),
                                      {{QStringLiteral("ai_"), stored}}, rows)) {
        if (showErrors)
            showPendingError();
        else
            m_session->readErrorMessage();
        return false;
    }
    if (rows.rows.isEmpty())
        return false;
    const auto& r = rows.rows.first();
    const auto col = [&](const char* name) { return r.value(columnIndex(rows, name)); };
    m_cache->setAI(stored);
    m_cache->setIsDataNumeric(col("IsDataNumeric").toInt() != 0);
    m_cache->setMinLen(col("MinLen").toInt());
    m_cache->setMaxLen(col("MaxLen").toInt());
    m_cache->setDescription(col("Description").toString());
    m_cache->setUsesDataCheckDigit(col("UsesDataCheckDigit").toInt() != 0);
    m_cache->setHasPredefinedLength(col("HasPredefinedLength").toInt() != 0);
    return true;
}

UccAISpecPtr clsUccAIDB::getAISpec(const QString& ai) const
{
    if (!isLinked())
        return nullptr;
    if (m_cache->getAI() != ai && !updateAISpecCache(ai))
        return nullptr;
    return std::make_shared<clsUccAISpec>(*m_cache);
}

bool clsUccAIDB::isAIPresent(const QString& ai) const
{
    if (ai.isEmpty())
        return false;
    QString stored = ai;
    stripLotOrDecimalNumber(stored);
    if (m_allLoaded)
        return m_specs.contains(stored);
    return getAISpec(stored) != nullptr;
}

QVector<QPair<QString, QString>> clsUccAIDB::getAllAIs(const QString& select, int32_t& selected) const
{
    QVector<QPair<QString, QString>> out;
    selected = -1;
    if (!isLinked())
        return out;
    ado::QueryResult rows;
    if (!m_session->executeNamedQuery(modUccAIQueries::statementFor(QStringLiteral("getDataForAllAI")), {}, rows)) {
        showPendingError();
        return out;
    }
    const qsizetype ai = columnIndex(rows, "AI");
    const qsizetype description = columnIndex(rows, "Description");
    for (const auto& r : rows.rows) {
        const QString code = r.value(ai).toString();
        if (code == select)
            selected = static_cast<int32_t>(out.size());
        out.append({code, r.value(description).toString()});
    }
    return out;
}
