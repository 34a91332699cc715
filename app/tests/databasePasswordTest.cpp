// The password prompt the programs install for cardholder databases.
#include "app/frmDatabasePassword.h"
#include "shell/preferences/clsDataSourceAddress.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Checks that the password dialog builds its prompt from a data source address and hands back what
// was entered. The address gets a user and a connection string; the dialog picks the user,
// database and server out of them for the label. The dialogs are opened with show and not exec, so
// the test can type and click in them directly and then read result, password and remember.
TEST(DatabasePassword, TheDialogNamesTheUserAndDatabaseAndHidesThePassword)
{
    clsDataSourceAddress address;
    address.setUserID(QStringLiteral("badges"));
    address.setConnectionSettings(QStringLiteral("Driver=PostgreSQL;Server=db;Port=5433;Database=cards"));
    frmDatabasePassword dialog(address);
    dialog.show();
    // The user, the database and its server in words, not the settings.
    EXPECT_EQ(dialog.lblPrompt->text(),
              QStringLiteral("Enter the password of user badges for the database cards on the server db:5433:"));
    struct Case {
        const char* settings;
        const char* user;
        const char* prompt;
    };
    // The cases cover what the settings may lack. With an empty user, the User ID of the settings
    // is named; Host serves like Server, and the port follows after a colon. A file path or a DSN
    // stands as the database with no server part, and with a driver alone the sentence ends after
    // the user.
    const Case cases[] = {
        {"Provider=PostgreSQL;Host=10.0.0.7;Port=5432;Database=company;User ID=desk", "",
         "Enter the password of user desk for the database company on the server 10.0.0.7:5432:"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/srv/cards.mdb", "Admin",
         "Enter the password of user Admin for the database /srv/cards.mdb:"},
        {"DSN=Badges", "clerk", "Enter the password of user clerk for the database Badges:"},
        {"Driver={Some Driver}", "clerk", "Enter the password of user clerk:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        clsDataSourceAddress other;
        other.setUserID(QString::fromUtf8(c.user));
        other.setConnectionSettings(QString::fromUtf8(c.settings));
        // The temporary dialog lives until the end of this statement, long enough for its label to
        // be read.
        EXPECT_EQ(frmDatabasePassword(other).lblPrompt->text(), QString::fromUtf8(c.prompt));
    }
    EXPECT_EQ(dialog.txtPassword->echoMode(), QLineEdit::Password);

    QTest::keyClicks(dialog.txtPassword, QStringLiteral("s3cret"));
    QTest::mouseClick(dialog.chkRemember, Qt::LeftButton);
    QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.password(), QStringLiteral("s3cret"));
    EXPECT_TRUE(dialog.remember());

    frmDatabasePassword cancelled(address);
    cancelled.show();
    QTest::keyClicks(cancelled.txtPassword, QStringLiteral("x"));
    QTest::mouseClick(cancelled.buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // The box was not ticked in this dialog, so remember also shows that it starts out cleared.
    EXPECT_FALSE(cancelled.remember());
}
