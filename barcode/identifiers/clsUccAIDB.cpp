/*
 * Loads every application-identifier record of an SQLite file into a hash and answers look-ups
 * from memory. loadDB checks the opened file against the compiled table and writes it afresh when
 * they differ; makeFile only puts a missing file in place. Each load also derives a flat array
 * indexed by a base-13 key, which flatRules reads without creating a string. An AI as typed is
 * first tried under its own record and then under its family's stored form, and
 * stripLotOrDecimalNumber, flatRules and flatKeyOf have to agree on that form. A session must be
 * set before anything can be loaded, and loadAllSpecs replaces the hash and the flat array
 * together.
 */
#include "barcode/identifiers/clsUccAIDB.h"

#include "barcode/identifiers/modUccAIQueries.h"
#include "barcode/identifiers/modUccAITable.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "platform/ado/adoSqlDrivers.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/modApp.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <exception>

namespace {

// Returned by reference, so that reportUnreadableOnce sets the same flag that
// forgetReportedFailure clears.
bool& unreadableReported()
{
    static bool reported = false;
    return reported;
}

void reportUnreadableOnce(const QString& path)
{
    if (unreadableReported())
        return;
    // Set before the message is shown, so a second call made while it is still up shows nothing.
    unreadableReported() = true;
    modCLShare::showMessage(modBarcodeTexts::key::aiTableUnreadable.toString(), mb::Exclamation, modCaptionsCommon::key::titleUccEan128.toString(), true,
                            {path});
}

// Column names are matched without regard to case. A missing column gives -1, for which
// QList::value returns an invalid QVariant, so readRules then fills in 0, false or an empty text
// instead of failing.
qsizetype columnIndex(const ado::QueryResult& rows, const char* name)
{
    for (qsizetype i = 0; i < rows.fields.size(); ++i)
        if (rows.fields[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The rules of a row, in the order the fields are filled.
void readRules(clsUccAISpec& spec, const ado::QueryResult& rows, const QList<QVariant>& r)
{
    const auto col = [&](const char* name) { return r.value(columnIndex(rows, name)); };
    spec.setIsDataNumeric(col("IsDataNumeric").toInt() != 0);
    spec.setMinLen(col("MinLen").toInt());
    spec.setMaxLen(col("MaxLen").toInt());
    spec.setDescription(col("Description").toString());
    spec.setUsesDataCheckDigit(col("UsesDataCheckDigit").toInt() != 0);
    spec.setHasPredefinedLength(col("HasPredefinedLength").toInt() != 0);
    spec.setFormat(col("Format").toString());
    // A missing or NULL value has to become -1, "not a measure family". Plain toInt() would give
    // 0, which decimalWithin takes as a family allowing position 0 only.
    const QVariant maxDecimal = col("MaxDecimal");
    spec.setMaxDecimal(maxDecimal.isValid() && !maxDecimal.isNull() ? maxDecimal.toInt() : -1);
}

// The decimal position of a typed measure AI (3102 -> 2) is within its
// family's range.
bool decimalWithin(QStringView ai, int32_t maxDecimal)
{
    // There is nothing to test for an AI outside the measure families, for one that is not four
    // characters long, or for a stored form that still ends in "y".
    if (maxDecimal < 0 || ai.size() != 4 || ai[3] == u'y' || ai[3] == u'Y')
        return true;
    // With a highest position of 5, 3105 passes and 3106 does not; a fourth character below "0" is
    // refused before the subtraction.
    return ai[3] >= u'0' && ai[3].unicode() - u'0' <= maxDecimal;
}

} // namespace

clsUccAIDB::clsUccAIDB() : m_cache(std::make_shared<clsUccAISpec>()) {}

// The cast gives nullptr both when the program holds no table and when it holds one of another
// class.
std::shared_ptr<clsUccAIDB> clsUccAIDB::getApplicationTable()
{
    return std::dynamic_pointer_cast<clsUccAIDB>(modApp::getBarcodeDB());
}

void clsUccAIDB::assignObject(const infProgramDatabase* other)
{
    // A table of another class, or nullptr, changes nothing here. m_cache keeps its own record, so
    // filling one table's cache never alters the other's.
    if (const auto* source = dynamic_cast<const clsUccAIDB*>(other)) {
        m_session = source->m_session;
        m_specs = source->m_specs;
        m_allLoaded = source->m_allLoaded;
        m_flat = source->m_flat;
        m_flatIndex = source->m_flatIndex;
    }
}

namespace {

// The base-13 key of a stored form; -1 when it cannot have one.
int32_t flatKeyOf(QStringView stored)
{
    if (stored.size() > 4)
        return -1;
    // Digits count from 1 so that leading zeros matter: "0" is 1 and "00" is 1 * 13 + 1 = 14.
    // "310y" has the digits 4, 2, 1, 12 and gives 9151. The largest key, "yyyy", is 28560 and lies
    // below kFlatKeys; the empty text gives 0. Capital "X" and "Y" have no digit.
    int32_t key = 0;
    for (QChar ch : stored) {
        const char16_t c = ch.unicode();
        int32_t digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0' + 1;
        else if (c == u'x')
            digit = 11;
        else if (c == u'y')
            digit = 12;
        else
            return -1;
        key = key * 13 + digit;
    }
    return key;
}

} // namespace

void clsUccAIDB::buildFlatRules()
{
    m_flat.clear();
    m_flatIndex.clear();
    // m_flatIndex holds positions as int16_t, so the number of records must stay below 32767.
    // Until all records are loaded the array stays empty and hasFlatRules() is false.
    if (!m_allLoaded || m_specs.size() >= 32767)
        return;
    // Both vectors are filled as locals and moved into the members only at the end. Leaving early
    // on a key of -1 therefore leaves both members empty, never a partial index that would report
    // known AIs as unknown.
    std::vector<int16_t> index(kFlatKeys, 0);
    std::vector<FlatRules> flat;
    flat.reserve(static_cast<size_t>(m_specs.size()));
    for (auto it = m_specs.constBegin(); it != m_specs.constEnd(); ++it) {
        const int32_t key = flatKeyOf(it.key());
        // A stored form outside the scheme: look-ups keep going through the hash.
        if (key < 0)
            return;
        const clsUccAISpec& spec = it.value();
        FlatRules rules;
        // The stored form is as long as the AI it stands for: 310y has four characters like 3102,
        // and 23x three like 235.
        rules.aiLength = static_cast<int32_t>(spec.getAI().size());
        rules.minLen = spec.getMinLen();
        rules.maxLen = spec.getMaxLen();
        rules.numeric = spec.getIsDataNumeric();
        rules.checkDigit = spec.getUsesDataCheckDigit();
        rules.predefined = spec.getHasPredefinedLength();
        rules.lotNumber = spec.containsLotNumber();
        rules.decimalInfo = spec.containsDecimalInfo();
        rules.maxDecimal = spec.getMaxDecimal();
        rules.format = spec.getFormat();
        flat.push_back(rules);
        // The size after push_back is the position plus one: the first record is stored as 1, and
        // 0 stays free to mean unknown.
        index[static_cast<size_t>(key)] = static_cast<int16_t>(flat.size());
    }
    m_flat = std::move(flat);
    m_flatIndex = std::move(index);
}

const clsUccAIDB::FlatRules* clsUccAIDB::flatRules(QStringView ai) const
{
    if (m_flatIndex.empty())
        return nullptr;
    // An AI with a record of its own (235) is not one of a family.
    if (const int32_t exact = flatKeyOf(ai); exact >= 0 && m_flatIndex[static_cast<size_t>(exact)])
        return &m_flat[static_cast<size_t>(m_flatIndex[static_cast<size_t>(exact)] - 1)];
    // The stored form, as stripLotOrDecimalNumber makes it.
    char16_t stored[4];
    // Repeats the family rules of stripLotOrDecimalNumber on a local array, so no QString is
    // allocated; a change to one must be made in both. For 3102 the first three characters are
    // kept and "y" is added, giving 310y. At most three are copied before the "y", so four places
    // are enough.
    qsizetype length = 0;
    if (ai.size() >= 2 && ai[0] == u'3' && ((ai[1] >= u'1' && ai[1] <= u'6') || ai[1] == u'9')) {
        length = std::min<qsizetype>(3, ai.size());
        for (qsizetype i = 0; i < length; ++i)
            stored[i] = ai[i].unicode();
        stored[length++] = u'y';
    } else if (ai.size() >= 2 && ai[0] == u'2' && ai[1] == u'3') {
        stored[0] = u'2';
        stored[1] = u'3';
        stored[2] = u'x';
        length = 3;
    } else {
        if (ai.size() > 4)
            return nullptr;
        length = ai.size();
        for (qsizetype i = 0; i < length; ++i)
            stored[i] = ai[i].unicode();
    }
    const int32_t key = flatKeyOf(QStringView(stored, length));
    if (key < 0)
        return nullptr;
    const int16_t at = m_flatIndex[static_cast<size_t>(key)];
    if (!at)
        return nullptr;
    const FlatRules* rules = &m_flat[static_cast<size_t>(at - 1)];
    // The position is tested on the AI as typed, since the stored form has lost it.
    return decimalWithin(ai, rules->maxDecimal) ? rules : nullptr;
}

// Needs m_session to be set. The old records go first, so a failed query leaves the table empty
// and not loaded, rather than holding the records of an earlier file.
bool clsUccAIDB::loadAllSpecs()
{
    m_specs.clear();
    m_allLoaded = false;
    m_flat.clear();
    m_flatIndex.clear();
    ado::QueryResult rows;
    if (!m_session->executeNamedQuery(modUccAIQueries::statementFor(QStringLiteral("getDataForAllAISpecs")), {}, rows)) {
        // The message is read and dropped, because telling the user is left to the caller.
        m_session->readErrorMessage();
        return false;
    }
    for (const auto& r : rows.rows) {
        clsUccAISpec spec;
        spec.setAI(r.value(columnIndex(rows, "AI")).toString());
        readRules(spec, rows, r);
        m_specs.insert(spec.getAI(), spec);
    }
    // Set before buildFlatRules, which does nothing while it is false.
    m_allLoaded = true;
    buildFlatRules();
    return true;
}

bool clsUccAIDB::isLinked() const { return m_allLoaded || (m_session && m_session->isLinked()); }

// Takes the stored form only: 3102 is not found, 310y is. The pointer leads into m_specs, so it
// must not be kept across a new load or an assignObject.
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
    m_flat.clear();
    m_flatIndex.clear();
    if (!QFileInfo(path).isFile()) {
        m_session.reset();
        return false;
    }
    // The steps below depend on their order: the records are read through the synchronized
    // session, and the cache is filled from the loaded records. Looking up 00 also refuses a table
    // without that AI, and replaces the built-in 00 rules of a new clsUccAISpec with those of the
    // file.
    m_session->setFilePath(path);
    m_session->setReadOnly(true);
    // A file that cannot be read is told once by the caller, not per query.
    if (!m_session->synchronize() || !loadAllSpecs() || !updateAISpecCache(QStringLiteral("00"), false)) {
        m_session.reset();
        return false;
    }
    return true;
}

bool clsUccAIDB::holdsCompiledTable() const
{
    // The count is compared first because the loop looks only for the compiled rows and would not
    // notice additional records in the file.
    if (!m_allLoaded || m_specs.size() != compiledCount())
        return false;
    for (const modUccAITable::Row& row : modUccAITable::kRows) {
        const auto found = m_specs.constFind(QString::fromUtf8(row.ai));
        if (found == m_specs.constEnd() || found->getFormat() != QLatin1String(row.format) ||
            found->getIsDataNumeric() != row.numeric || found->getMinLen() != row.minLen ||
            found->getMaxLen() != row.maxLen || found->getUsesDataCheckDigit() != row.checkDigit ||
            found->getHasPredefinedLength() != row.predefined || found->getMaxDecimal() != row.maxDecimal ||
            found->getDescription() != QString::fromUtf8(row.description))
            return false;
    }
    return true;
}

int32_t clsUccAIDB::compiledCount() { return static_cast<int32_t>(std::size(modUccAITable::kRows)); }

bool clsUccAIDB::createDatabaseFile(const QString& path)
{
    // Built under a temporary name beside the target and put in its place
    // only once every row is in.
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    // The address of a local tells apart the connections of calls that run at the same time, as Qt
    // connection names must be unique.
    const QString connection = QStringLiteral("clsUccAIDB.create.%1").arg(reinterpret_cast<quintptr>(&building));
    // The inner block destroys the query and the database handle before removeDatabase, which Qt
    // requires to be called with no handle of the connection left.
    bool ok = false;
    {
        QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(building);
        if (db.open()) {
            QSqlQuery q(db);
            ok = db.transaction() &&
                 q.exec(QStringLiteral(
                     R"(CREATE TABLE ApplicationIdentifiers ("AI" TEXT NOT NULL PRIMARY KEY, "Description" TEXT NOT NULL,)"
                     R"( "IsDataNumeric" INTEGER NOT NULL, "MinLen" INTEGER NOT NULL, "MaxLen" INTEGER NOT NULL,)"
                     R"( "UsesDataCheckDigit" INTEGER NOT NULL, "HasPredefinedLength" INTEGER NOT NULL,)"
                     R"( "SortOrder" INTEGER NOT NULL, "Format" TEXT NOT NULL, "MaxDecimal" INTEGER NOT NULL))")) &&
                 q.prepare(QStringLiteral("INSERT INTO ApplicationIdentifiers VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            // SortOrder counts from 1 in the order of the compiled rows. The values are bound by
            // position, so their list must follow the columns of CREATE TABLE.
            int32_t order = 0;
            for (const modUccAITable::Row& row : modUccAITable::kRows) {
                if (!ok)
                    break;
                const QVariantList values{QString::fromUtf8(row.ai), QString::fromUtf8(row.description),
                                          int(row.numeric), row.minLen, row.maxLen, int(row.checkDigit),
                                          int(row.predefined), ++order, QString::fromUtf8(row.format), row.maxDecimal};
                for (const QVariant& v : values)
                    q.addBindValue(v);
                ok = q.exec();
            }
            // All rows are written in one transaction; a failed insert ends the loop and skips the
            // commit.
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (ok) {
        // QFile::rename does not overwrite an existing file, so the old one has to go first.
        QFile::remove(path);
        ok = QFile::rename(building, path);
    }
    if (!ok)
        QFile::remove(building);
    return ok;
}

namespace {

// The table the build wrote from the data the compiled table was generated
// from, copied to path (written whole under a temporary name, then put in
// place; not waited for on the disk: a file cut short by a power loss does
// not hold the compiled table and is written again at its first use).
bool copyMadeTable(const QString& path)
{
#ifdef QUILLORY_BARCODE_DATABASE
    // An unreadable or empty source counts as failure, and makeFile then builds the file row by
    // row.
    QByteArray bytes;
    return modRegularFile::read(QStringLiteral(QUILLORY_BARCODE_DATABASE), 16 * 1024 * 1024, bytes)
            == modRegularFile::Status::Opened
        && !bytes.isEmpty() && modBasicFileOperations::writeRemakeableFile(path, bytes);
#else
    (void)path;
    return false;
#endif
}

} // namespace

// A file already there is left alone whatever it holds, since loadDB does the checking. The result
// of createDatabaseFile is not used: loadDB tries again when the file is still missing.
void clsUccAIDB::makeFile()
{
    try {
        const QString path = modFilePathsCommon::getBarcodeTablesDBPath();
        if (!QFileInfo(path).isFile() && !copyMadeTable(path))
            createDatabaseFile(path);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsUccAIDB.makeFile"), &e);
    }
}

// Returns true even when the table could not be opened, after reporting it; false comes only from
// an exception. Callers learn from isLinked() whether there is a table to ask.
bool clsUccAIDB::loadDB()
{
    try {
        const QString path = modFilePathsCommon::getBarcodeTablesDBPath();
        // A file missing, or written by an older program with fewer
        // identifiers, is written afresh from the compiled table.
        bool open = QFileInfo(path).isFile() && openFile(path) && holdsCompiledTable();
        if (!open) {
            // Lets go of this object's session on the old file before createDatabaseFile removes
            // that file.
            m_session.reset();
            open = createDatabaseFile(path) && openFile(path);
        }
        if (!open)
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
        // Text already in its stored form is left untouched, so applying this twice changes
        // nothing more. A short "31" becomes "31y".
        if (ai.size() != 4 || ai.at(3) != QLatin1Char('y'))
            ai = ai.left(3) + QLatin1Char('y');
    } else if (first == QLatin1Char('2') && second == QLatin1Char('3')) {
        if (ai != QLatin1String("23x"))
            ai = QStringLiteral("23x");
    }
}

QString clsUccAIDB::storedForm(const QString& ai) const
{
    // The own record has to be tried first, or 235 would be turned into 23x and answered with the
    // family's rules.
    if (m_allLoaded && m_specs.contains(ai))
        return ai;
    QString stored = ai;
    stripLotOrDecimalNumber(stored);
    return stored;
}

void clsUccAIDB::showPendingError() const
{
    if (m_session && !m_session->peekErrorMessage().isEmpty())
        modCaptionsCommon::showDataErrorText(m_session->readErrorMessage());
}

void clsUccAIDB::forgetReportedFailure() { unreadableReported() = false; }

// Fills m_cache with the record of the stored form, from memory once the records are loaded and
// otherwise by a query. On failure it returns false and the cache keeps its previous record, so
// callers must not read it then.
bool clsUccAIDB::updateAISpecCache(const QString& ai, bool showErrors) const
{
    if (!m_session || !m_session->isOpen() || !m_cache)
        return false;
    const QString stored = storedForm(ai);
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
    m_cache->setAI(stored);
    readRules(*m_cache, rows, rows.rows.first());
    return true;
}

UccAISpecPtr clsUccAIDB::getAISpec(const QString& ai) const
{
    if (!isLinked())
        return nullptr;
    // The cache is keyed by the stored form. Asking for 310y again is answered from it directly,
    // while 3102 never equals the cached 310y and goes through updateAISpecCache each time.
    if (m_cache->getAI() != ai && !updateAISpecCache(ai))
        return nullptr;
    // A copy, because the next look-up overwrites the cached record. The decimal position is not
    // tested here; isAIPresent does that.
    return std::make_shared<clsUccAISpec>(*m_cache);
}

bool clsUccAIDB::isAIPresent(const QString& ai) const
{
    if (ai.isEmpty())
        return false;
    // The record is found by the stored form, but the decimal position is tested on the AI as
    // given.
    const QString stored = storedForm(ai);
    if (m_allLoaded) {
        const auto found = m_specs.constFind(stored);
        return found != m_specs.constEnd() && decimalWithin(ai, found->getMaxDecimal());
    }
    const UccAISpecPtr spec = getAISpec(stored);
    return spec && decimalWithin(ai, spec->getMaxDecimal());
}

QVector<QPair<QString, QString>> clsUccAIDB::getAllAIs(const QString& select, int32_t& selected) const
{
    QVector<QPair<QString, QString>> out;
    selected = -1;
    if (!isLinked())
        return out;
    // Queried anew because m_specs is a hash and keeps no order. Unlike in loading, a failure here
    // is shown to the user and gives an empty list.
    ado::QueryResult rows;
    if (!m_session->executeNamedQuery(modUccAIQueries::statementFor(QStringLiteral("getDataForAllAI")), {}, rows)) {
        showPendingError();
        return out;
    }
    const qsizetype ai = columnIndex(rows, "AI");
    const qsizetype description = columnIndex(rows, "Description");
    for (const auto& r : rows.rows) {
        const QString code = r.value(ai).toString();
        // Compared with the stored form exactly, so select must be 310y, not 3102, to be found.
        if (code == select)
            selected = static_cast<int32_t>(out.size());
        out.append({code, r.value(description).toString()});
    }
    return out;
}
