#include "data/sources/modZDOSourceOpen.h"

#include "core/files/modRegularFile.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modOdbcLibrary.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/databases/modDatabaseErrors.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGFile.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <functional>

namespace modZDOSourceOpen {

namespace {

namespace key = modZDOTexts::key;

QList<QPair<QString, QString>>& rules()
{
    static QList<QPair<QString, QString>> r;
    return r;
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QByteArray head(const QString& path, int n)
{
    QFile f;
    if (modRegularFile::open(f, path) != modRegularFile::Status::Opened)
        return QByteArray();
    return f.read(n);
}

// Per thread: a connection may be tried on a worker while the window's
// thread opens another.
OpenMode& currentMode()
{
    static thread_local OpenMode m;
    return m;
}

// The SQLSTATE of the last refusal openString met on this thread.
QString& lastRefusal()
{
    static thread_local QString state;
    return state;
}

// Qt's ODBC driver gives no SQLSTATE: a data source name that the driver
// manager does not list is the refusal it tells as "IM002" (data source
// not found).
QString dataSourceState(const QString& connectionString)
{
    ado::ConnectionString cs;
    if (!ado::ConnectionString::parse(connectionString, cs, nullptr) || cs.contains(QStringLiteral("Driver")))
        return QString();
    const QString name = cs.value({"DSN"});
    // Without the driver manager no list tells of a name not configured.
    if (name.isEmpty() || !modOdbcLibrary::driverManager()
        || modZDODBTypeOleODBC::getODBCDataSources(0).contains(name, Qt::CaseInsensitive))
        return QString();
    return QStringLiteral("IM002");
}

std::shared_ptr<ado::Connection> openString(const QString& connectionString, const QString& password, QString* error)
{
    QString text = connectionString;
    const OpenMode& mode = currentMode();
    if (mode.readOnly || !mode.userId.isEmpty()) {
        ado::ConnectionString cs;
        QString why;
        if (!ado::ConnectionString::parse(connectionString, cs, &why)) {
            fail(error, why);
            return nullptr;
        }
        if (mode.readOnly) {
            cs.remove({"Mode", "Read Only", "ReadOnly"});
            cs.set(QStringLiteral("Mode"), QStringLiteral("Read"));
        }
        if (!mode.userId.isEmpty() && !cs.contains(QStringLiteral("User ID")) && !cs.contains(QStringLiteral("UID")))
            cs.set(QStringLiteral("User ID"), mode.userId);
        text = cs.toString();
    }
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(text, password)) {
        modDatabaseErrors::OpenFailure why = modDatabaseErrors::openFailure(*c, text);
        // A refusal of the server, and a server that does not answer, are
        // told in the user's language before the client library's words.
        lastRefusal() = c->lastErrorState();
        if (c->driver() == ado::Driver::ODBC && why.kind != modDatabaseErrors::Kind::Refused) {
            lastRefusal() = dataSourceState(text);
            if (const QString refused = modDatabaseErrors::describeRefusal(lastRefusal(), text, why.text); !refused.isEmpty())
                why = {refused, modDatabaseErrors::Kind::Refused};
        }
        if (why.kind == modDatabaseErrors::Kind::Refused)
            fail(error, why.text);
        else if (why.kind == modDatabaseErrors::Kind::Unreachable)
            fail(error, modCatalogue::text(key::sourceServerUnreachable, {modDatabaseErrors::serverOf(text), why.text.trimmed()}));
        else
            fail(error, why.text);
        return nullptr;
    }
    // SQLite reads a file only at its first statement, so a file that is
    // no database would open and fail at its first use. Its header tells
    // at once, without waiting for a lock another program holds; an empty
    // file is a new, empty database.
    if (c->driver() == ado::Driver::SQLite) {
        ado::ConnectionString cs;
        ado::ConnectionString::parse(text, cs, nullptr);
        const QString file = cs.value({"Data Source", "Database"});
        if (file != QLatin1String(":memory:") && file != QLatin1String(":temporary:") && QFileInfo(file).size() > 0 && !isSQLiteFile(file)) {
            fail(error, modCatalogue::text(key::fileIsNotADatabase, {file}));
            return nullptr;
        }
    }
    return c;
}

std::shared_ptr<ado::Connection> openFile(const QString& path, const QString& password, QString* error)
{
    ado::ConnectionString cs;
    cs.set(QStringLiteral("Data Source"), path);
    return openString(cs.toString(), password, error);
}

// The copy of a file source is ours to fill, whatever the mode. It is a
// private temporary database, not one in memory: only its page cache is
// held, so a text file of millions of lines takes no more memory than a
// small one.
std::shared_ptr<ado::Connection> copyDatabase(QString* error)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=:temporary:"))) {
        fail(error, modDatabaseErrors::openFailure(*c).text);
        return nullptr;
    }
    return c;
}

// A data-link file: UTF-16 text whose line after "[oledb]" and its
// comment is the connection string.
QString readDataLink(const QString& path)
{
    // A data-link file is a line or two of text.
    QByteArray bytes;
    if (modRegularFile::read(path, 1024 * 1024, bytes) != modRegularFile::Status::Opened)
        return QString();
    const QString text = bytes.startsWith("\xFF\xFE") ? QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2))
                                                      : QString::fromUtf8(bytes);
    for (const QString& line : text.split(u'\n')) {
        const QString l = line.trimmed();
        if (!l.isEmpty() && !l.startsWith(u'[') && !l.startsWith(u';'))
            return l;
    }
    return QString();
}

OpenedSource importInto(const std::function<bool(const QString&, ado::Connection&, QString*)>& reader,
                        const QString& path, QString* error)
{
    const modRegularFile::Status status = modRegularFile::check(path);
    if (status != modRegularFile::Status::Opened) {
        fail(error, status == modRegularFile::Status::NotRegular ? modRegularFile::message(status, path)
                                                                 : modMSGFile::getMessageInvalidFilePath(path));
        return {};
    }
    auto c = copyDatabase(error);
    if (!c)
        return {};
    if (!reader(path, *c, error))
        return {};
    return {c, true};
}

} // namespace

void setPathMappings(const QList<QPair<QString, QString>>& r)
{
    rules() = r;
    std::sort(rules().begin(), rules().end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

QString mapPath(const QString& storedPath)
{
    QString p = storedPath.trimmed();
    for (const auto& rule : rules()) {
        if (!rule.first.isEmpty() && p.startsWith(rule.first, Qt::CaseInsensitive)) {
            QString rest = p.mid(rule.first.size());
            rest.replace(u'\\', u'/');
            QString base = rule.second;
            if (!base.endsWith(u'/') && !rest.startsWith(u'/') && !rest.isEmpty())
                base += u'/';
            return base + rest;
        }
    }
    if (p.size() >= 2 && p[1] == u':')
        p.replace(u'\\', u'/');
    else if (p.startsWith(QLatin1String("\\\\")))
        p.replace(u'\\', u'/');
    return p;
}

bool isSQLiteFile(const QString& path) { return head(path, 16).startsWith("SQLite format 3"); }
bool isJetFile(const QString& path) { return head(path, 20).mid(4).startsWith("Standard Jet DB") || head(path, 20).mid(4).startsWith("Standard ACE DB"); }

namespace {

OpenedSource openSource(const clsZDOAddress& address, const QString& password, QString* error,
                        const QString& companyFilePath, const QString& sampleDatabasePath, const OpenMode& mode)
{
    // The mode reaches the engine strings built below; single UI thread.
    struct ModeScope {
        explicit ModeScope(const OpenMode& m) { currentMode() = m; }
        ~ModeScope() { currentMode() = OpenMode(); }
    } scope(mode);
    const int32_t type = address.getDBType();
    const QString settings = address.getConnectionSettings();
    switch (type) {
    case -1:
    case 0:
    case 1: {
        const QString path = mapPath(type == -1 ? companyFilePath
                                     : type == 0 && !sampleDatabasePath.isEmpty() ? sampleDatabasePath
                                                                                  : settings);
        const modRegularFile::Status status = modRegularFile::check(path);
        if (status != modRegularFile::Status::Opened) {
            fail(error, status == modRegularFile::Status::NotRegular ? modRegularFile::message(status, path)
                                                                     : modMSGFile::getMessageInvalidFilePath(path));
            return {};
        }
        if (isJetFile(path))
            return importInto(&modZDOFileImport::importMdbFile, path, error);
        auto c = openFile(path, password, error);
        return c ? OpenedSource{c, false} : OpenedSource{};
    }
    case 2: return importInto(&modZDOFileImport::importXlsFile, mapPath(address.getFilePath()), error);
    case 3: {
        QString notice;
        const auto readText = [&notice](const QString& path, ado::Connection& target, QString* why) {
            return modZDOFileImport::importTextFileWithNotice(path, target, why, &notice);
        };
        OpenedSource opened = importInto(readText, mapPath(address.getFilePath()), error);
        if (opened.connection)
            opened.notice = notice;
        return opened;
    }
    case 4: return importInto(&modZDOFileImport::importDbfFile, mapPath(address.getFilePath()), error);
    case 5:
        if (address.getFileType() == 1)
            return importInto(&modZDOFileImport::importDbfFile, mapPath(address.getFilePath()), error);
        fail(error, modCatalogue::text(key::sourceKindNotAvailable, {address.getFilePath()}));
        return {};
    case 7: {
        ado::ConnectionString cs;
        cs.set(QStringLiteral("Provider"), QStringLiteral("ODBC"));
        cs.set(QStringLiteral("FILEDSN"), mapPath(settings));
        auto c = openString(cs.toString(), password, error);
        return c ? OpenedSource{c, false} : OpenedSource{};
    }
    case 8: {
        ado::ConnectionString cs;
        cs.set(QStringLiteral("Provider"), QStringLiteral("ODBC"));
        cs.set(QStringLiteral("DSN"), settings);
        auto c = openString(cs.toString(), password, error);
        return c ? OpenedSource{c, false} : OpenedSource{};
    }
    case 9: {
        const QString link = readDataLink(mapPath(settings));
        if (link.isEmpty()) {
            fail(error, modMSGFile::getMessageInvalidFilePath(settings));
            return {};
        }
        auto c = openString(link, password, error);
        return c ? OpenedSource{c, false} : OpenedSource{};
    }
    case 10: {
        auto c = openString(settings, password, error);
        return c ? OpenedSource{c, false} : OpenedSource{};
    }
    default: break;
    }
    fail(error, modCatalogue::text(key::sourceKindNotAvailable, {settings}));
    return {};
}

} // namespace

OpenedSource open(const clsZDOAddress& address, const QString& password, QString* error,
                  const QString& companyFilePath, const QString& sampleDatabasePath, const OpenMode& mode)
{
    lastRefusal().clear();
    OpenedSource opened = openSource(address, password, error, companyFilePath, sampleDatabasePath, mode);
    if (!opened.connection)
        opened.refusedState = lastRefusal();
    return opened;
}

} // namespace modZDOSourceOpen
