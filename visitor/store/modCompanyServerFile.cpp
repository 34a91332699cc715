#include "visitor/store/modCompanyServerFile.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/preferences/clsDataSourceAddress.h"
#include "texts/modL10.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>

namespace modCompanyServerFile {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

const QString kGroup = QStringLiteral("Company");

// The most a server file is read to: a few lines name the server.
constexpr int64_t kMaxFileBytes = 1024 * 1024;

// The address the password is kept under: the company database (type -1)
// on that server as that user.
clsDataSourceAddress addressOf(const CompanyServer& server)
{
    clsDataSourceAddress address;
    address.setDBType(-1);
    address.setConnectionSettings(connectionString(server));
    address.setUserID(server.user);
    return address;
}

} // namespace

bool read(const QString& path, CompanyServer& out, QString* error)
{
    if (!QFile::exists(path))
        return fail(error, modL10::getLocalizedString(QStringLiteral("The file \"{%s}\" does not exist."), {path}));
    // The file names four values: it is read whole within a small limit,
    // and what was read is what the settings reader parses (from a copy of
    // its own), so a file grown or swapped meanwhile is never read further.
    QByteArray bytes;
    const modRegularFile::Status status = modRegularFile::read(path, kMaxFileBytes, bytes);
    if (status != modRegularFile::Status::Opened)
        return fail(error, modRegularFile::message(status, path, kMaxFileBytes));
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/company-server-XXXXXX.ini"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return fail(error, modL10::getLocalizedString(QStringLiteral("The file \"{%s}\" cannot be read."), {path}));
    QSettings file(copy.fileName(), QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return fail(error, modL10::getLocalizedString(QStringLiteral("The file \"{%s}\" cannot be read."), {path}));
    file.beginGroup(kGroup);
    for (const QString& key : file.allKeys())
        if (key.contains(QStringLiteral("password"), Qt::CaseInsensitive) || key.compare(QStringLiteral("pwd"), Qt::CaseInsensitive) == 0)
            return fail(error, modL10::getLocalizedString(
                                   QStringLiteral("The file \"{%s}\" holds a password. Remove it: the password is asked "
                                                  "when the company is opened."),
                                   {path}));
    CompanyServer server;
    server.host = file.value(QStringLiteral("Host")).toString().trimmed();
    server.database = file.value(QStringLiteral("Database")).toString().trimmed();
    server.user = file.value(QStringLiteral("User")).toString().trimmed();
    // A line break or NUL in a name would not read back as it was written
    // (and names no real server, database or user).
    for (const QString* name : {&server.host, &server.database, &server.user})
        if (std::any_of(name->cbegin(), name->cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            return fail(error, modL10::getLocalizedString(
                                   QStringLiteral("The file \"{%s}\" names its server, database or user with a control "
                                                  "character (a line break, a tab or a NUL)."),
                                   {path}));
    bool portOk = true;
    if (file.contains(QStringLiteral("Port")))
        server.port = file.value(QStringLiteral("Port")).toString().trimmed().toInt(&portOk);
    if (server.host.isEmpty() || server.database.isEmpty() || server.user.isEmpty() || !portOk || server.port < 1
        || server.port > 65535)
        return fail(error, modL10::getLocalizedString(
                               QStringLiteral("The file \"{%s}\" must name the server's host, port, database and user."),
                               {path}));
    out = server;
    return true;
}

bool write(const QString& path, const CompanyServer& server, QString* error)
{
    const QString unwritten = modL10::getLocalizedString(QStringLiteral("The file \"{%s}\" cannot be written."), {path});
    // The settings are made in an empty file of their own and then replace
    // the file whole: a file there before (of any content, which the
    // settings writer would read first and report as malformed) is never
    // merged with them, and one that cannot be replaced stays as it was.
    QByteArray bytes;
    {
        QTemporaryFile made(QDir::tempPath() + QStringLiteral("/company-server-XXXXXX.ini"));
        if (!made.open())
            return fail(error, unwritten);
        QSettings file(made.fileName(), QSettings::IniFormat);
        file.beginGroup(kGroup);
        file.setValue(QStringLiteral("Host"), server.host);
        file.setValue(QStringLiteral("Port"), server.port);
        file.setValue(QStringLiteral("Database"), server.database);
        file.setValue(QStringLiteral("User"), server.user);
        file.endGroup();
        file.sync();
        if (file.status() != QSettings::NoError)
            return fail(error, unwritten);
        QFile back(made.fileName());
        if (!back.open(QIODevice::ReadOnly))
            return fail(error, unwritten);
        bytes = back.readAll();
    }
    // A link at the path is replaced by the file, never written through.
    if (bytes.isEmpty() || !modBasicFileOperations::writeBytesToFile(path, bytes))
        return fail(error, unwritten);
    return true;
}

QString connectionString(const CompanyServer& server)
{
    ado::ConnectionString cs;
    cs.set(QStringLiteral("Provider"), QStringLiteral("PostgreSQL"));
    cs.set(QStringLiteral("Host"), server.host);
    cs.set(QStringLiteral("Port"), QString::number(server.port));
    cs.set(QStringLiteral("Database"), server.database);
    cs.set(QStringLiteral("User ID"), server.user);
    return cs.toString();
}

DBSessionPtr openSession(const QString& path, QString* error)
{
    CompanyServer server;
    if (!read(path, server, error))
        return nullptr;
    return openSession(server, error);
}

DBSessionPtr openSession(const CompanyServer& server, QString* error)
{
    clsDataSourceAddress address = addressOf(server);
    if (!modDatabaseSecrets::providePasswordForConnecting(address)) {
        fail(error, modL10::getLocalizedString(QStringLiteral("No password was given for the company database.")));
        return nullptr;
    }
    auto session = std::make_shared<clsDBSession>();
    session->setConnectionString(connectionString(server), address.getUserPassword());
    if (!session->synchronize()) {
        fail(error, session->readErrorMessage());
        modDatabaseSecrets::forgetPassword(address);
        return nullptr;
    }
    return session;
}

} // namespace modCompanyServerFile
