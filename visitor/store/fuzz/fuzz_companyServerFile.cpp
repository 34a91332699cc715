// Feeds arbitrary bytes, as the file a desk opens to reach a company
// database on a PostgreSQL server, to its reader. Beyond the sanitizers it
// checks that a file read names a host, database and user and a port in
// range; that the connection string made from it gives back each value as
// it stands and carries no password, whatever the values hold; and that the
// file written from what was read reads back to the same server.
#include "platform/ado/adoConnectionString.h"
#include "visitor/store/modCompanyServerFile.h"
#include "testsupport/fuzzSupport.h"

#include <QFile>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratchPath(QStringLiteral("company.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    modCompanyServerFile::CompanyServer server;
    QString error;
    if (!modCompanyServerFile::read(path, server, &error)) {
        check(!error.isEmpty());
        return 0;
    }
    check(!server.host.isEmpty() && !server.database.isEmpty() && !server.user.isEmpty());
    check(server.port >= 1 && server.port <= 65535);

    ado::ConnectionString cs;
    check(ado::ConnectionString::parse(modCompanyServerFile::connectionString(server), cs));
    check(cs.value(QStringLiteral("Host")) == server.host);
    check(cs.value(QStringLiteral("Database")) == server.database);
    check(cs.value(QStringLiteral("User ID")) == server.user);
    check(cs.value(QStringLiteral("Port")) == QString::number(server.port));
    check(!cs.contains(QStringLiteral("Password")) && !cs.contains(QStringLiteral("PWD")));

    const QString again = scratchPath(QStringLiteral("again.ini"));
    QFile::remove(again);
    check(modCompanyServerFile::write(again, server, &error));
    modCompanyServerFile::CompanyServer back;
    check(modCompanyServerFile::read(again, back, &error));
    check(back.host == server.host && back.port == server.port && back.database == server.database
          && back.user == server.user);
    return 0;
}
