#include "testsupport/waitFor.h"
#include "graphics/modColor.h"
#include "texts/modServices.h"
#include "widgets/controls/infColorDialog.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jMessage.h"
#include "widgets/controls/modTwips.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The colour dialog as the composition root installs it, answering the
// next opening with a scripted choice; it records the colour it opened on.
class ScriptedColorDialog : public infColorDialog {
public:
    std::optional<int32_t> reply;
    int32_t openedOn = -1;
    std::optional<int32_t> chooseColor(QWidget*, int32_t color) override
    {
        openedOn = color;
        return reply;
    }
};

std::shared_ptr<ScriptedColorDialog> installColorDialog()
{
    auto dialog = std::make_shared<ScriptedColorDialog>();
    modServices::Service<infColorDialog>::install(dialog);
    return dialog;
}

} // namespace

TEST(ColorLabel, ClickChoosesCancelKeepsAndCodeRaisesNothing)
{
    modColor::initializeReservedColors();
    jColorLabel swatch;
    swatch.show();
    QSignalSpy changed(&swatch, &jColorLabel::colorChanged);

    // The dialog is handed the swatch's system colour (it opens such a one on
    // blue); Cancel keeps the swatch's colour.
    const auto dialog = installColorDialog();
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(dialog->openedOn, jColorLabel::kDefaultBackColor);
    EXPECT_EQ(swatch.getBackColor(), jColorLabel::kDefaultBackColor);
    EXPECT_EQ(changed.count(), 0);

    dialog->reply = 0x332211;
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.getBackColor(), 0x332211);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0x332211);

    // The same colour again raises nothing; neither does code.
    QTest::mouseClick(&swatch, Qt::LeftButton);
    swatch.setBackColor(0x00FF00);
    EXPECT_EQ(changed.count(), 1);

    swatch.resize(modTwips::toPixels(100), modTwips::toPixels(100));
    EXPECT_EQ(swatch.size(), QSize(modTwips::toPixels(240), modTwips::toPixels(240)));
    EXPECT_EQ(swatch.lblColor->size(), swatch.size());

    QVariantMap bag;
    swatch.setKvqFixedSingleBorder(true);
    swatch.writeProperties(bag);
    EXPECT_EQ(bag.value("kvqFixedSingleBorder").toInt(), 1);
    jColorLabel fresh;
    fresh.readProperties({});
    EXPECT_EQ(fresh.getBackColor(), jColorLabel::kDefaultBackColor);
    EXPECT_FALSE(fresh.getKvqFixedSingleBorder());
    fresh.readProperties(bag);
    EXPECT_EQ(fresh.getBackColor(), 0x00FF00);
    EXPECT_TRUE(fresh.getKvqFixedSingleBorder());
    EXPECT_FALSE(fresh.isPropertyChanged());
    modServices::Service<infColorDialog>::uninstall();
}

// A swatch of the colour it stands on still shows its edge: white on white
// is edged, and the colour fills the inside.
TEST(ColorLabel, ASwatchOfItsBackgroundsColourShowsItsEdge)
{
    QWidget page;
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.setAutoFillBackground(true);
    auto* swatch = new jColorLabel(&page);
    swatch->setBackColor(0xFFFFFF);
    swatch->setGeometry(10, 10, 60, 20);
    page.resize(80, 40);
    page.show();
    const QImage shown = page.grab().toImage();
    const QPoint inside = swatch->geometry().center();
    EXPECT_EQ(QColor(shown.pixel(inside)), QColor(Qt::white));
    for (const QPoint edge : {swatch->geometry().topLeft() + QPoint(20, 0), swatch->geometry().bottomRight() - QPoint(20, 0),
                              swatch->geometry().topLeft() + QPoint(0, 10), swatch->geometry().topRight() + QPoint(0, 10)})
        EXPECT_NE(QColor(shown.pixel(edge)), QColor(Qt::white)) << edge.x() << "," << edge.y();
}

TEST(HyperLabel, EnterInATextBoxOfTheDialogLeavesTheLinkAlone)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* link = new jHyperLabel(&dialog);
    link->setKvqText("Show Back Side");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(link);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
    QSignalSpy clicked(link, &jHyperLabel::labelClicked);
    box->setFocus();
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(box, key);
        EXPECT_EQ(clicked.count(), 0) << key;
    }
    EXPECT_TRUE(dialog.isVisible());
    // With the focus on the link, Enter and Space follow it.
    link->cmdAccessor->setFocus();
    QApplication::processEvents();
    QTest::keyClick(link->cmdAccessor, Qt::Key_Return);
    QTest::keyClick(link->cmdAccessor, Qt::Key_Enter);
    QTest::keyClick(link->cmdAccessor, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 3);
}

TEST(HyperLabel, ALinkInADisabledFrameIsDrawnGreyedNotInTheLinkColour)
{
    QWidget frame;
    auto* link = new jHyperLabel(&frame);
    link->setKvqText("Reset All");
    auto* layout = new QVBoxLayout(&frame);
    layout->addWidget(link);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, kWaitForDefaultMs));
    const auto drawnInTheLinkColour = [&] {
        const QImage drawn = link->lblHyperText->grab().toImage();
        const QRgb linkColour = link->lblHyperText->palette().color(QPalette::Active, QPalette::Link).rgb();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if ((drawn.pixel(x, y) & 0xFFFFFF) == (linkColour & 0xFFFFFF))
                    return true;
        return false;
    };
    EXPECT_TRUE(drawnInTheLinkColour());
    frame.setEnabled(false);
    EXPECT_FALSE(drawnInTheLinkColour());
    frame.setEnabled(true);
    EXPECT_TRUE(drawnInTheLinkColour());
}

TEST(HyperLabel, ClickNeedsLeftPressAndReleaseOnTheLink)
{
    jHyperLabel link;
    link.setKvqText("Reset all image settings");
    link.show();
    QSignalSpy clicked(&link, &jHyperLabel::labelClicked);
    QFrame* frame = link.fraHyperLabel;
    const QPoint inside(5, 5);
    const QPoint outside(frame->width() + 40, frame->height() + 40);

    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint press;
        QPoint release;
        int clicks;
    };
    const Case cases[] = {
        {"left press and release on it", Qt::LeftButton, inside, inside, 1},
        {"right button", Qt::RightButton, inside, inside, 0},
        {"released outside", Qt::LeftButton, inside, outside, 0},
        {"released on the bottom-right edge", Qt::LeftButton, inside, QPoint(frame->width(), frame->height()), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        QTest::mousePress(frame, c.button, {}, c.press);
        QTest::mouseMove(frame, outside);
        QTest::mouseMove(frame, c.release);
        QTest::mouseRelease(frame, c.button, {}, c.release);
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_FALSE(link.isUnderlined());
    }
    clicked.clear();
    QTest::mouseMove(frame, inside);
    EXPECT_TRUE(link.isUnderlined());
    QTest::keyClick(link.cmdAccessor, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(link.size(), link.lblHyperText->size());
    link.enableUI(false);
    EXPECT_FALSE(link.cmdAccessor->isEnabled());
}

// While the mouse is over the link the frame holds it, so that leaving the
// link, even for a place the frame does not cover, reaches the frame and
// takes the underline away. A press on the link keeps the hold until the release,
// and a link hidden under the mouse lets go.
TEST(HyperLabel, TheLinkHoldsTheMouseOnlyWhileItIsOverIt)
{
    QWidget window;
    auto* link = new jHyperLabel(&window);
    link->setKvqText("Clear the signature pad");
    link->move(20, 20);
    // The focus elsewhere: the link with the focus stays underlined.
    auto* box = new QLineEdit(&window);
    box->move(200, 60);
    window.resize(300, 100);
    window.show();
    box->setFocus();
    QFrame* frame = link->fraHyperLabel;
    const QPoint inside(5, 5);
    // Beside the link, in the window: only a held mouse brings the frame
    // this move.
    const QPoint beside(-10, frame->height() + 30);

    QTest::mouseMove(frame, inside);
    EXPECT_EQ(QWidget::mouseGrabber(), frame);
    EXPECT_TRUE(link->isUnderlined());
    QTest::mouseMove(frame, beside);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(link->isUnderlined());

    QTest::mouseMove(frame, inside);
    QTest::mousePress(frame, Qt::LeftButton, {}, inside);
    QTest::mouseMove(frame, beside);
    EXPECT_EQ(QWidget::mouseGrabber(), frame) << "the pressed link lost the mouse before the release";
    QTest::mouseRelease(frame, Qt::LeftButton, {}, beside);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    QTest::mouseMove(frame, inside + QPoint(1, 0));
    ASSERT_EQ(QWidget::mouseGrabber(), frame);
    link->hide();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    link->show();
    link->enableUI(false);
    QTest::mouseMove(frame, QPoint(6, 6));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "a disabled link took the mouse";
}

TEST(MessageBanner, LayoutButtonAndActionCode)
{
    jMessage banner;
    banner.show();
    banner.resize(modTwips::toPixels(3000), 300);
    EXPECT_EQ(banner.width(), modTwips::toPixels(5115));
    const int gap = modTwips::toPixels(90);
    QSignalSpy clicked(&banner, &jMessage::buttonClicked);

    banner.setActionCode(7);
    banner.setMessage("No database", "Set up a database to see the records.");
    EXPECT_TRUE(banner.containsMessage());
    banner.setKvqShowButton(false);
    EXPECT_EQ(banner.fraMessage->height(), banner.lblMsg->y() + banner.lblMsg->height());
    EXPECT_TRUE(banner.cmdButton->isHidden());
    banner.setKvqShowButton(true);
    EXPECT_EQ(banner.cmdButton->y(), banner.lblMsg->y() + banner.lblMsg->height() + gap);
    EXPECT_EQ(banner.fraMessage->y(), (banner.height() - banner.fraMessage->height()) / 2);

    // A button wider than both labels widens the frame and sits at its left.
    banner.setMessage("T", "m");
    banner.setButtonCaption("A very long caption for the action button of the banner");
    EXPECT_EQ(banner.fraMessage->width(), banner.cmdButton->width());
    EXPECT_EQ(banner.cmdButton->x(), 0);

    // A frame taller than the control starts at its top.
    banner.resize(banner.width(), 10);
    EXPECT_EQ(banner.fraMessage->y(), 0);

    QTest::mouseClick(banner.cmdButton, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(banner.getActionCode(), 7);
    banner.setMessage("T", QString());
    EXPECT_FALSE(banner.containsMessage());

    QVariantMap bag;
    banner.writeProperties(bag);
    EXPECT_FALSE(bag.contains("actionCode"));
    EXPECT_TRUE(bag.value("kvqShowButton").toBool());
}

// A title is bold where it has text; an empty one is measured in the plain
// font (the bold face is not loaded for it), and the message stands one gap
// below the title either way.
TEST(MessageBanner, TitleIsBoldWhereItHasText)
{
    struct Step {
        const char* title;
        bool bold;
    };
    // An empty title between two titled ones: the bold comes back.
    const Step steps[] = {{"Database Error", true}, {"", false}, {"Connection Error", true}};
    jMessage banner;
    banner.show();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        banner.setMessage(QString::fromLatin1(step.title), QStringLiteral("The company file cannot be opened."));
        EXPECT_EQ(banner.lblTitle->font().bold(), step.bold);
        EXPECT_EQ(banner.lblTitle->height(), QFontMetrics(banner.lblTitle->font()).height());
        EXPECT_EQ(banner.lblMsg->y(), banner.lblTitle->height() + modTwips::toPixels(jMessage::kGapTwips));
    }
}

// A banner changed while hidden places its texts and button when it shows
// (or when its size is asked for) exactly as one changed while shown.
TEST(MessageBanner, ABannerChangedWhileHiddenShowsAsOneChangedWhileShown)
{
    const auto change = [](jMessage& banner) {
        banner.setButtonCaption(QStringLiteral("A very long caption for the action button of the banner"));
        banner.setMessage(QString(), QStringLiteral("The company file cannot be opened."));
        banner.setKvqShowButton(false);
        banner.setKvqShowButton(true);
        banner.resize(modTwips::toPixels(6000), 400);
    };
    const auto geometry = [](const jMessage& banner) {
        return QList<QRect>{banner.fraMessage->geometry(), banner.lblTitle->geometry(), banner.lblMsg->geometry(),
                            banner.cmdButton->geometry()};
    };
    jMessage shown;
    shown.show();
    change(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown, kWaitForDefaultMs));

    jMessage asked;
    change(asked);
    EXPECT_EQ(asked.contentSize(), shown.fraMessage->size());
    EXPECT_EQ(asked.sizeHint(), shown.sizeHint());

    jMessage hidden;
    change(hidden);
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden, kWaitForDefaultMs));
    EXPECT_EQ(geometry(hidden), geometry(shown));
    EXPECT_EQ(hidden.sizeHint(), shown.sizeHint());
}

// A shown banner placed again after its room, a text or a font changed (on
// a label itself too) lays its texts out as a banner made in that state:
// nothing measured before stands for the new state.
TEST(MessageBanner, APlacingAfterAChangeLaysTheTextsOutAsANewBanner)
{
    const QString wraps = QStringLiteral("Locations have not been configured. Please configure locations to proceed.");
    const int narrow = modTwips::toPixels(jMessage::kMinimumWidthTwips);
    const int wide = modTwips::toPixels(12000);
    struct Case {
        const char* name;
        int startWidth;
        std::function<void(jMessage&)> change;
    };
    const Case cases[] = {
        {"widened: the message unwraps", narrow, [&](jMessage& b) { b.resize(wide, 400); }},
        {"narrowed: the message wraps", wide, [&](jMessage& b) { b.resize(narrow, 400); }},
        {"the message set on its label", narrow,
         [&](jMessage& b) {
             b.lblMsg->setText(QStringLiteral("Short."));
             b.arrangeControls();
         }},
        {"a larger font on the message", narrow,
         [&](jMessage& b) {
             QFont font = b.lblMsg->font();
             font.setPointSize(font.pointSize() * 2);
             b.lblMsg->setFont(font);
             b.arrangeControls();
         }},
        {"a new caption", narrow,
         [&](jMessage& b) { b.setButtonCaption(QStringLiteral("A caption wider than the message of the banner")); }},
    };
    const auto geometry = [](const jMessage& b) {
        return QList<QRect>{b.fraMessage->geometry(), b.lblTitle->geometry(), b.lblMsg->geometry(),
                            b.cmdButton->geometry()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jMessage changed;
        changed.setMessage(QStringLiteral("Company"), wraps);
        changed.resize(c.startWidth, 400);
        changed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&changed, kWaitForDefaultMs));
        const QList<QRect> before = geometry(changed);
        c.change(changed);

        jMessage made;
        made.setMessage(QStringLiteral("Company"), wraps);
        made.resize(c.startWidth, 400);
        c.change(made);
        made.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&made, kWaitForDefaultMs));
        EXPECT_NE(geometry(changed), before);
        EXPECT_EQ(geometry(changed), geometry(made));
        EXPECT_EQ(changed.sizeHint(), made.sizeHint());
    }
}
