// A desk a test started ends with the test, whatever it left showing or
// about to show: the next test meets none of its windows.
#include "app/tests/halvernTestSupport.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"

namespace {

class TestEnd : public HalvernProgram {};

// The desk of a workstation whose accounts are not set up opens its welcome
// dialog and then the invitation to set up accounts over its window, each
// without waiting, once it has shown. A test ending before they came (or
// with one of them unanswered) ends with them gone: no modal window of its
// desk is left to take the next test's answers.
TEST_F(TestEnd, TheDesksFirstDialogsGoWithTheTestThatStartedIt)
{
    const auto leftOver = [] {
        QStringList names;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmAuthorizationSetupInvitation*>(top) || qobject_cast<frmHalvernWizard*>(top))
                names << QString::fromLatin1(top->metaObject()->className());
        return names.join(QLatin1Char(' ')).toStdString();
    };
    // Ended before the welcome came, with the welcome showing, with the
    // invitation showing; each a few times, as the windows close in no
    // fixed order.
    enum Left { Nothing, Welcome, Invitation };
    for (int round = 0; round < 30; ++round) {
        const Left left = static_cast<Left>(round % 3);
        SCOPED_TRACE(int(left));
        ASSERT_TRUE(start());
        if (left != Nothing) {
            WAIT_FOR_TRUE(qobject_cast<frmHalvernWizard*>(QApplication::activeModalWidget()));
        }
        if (left == Invitation) {
            QTest::mouseClick(qobject_cast<frmHalvernWizard*>(QApplication::activeModalWidget())->cmdContinue,
                              Qt::LeftButton);
            WAIT_FOR_TRUE(qobject_cast<frmAuthorizationSetupInvitation*>(QApplication::activeModalWidget()));
        }
        TearDown();
        SetUp();
        EXPECT_EQ(leftOver(), "");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
