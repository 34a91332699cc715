// The data-source control's own dialogs: the database options, the ODBC
// data-source administrator and the connection-string editor.
#include "data/session/clsZDOOptions.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "data/tests/odbcEnvironment.h"
#include "records/source/frmZDODSNAdmin.h"
#include "records/source/frmZDODataLink.h"
#include "records/source/frmZDOOptions.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/jDBOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using dataTests::kSqliteOdbcDriver;
using dataTests::odbcEnvironment;

// Two options are changed through the dialog, while the timeout of 90, the exclusive lock and the
// cache size of 50 must still be there after OK. The whole options object is assigned back to the
// session, so a dialog that started from fresh defaults instead of the session's values would fail
// here.
TEST(DatabaseOptions, OkKeepsWhatTheDialogDoesNotShow)
{
    clsZDOOptions session;
    session.getCommandOptions()->setCommandTimeout(90);
    session.getConnectionOptions()->setExclusiveLock(true);
    session.getRecordsetOptions()->setCacheSize(50);
    session.getRecordsetOptions()->setImageFormat(0);

    frmZDOOptions dialog;
    dialog.initializeZDOOptions(&session, 1);
    ASSERT_EQ(dialog.jDBOptions1->cboImageFormat->count(), 3);
    EXPECT_EQ(dialog.jDBOptions1->cboImageFormat->currentData().toInt(), 0);
    dialog.jDBOptions1->chkReadOnly->setChecked(true);
    // The entry is looked up by its item data, not by its caption or position, so the test holds
    // if the list is reordered or translated.
    dialog.jDBOptions1->cboImageFormat->setCurrentIndex(dialog.jDBOptions1->cboImageFormat->findData(2));
    dialog.cmdOK_Click();
    ASSERT_TRUE(dialog.getExitStatus());
    session.assignObject(dialog.getZDOOptions().get());
    EXPECT_TRUE(session.getConnectionOptions()->getIsReadOnly());
    EXPECT_EQ(session.getRecordsetOptions()->getImageFormat(), 2);
    EXPECT_EQ(session.getCommandOptions()->getCommandTimeout(), 90);
    EXPECT_TRUE(session.getConnectionOptions()->getExclusiveLock());
    EXPECT_EQ(session.getRecordsetOptions()->getCacheSize(), 50);

    // The same dialog opened with 3 instead of 1 must hide the image format list. isVisibleTo asks
    // whether the list would show if the dialog did, so the test needs no window on screen.
    frmZDOOptions text;
    text.initializeZDOOptions(&session, 3);
    EXPECT_FALSE(text.jDBOptions1->cboImageFormat->isVisibleTo(&text));
    text.cmdCancel_Click();
    EXPECT_FALSE(text.getExitStatus());

    // The setter takes the pointer by reference and fills a null one with new options. The cache
    // size then reads 1, the default, and no longer the 50 set above.
    std::shared_ptr<clsZDORecordsetOptions> none;
    session.setRecordsetOptions(none);
    ASSERT_TRUE(none);
    EXPECT_EQ(session.getRecordsetOptions()->getCacheSize(), 1);
    // The session must keep its own copy: read-only is switched on in the caller's object after
    // the call, and the session must still answer false.
    auto given = std::make_shared<clsZDOConnectionOptions>();
    session.setConnectionOptions(given);
    given->setIsReadOnly(true);
    EXPECT_FALSE(session.getConnectionOptions()->getIsReadOnly());
}

// The steps build on each other in one user odbc.ini: refused names first, then a source made by
// the form, a section written by hand, and one more source from the form.
TEST(OdbcDialogs, NewUserDataSourceAndConnectionStringEditor)
{
    if (!QFile::exists(kSqliteOdbcDriver))
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    ASSERT_TRUE(odbcEnvironment().ready);
    const QTemporaryDir& dir = odbcEnvironment().dir;

    frmZDODSNAdmin admin;
    // unixODBC loaded on first use: no reason shown, the buttons work.
    EXPECT_TRUE(admin.lblUnavailable->isHidden());
    EXPECT_TRUE(admin.cmdAdd->isEnabled());
    ASSERT_GE(admin.cboDriver->findText(QStringLiteral("SQLite3 Test")), 0);
    admin.cboDriver->setCurrentText(QStringLiteral("SQLite3 Test"));
    // A name unixODBC cannot keep is refused with a word to the user.
    for (const QString& refused : {QStringLiteral("Bad]Name"), QStringLiteral("Visitors_of_the_North_Building_Desk")}) {
        // Cleared on each round, so that the count of one message below belongs to this click
        // alone.
        modMessageBox::recorder().clear();
        admin.txtName->setText(refused);
        admin.cmdAdd_Click();
        EXPECT_FALSE(admin.getChanged());
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(refused));
        // Both refusals must state the limit of 32 characters. The second name breaks it with 35,
        // while the first has only 8 and is refused for its bracket, which would end a section
        // heading in the ini file.
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("32")));
    }
    modMessageBox::recorder().clear();
    admin.txtName->setText(QStringLiteral("FrontDesk"));
    admin.txtDatabase->setText(dir.filePath(QStringLiteral("desk.db")));
    admin.cmdAdd_Click();
    EXPECT_TRUE(admin.getChanged());
    EXPECT_TRUE(modZDODBTypeOleODBC::getODBCDataSources(1).contains(QStringLiteral("FrontDesk")));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // A name longer than 32 characters, written into odbc.ini by hand, is
    // listed whole, and so are the names after it.
    const QString longName = QStringLiteral("Visitors_of_the_North_Building_Main_Desk");
    {
        // The inner block closes the file, and so flushes the new section, before the form and the
        // listing read it again.
        QFile userIni(QString::fromLocal8Bit(qgetenv("ODBCINI")));
        ASSERT_TRUE(userIni.open(QIODevice::Append));
        userIni.write(QStringLiteral("\n[%1]\nDriver=SQLite3 Test\n").arg(longName).toUtf8());
    }
    // Adding one more source makes the form work on a file that already holds the 40-character
    // name, which must survive this and must not hide Zeta.
    admin.txtName->setText(QStringLiteral("Zeta"));
    admin.cmdAdd_Click();
    const QStringList listed = modZDODBTypeOleODBC::getODBCDataSources(1);
    EXPECT_TRUE(listed.contains(longName)) << listed.join(u',').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Zeta"))) << listed.join(u',').toStdString();

    frmZDODataLink link;
    link.setConnectionString(QStringLiteral("DSN=FrontDesk;UID=ana;PWD=s3cret"));
    // Three pairs go in but the grid holds two rows, because the password is taken out into its
    // own masked field.
    EXPECT_EQ(link.grdPairs->rowCount(), 2);
    EXPECT_EQ(link.txtPassword->text(), QStringLiteral("s3cret"));
    EXPECT_EQ(link.txtPassword->echoMode(), QLineEdit::Password);
    link.txtPassword->setText(QStringLiteral("S3CRET"));
    // The password comes back at the end under the key Password, even though it was read from PWD.
    EXPECT_EQ(link.getConnectionString(), QStringLiteral("DSN=FrontDesk;UID=ana;Password=S3CRET"));
    // Passwords that differ only in letter case must make two connection strings different.
    EXPECT_FALSE(modZDODBTypeOleODBC::isSameConnectionString(link.getConnectionString(),
                                                            QStringLiteral("DSN=FrontDesk;UID=ana;PWD=s3cret")));
}
