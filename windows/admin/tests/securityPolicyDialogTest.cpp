// The Security Policy dialog as a user closes it: Ok writes what the panel
// shows into the policy handed in and returns it; Cancel, Escape and the
// close box leave that policy as it was and return the copy taken when it
// was handed in.
#include "dialogs/preferences/jSecurityPolicy.h"
#include "windows/admin/frmSecurityPolicy.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The tests pass 40, which differs from the default of 10 checked at the end, so a panel showing
// 40 must have read it from the policy.
SecurityPolicyPtr policyWithOpacity(int32_t opacity)
{
    auto policy = std::make_shared<clsSecurityPolicy>();
    policy->setServerMarkOpacity(opacity);
    return policy;
}

} // namespace

TEST(SecurityPolicyDialog, OkWritesThePanelIntoThePolicyAndEveryOtherWayOutLeavesIt)
{
    {
        frmSecurityPolicy dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Security Policy"));
        // Before any button is pressed the exit status already reads as not confirmed.
        EXPECT_FALSE(dialog.getExitStatus());
        SecurityPolicyPtr policy = policyWithOpacity(40);
        dialog.setSecurityPolicy(policy);
        dialog.show();
        EXPECT_EQ(dialog.jSecurityPolicy1->jSpinText_ServerMarkOpacity->value(), 40);
        dialog.jSecurityPolicy1->jSpinText_ServerMarkOpacity->setValue(70);
        // One click must turn the box on: the policy is expected to hold true after Ok.
        dialog.jSecurityPolicy1->chkOverlayServerMark->click();
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        EXPECT_TRUE(dialog.getExitStatus());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(policy->getServerMarkOpacity(), 70);
        EXPECT_TRUE(policy->getOverlayServerMark());
        // Compares pointers: after Ok the caller gets back the very object it handed in, not an
        // equal copy.
        EXPECT_EQ(dialog.getSecurityPolicy(), policy);
    }

    // Each way out gets a new dialog and policy below, so no state carries over from one to the
    // next.
    const std::function<void(frmSecurityPolicy&)> ways[] = {
        [](frmSecurityPolicy& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); },
        [](frmSecurityPolicy& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmSecurityPolicy& d) { d.close(); },
    };
    int way = 0;
    for (const auto& leave : ways) {
        // The number in a failure message is the position in the list: 0 for Cancel, 1 for Escape,
        // 2 for the close.
        SCOPED_TRACE(way++);
        frmSecurityPolicy dialog;
        SecurityPolicyPtr policy = policyWithOpacity(40);
        dialog.setSecurityPolicy(policy);
        dialog.show();
        dialog.jSecurityPolicy1->jSpinText_ServerMarkOpacity->setValue(70);
        dialog.jSecurityPolicy1->chkSignWithServerKey->click();
        leave(dialog);
        EXPECT_FALSE(dialog.getExitStatus());
        EXPECT_FALSE(dialog.isVisible());
        // The panel showed 70 and a changed box when it was left; neither may reach the policy.
        EXPECT_EQ(policy->getServerMarkOpacity(), 40);
        EXPECT_FALSE(policy->getSignWithServerKey());
        const SecurityPolicyPtr result = dialog.getSecurityPolicy();
        ASSERT_TRUE(result);
        EXPECT_NE(result, policy) << "the copy taken when it was handed in";
        EXPECT_EQ(result->getServerMarkOpacity(), 40);
    }

    // No policy given: a new default one, which the caller then holds.
    frmSecurityPolicy dialog;
    SecurityPolicyPtr none;
    // The pointer is passed by reference, so the dialog can fill the caller's empty one.
    dialog.setSecurityPolicy(none);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getServerMarkOpacity(), 10);
    EXPECT_FALSE(none->getSignWithServerKey());
    EXPECT_EQ(dialog.cmdOk->text(), QStringLiteral("Ok"));
    // As the default button, Ok is also pressed by Enter.
    EXPECT_TRUE(dialog.cmdOk->isDefault());
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.cmdHelp->text(), QStringLiteral("Help"));
    EXPECT_EQ(dialog.cmdOk->parentWidget(), static_cast<QWidget*>(dialog.fraCommands));
}
