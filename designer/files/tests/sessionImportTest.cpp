// A data session taken from another design document: read from the file
// named, or from the one the user picks in the Open dialog.
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "designer/files/modSessionImport.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/filedialogs/tests/fileDialogDriver.h"
#include "testsupport/fakeShellServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves a document whose data session points at a small database, then takes the session back out
// of the file, once by path and once through the Open dialog. The written forms of both sessions
// are compared, and the imported one also has to connect and read the rows. This prompt stands in
// for the user: it approves a new source and gives no password. Set-up installs the services and
// registers the data classes before it makes the session and the document.
struct AllowingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

class SessionImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        surfaceTest::installServices();
        modDataRegistration::registerClasses();
        modServices::Service<infZDOConnectPrompt>::install(std::make_shared<AllowingPrompt>());
        modMessageBox::recorder().clear();
        const QString db = dir.filePath(QStringLiteral("p.db"));
        auto c = std::make_shared<ado::Connection>();
        // Create=True makes the database file, which does not exist yet in the fresh folder.
        ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(db)));
        for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)",
                                "INSERT INTO People VALUES (1, 'Ana'), (2, 'Bo')"})
            ASSERT_TRUE(ado::Command(c, QString::fromLatin1(sql)).execute()) << sql;
        session = std::make_shared<clsZDOSession>();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(db);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        clsDocument document;
        // The fixture keeps the session as well, so the tests can compare with it after this
        // document is gone.
        document.setZDOSession(session);
        file = dir.filePath(QStringLiteral("badge.kvq"));
        ASSERT_TRUE(modDocumentFile::saveDocument(document, file));
    }
    // The prompt is installed program-wide, so it is taken out again before other tests run.
    void TearDown() override { modServices::Service<infZDOConnectPrompt>::uninstall(); }

    QTemporaryDir dir;
    std::shared_ptr<clsZDOSession> session;
    QString file;
};

TEST_F(SessionImport, TheSessionOfAnotherDocumentReadsAndConnects)
{
    const auto imported = modSessionImport::XtractZDOSessionFromFile(file);
    ASSERT_NE(imported, nullptr);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // The import builds a session object of its own, so the written texts are compared and not the
    // pointers.
    EXPECT_EQ(imported->writeObject(), session->writeObject());
    EXPECT_TRUE(imported->isStoredOrigin());
    ASSERT_TRUE(imported->synchronize(true)) << imported->peekErrorMessage().toStdString();
    // The two rows inserted in SetUp, read through the imported session.
    EXPECT_EQ(imported->getRecordset()->getRecordCount(), 2);

    // Cleared so that the message expected below can only come from the missing file.
    modMessageBox::recorder().clear();
    EXPECT_EQ(modSessionImport::XtractZDOSessionFromFile(dir.filePath(QStringLiteral("gone.kvq"))), nullptr);
    EXPECT_FALSE(modMessageBox::recorder().shown().empty());
}

TEST_F(SessionImport, TheUserPicksTheDocumentInTheOpenDialog)
{
    QString title;
    // Queued first, because the import call blocks while its dialog is open; the title is caught
    // on the way.
    typeNameInNextFileDialog(QStringLiteral("badge.kvq"), &title);
    // The dialog opens in the workstation's working folder.
    testfakes::shellHost().workingDirectory = dir.path();
    const auto imported = modSessionImport::importZDOSessionFromAnotherFile(nullptr);
    EXPECT_EQ(title, QStringLiteral("Import Database Settings From..."));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->writeObject(), session->writeObject());

    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(modSessionImport::importZDOSessionFromAnotherFile(nullptr), nullptr);
    // Covers both imports, since the recorder was last cleared in SetUp: neither a good pick nor a
    // cancel may show a message.
    for (const auto& shown : modMessageBox::recorder().shown())
        ADD_FAILURE() << shown.text.toStdString();
    // Puts fresh fakes back, as the working folder set above is deleted with the fixture.
    testfakes::installShellFakes();
}

} // namespace
