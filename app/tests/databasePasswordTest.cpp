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

TEST(DatabasePassword, TheDialogNamesTheUserAndDatabaseAndHidesThePassword)
{
    clsDataSourceAddress address;
    address.setUserID(QStringLiteral("badges"));
    address.setConnectionSettings(QStringLiteral("Driver=PostgreSQL;Server=db"));
    frmDatabasePassword dialog(address);
    dialog.show();
    EXPECT_TRUE(dialog.lblPrompt->text().contains(QStringLiteral("badges")));
    EXPECT_TRUE(dialog.lblPrompt->text().contains(QStringLiteral("Server=db")));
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
    EXPECT_FALSE(cancelled.remember());
}
