#include "widgets/controls/modDeferredIcons.h"
#include "testsupport/waitFor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QLineEdit>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage argb(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

// A window of two bars too long for it, so that both show their overflow
// buttons, drawn as the application's style draws it.
QImage narrowWindow(bool rightToLeft)
{
    QMainWindow window;
    window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    for (int m = 0; m < 12; ++m)
        window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
    auto* top = window.addToolBar(QStringLiteral("top"));
    auto* side = new QToolBar(QStringLiteral("side"), &window);
    window.addToolBar(Qt::LeftToolBarArea, side);
    for (int i = 0; i < 40; ++i) {
        top->addAction(QStringLiteral("Item %1").arg(i));
        side->addAction(QStringLiteral("S%1").arg(i));
    }
    window.resize(220, 160);
    window.show();
    QApplication::processEvents();
    const auto* button = top->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(button && button->isVisible());
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIcons, TheOverflowPicturesAreTheStylesOwn)
{
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> base(QStyleFactory::create(name));
    ASSERT_TRUE(base);
    std::unique_ptr<QStyle> wrapped(modDeferredIcons::wrapStyle(QStyleFactory::create(name)));
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon expected = base->standardIcon(which, &option);
            const QIcon icon = wrapped->standardIcon(which, &option);
            EXPECT_FALSE(icon.isNull());
            EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
            for (const int size : {8, 12, 16, 24, 32})
                for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                    EXPECT_EQ(argb(icon.pixmap(QSize(size, size), mode)), argb(expected.pixmap(QSize(size, size), mode)))
                        << which << " " << direction << " " << size << " " << mode;
        }
    // Any other picture is the style's at once.
    const QIcon close = wrapped->standardIcon(QStyle::SP_DialogCloseButton);
    EXPECT_EQ(argb(close.pixmap(16, 16)), argb(base->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16, 16)));
}

// The application's style wrapped: a window whose bars overflow looks as it
// did, their overflow buttons drawn with the style's pictures.
TEST(DeferredIcons, AWindowWhoseBarsOverflowLooksTheSame)
{
    const QString name = QApplication::style()->name();
    const QImage plain = narrowWindow(false);
    const QImage plainRtl = narrowWindow(true);
    modDeferredIcons::installStyle();
    const QImage deferred = narrowWindow(false);
    const QImage deferredRtl = narrowWindow(true);
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_EQ(deferred, plain);
    EXPECT_EQ(deferredRtl, plainRtl);
}

TEST(DeferredIcons, APictureIsMadeOnceWhenFirstAskedFor)
{
    int made = 0;
    const QIcon expected = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
    const QIcon icon = modDeferredIcons::deferred([&made, &expected] {
        ++made;
        return expected;
    });
    const QIcon copy = icon;
    // Measured as a button with a picture before it is made.
    EXPECT_FALSE(copy.isNull());
    QToolButton button;
    button.setIcon(copy);
    button.resize(button.sizeHint());
    EXPECT_EQ(made, 0);
    // Drawn, then measured and drawn again through another copy.
    const QImage drawn = button.grab().toImage();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), expected.actualSize(QSize(20, 20)));
    for (const auto mode : {QIcon::Normal, QIcon::Disabled})
        EXPECT_EQ(argb(icon.pixmap(QSize(16, 16), mode)), argb(expected.pixmap(QSize(16, 16), mode)));
    EXPECT_EQ(made, 1);
    QToolButton plain;
    plain.setIcon(expected);
    plain.resize(plain.sizeHint());
    EXPECT_EQ(button.size(), plain.size());
    EXPECT_EQ(drawn, plain.grab().toImage());
}

// A dialog opening on a box shows the box's focus frame at once, as it does
// once Tab has gone round to it, and again when the dialog opens a second
// time (its showing forgot that the focus is shown).
TEST(DeferredIcons, ADialogShowsItsControlsFocusFromItsOpening)
{
    const QString name = QApplication::style()->name();
    modDeferredIcons::installStyle();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("English"));
    layout->addWidget(box);
    layout->addWidget(new QCheckBox(QStringLiteral("Send Bitmap")));
    const auto opened = [&] {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, kWaitForDefaultMs));
        return box->grab().toImage();
    };
    QComboBox unfocused;
    unfocused.addItem(QStringLiteral("English"));
    const QImage first = opened();
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(box->hasFocus());
    const QImage tabbed = box->grab().toImage();
    dialog.hide();
    const QImage second = opened();
    unfocused.resize(box->size());
    const QImage plain = unfocused.grab().toImage();
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_EQ(first, tabbed);
    EXPECT_EQ(second, tabbed);
    EXPECT_NE(first, plain);
}

// An empty list that has the focus has no row to show it on: its frame
// shows it, and goes back to the plain frame when the list has a row.
TEST(DeferredIcons, AnEmptyListShowsItsFocusOnItsFrame)
{
    const QString name = QApplication::style()->name();
    modDeferredIcons::installStyle();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QTreeWidget;
    layout->addWidget(list);
    auto* other = new QComboBox;
    layout->addWidget(other);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    list->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, kWaitForDefaultMs));
    const QImage focused = list->grab().toImage();
    other->setFocus(Qt::OtherFocusReason);
    const QImage plain = list->grab().toImage();
    new QTreeWidgetItem(list, {QStringLiteral("Front Office")});
    list->setCurrentItem(nullptr);
    const QImage filledPlain = list->grab().toImage();
    list->setFocus(Qt::OtherFocusReason);
    const QImage filledFocused = list->grab().toImage();
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_NE(focused, plain);
    // The frame's edge alone changes: the list's inside is drawn as before.
    const QRect inside = list->viewport()->geometry();
    EXPECT_EQ(focused.copy(inside), plain.copy(inside));
    // A list with rows shows its focus on its current row, its frame plain.
    const QRect edge(0, 0, list->width(), 2);
    EXPECT_EQ(filledFocused.copy(edge), filledPlain.copy(edge));
}

// A password box masks each character with "*", in the programs' style as
// in the style it wraps (which masks with another character by itself).
TEST(DeferredIcons, APasswordBoxShowsAStarForEachCharacter)
{
    const QString name = QApplication::style()->name();
    modDeferredIcons::installStyle();
    QLineEdit box;
    box.setEchoMode(QLineEdit::Password);
    box.setText(QStringLiteral("Secret"));
    const QString shown = box.displayText();
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_EQ(shown, QStringLiteral("******"));
}

// A message's buttons show their words alone, even on a desktop whose theme
// puts pictures on a dialog's standard buttons (the style wrapped here says
// so, as such a theme makes the style say).
TEST(DeferredIcons, AMessagesButtonsShowNoPicturesWhateverTheDesktopSays)
{
    class PicturesOnButtons : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                ? 1
                : QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> desktop(new PicturesOnButtons(QStyleFactory::create(name)));
    std::unique_ptr<QStyle> wrapped(modDeferredIcons::wrapStyle(new PicturesOnButtons(QStyleFactory::create(name))));
    for (QStyle* style : {desktop.get(), wrapped.get()}) {
        QDialogButtonBox buttons;
        buttons.setStyle(style);
        buttons.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Yes | QDialogButtonBox::No);
        for (QAbstractButton* button : buttons.buttons())
            EXPECT_EQ(button->icon().isNull(), style == wrapped.get()) << button->text().toStdString();
    }
}

// The width a caption takes as the style draws it: its access key
// underlined, which lays the text out in pieces not kerned together.
static int drawnWidth(const QString& caption, const QFont& font)
{
    QString text = caption;
    const qsizetype key = text.indexOf(QLatin1Char('&'));
    text.remove(key, 1);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QTextLayout layout(text, font);
    layout.setFormats({{static_cast<int>(key), 1, underlined}});
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qCeil(line.naturalTextWidth());
}

// Captions showing an access key, laid out at the width they ask for, are
// drawn whole ("&To" lost the end of its "o"), a caption a label with a
// buddy is given once shown among them; a font the code set keeps its
// weight, and a text without an access key keeps its kerning.
TEST(DeferredIcons, ACaptionShowingAnAccessKeyIsDrawnAsWideAsItIsMeasured)
{
    const QString name = QApplication::style()->name();
    modDeferredIcons::installStyle();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit;
    auto* to = new QLabel(QStringLiteral("&To"));
    to->setBuddy(box);
    auto* later = new QLabel(QStringLiteral("Later"));
    later->setBuddy(box);
    auto* bold = new QLabel(QStringLiteral("V&AT"));
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    bold->setBuddy(box);
    auto* check = new QCheckBox(QStringLiteral("&Apply To"));
    auto* frame = new QGroupBox(QStringLiteral("&Valid To"));
    frame->setLayout(new QVBoxLayout);
    frame->layout()->addWidget(new QLineEdit);
    auto* plain = new QLabel(QStringLiteral("To AVA"));
    auto* button = new QPushButton(QStringLiteral("&WAVE"));
    for (QWidget* w : std::initializer_list<QWidget*>{to, later, bold, box, check, button, frame, plain}) {
        auto* row = new QHBoxLayout;
        row->addWidget(w);
        row->addStretch();
        layout->addLayout(row);
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitForDefaultMs));
    later->setText(QStringLiteral("Valid &To"));
    QApplication::processEvents();
    dialog.adjustSize();
    QApplication::processEvents();
    QStringList cut;
    for (QLabel* l : {to, later, bold})
        if (drawnWidth(l->text(), l->font()) > l->contentsRect().width())
            cut << l->text();
    QStyleOptionButton option;
    option.initFrom(check);
    const int checkRoom = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    if (drawnWidth(check->text(), check->font()) > checkRoom)
        cut << check->text();
    const bool boldKept = bold->font().bold();
    const bool plainKerned = plain->font().kerning();
    dialog.hide();
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(boldKept);
    EXPECT_TRUE(plainKerned);
    EXPECT_FALSE(frame->font().kerning());
    EXPECT_FALSE(button->font().kerning());
}
