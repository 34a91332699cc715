// Texts about a failed connection reach the user only without the
// password, and a connection is tried off the window.
#include "data/sources/clsZDOAddress.h"
#include "records/source/modConnectProbe.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Compares whole texts, so it fails when a credential is left in and also when harmless text
// around it is lost.
TEST(ConnectProbe, ScrubsEveryFormOfThePasswordOutOfAText)
{
    struct Case {
        const char* name;
        QString text;
        QStringList secrets;
        QString expected;
    };
    // The first four cases give no secrets, so the key pattern alone must find the value. The
    // fifth has no pair, so only the given secret can be masked. The last passes a null secret,
    // which must leave the text as it is.
    const Case cases[] = {
        {"ODBC pair", QStringLiteral("[unixODBC] DSN=pay;UID=ann;PWD=s3cr3t failed"), {},
         QStringLiteral("[unixODBC] DSN=pay;UID=ann;PWD=**** failed")},
        {"braced value holding ; and }}", QStringLiteral("Driver={x};PWD={a;b}}c};Server=h"), {},
         QStringLiteral("Driver={x};PWD=****;Server=h")},
        {"OLE DB quoted value", QStringLiteral("Password=\"p \"\"q\"\"\";User ID=u"), {},
         QStringLiteral("Password=****;User ID=u")},
        {"key in any case, blanks around =", QStringLiteral("pwd = abc; password=def"), {},
         QStringLiteral("pwd = ****; password=****")},
        {"secret quoted by the driver", QStringLiteral("login failed for 'ann' with 'Tr0ub4dor'"),
         {QStringLiteral("Tr0ub4dor")}, QStringLiteral("login failed for 'ann' with '****'")},
        {"no credentials", QStringLiteral("Could not find file '/tmp/x.db'."), {QString()},
         QStringLiteral("Could not find file '/tmp/x.db'.")},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as all of them share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modConnectProbe::scrubCredentials(c.text, c.secrets), c.expected);
    }
}

// Runs the real worker and event loop twice, once to a success and once to a failure, with nobody
// pressing Cancel.
TEST(ConnectProbe, ReachesASourceOnAWorkerAndReportsAFailureWithoutThePassword)
{
    QTemporaryDir dir;
    clsZDOAddress address;
    address.setDBType(10);
    // new.db does not exist yet; Create=true lets the open succeed by making it inside the
    // temporary folder, which goes away with the test.
    address.setConnectionSettings(QStringLiteral("Data Source=") + dir.filePath(QStringLiteral("new.db"))
                                  + QStringLiteral(";Create=true"));
    EXPECT_TRUE(modConnectProbe::needsProbe(address));
    const modConnectProbe::Result ok = modConnectProbe::probe(address, QString(), nullptr);
    EXPECT_TRUE(ok.reached);
    EXPECT_FALSE(ok.cancelled);

    // A missing file named after the password: its echo is masked.
    address.setConnectionSettings(QStringLiteral("Data Source=") + dir.filePath(QStringLiteral("Zq9pass.db")));
    const modConnectProbe::Result failed = modConnectProbe::probe(address, QStringLiteral("Zq9pass"), nullptr);
    EXPECT_FALSE(failed.reached);
    // Checked before the password: an empty error would pass the next line without showing that
    // anything was masked.
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_FALSE(failed.error.contains(QStringLiteral("Zq9pass"))) << failed.error.toStdString();

    // Only the kind changes and the connection settings stay, so the answer must come from the
    // kind.
    address.setDBType(1);
    EXPECT_FALSE(modConnectProbe::needsProbe(address));
}

} // namespace
