// The help link: a click or Space opens the help (its viewer, or the
// missing-help message where none is installed), another key or button
// does not, and its design-time properties read back as written.
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/jHyperlink.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether help answered since the last call: a viewer shown (then closed)
// or a message.
bool helpAnswered()
{
    static size_t seen = 0;
    bool viewer = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmHelpViewer") && w->isVisible()) {
            viewer = true;
            w->close();
        }
    const size_t shown = modMessageBox::recorder().shown().size();
    const bool message = shown != seen;
    seen = shown;
    return viewer || message;
}

TEST(HelpLink, ClickAndSpaceAskForHelpOtherInputDoesNot)
{
    jHyperlink link;
    link.setContextId(255);
    link.show();
    helpAnswered();
    QTest::keyClick(&link, Qt::Key_A);
    EXPECT_FALSE(helpAnswered());
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(helpAnswered());
    QTest::keyClick(&link, Qt::Key_Space);
    EXPECT_TRUE(helpAnswered());
    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_FALSE(helpAnswered());

    QVariantMap bag;
    link.setToolTip(QStringLiteral("Numbers"));
    link.writeProperties(bag);
    jHyperlink read;
    read.readProperties(bag);
    EXPECT_EQ(read.getContextId(), 255);
    EXPECT_EQ(read.toolTip(), "Numbers");
}

} // namespace
