// What every launch guarantees: a failure inside it is reported under the
// launcher's name and the caller gets the neutral result; a launcher
// without what its dialog needs returns at once, showing nothing.
#include "dialogs/launcher/modDialogs.h"
#include "document/clsDocument.h"
#include "shell/tests/shellTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

class LaunchProtocol : public FreshAppData {};

TEST_F(LaunchProtocol, AFailureIsReportedUnderTheLaunchersNameAndGivesTheNeutralResult)
{
    const std::optional<int32_t> result = modDialogs::launch("modDialogs.showTestDialog", std::optional<int32_t>(),
                                                             []() -> std::optional<int32_t> {
                                                                 throw std::runtime_error("the form did not load");
                                                             });
    EXPECT_FALSE(result.has_value());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("modDialogs.showTestDialog")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_EQ(modDialogs::launch("modDialogs.showTestDialog", 7, [] { return 42; }), 42);
}

TEST_F(LaunchProtocol, WithoutADocumentTheDataLaunchersShowNothing)
{
    bool changed = true;
    EXPECT_TRUE(modDialogs::showInsertDBFieldDialog(nullptr, false, true, changed, nullptr).isEmpty());
    EXPECT_FALSE(changed);
    EXPECT_FALSE(modDialogs::showDatabaseSourceDialog(nullptr, nullptr));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
