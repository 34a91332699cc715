#include "texts/modTitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kLongTitle = QStringLiteral("Eigenschappen van vervolgkeuzelijst");

// A dialog laid out around a label of the given text.
QDialog* dialogShowing(const QString& text)
{
    auto* dialog = new QDialog;
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(text, dialog));
    return dialog;
}

} // namespace

// The window opens wide enough for its title where its controls need less,
// and keeps the sizes its controls give it where they need more.
TEST(TitleRoom, AWindowNarrowerThanItsTitleWidensForIt)
{
    struct Case {
        const char* what;
        std::function<QWidget*()> make;
        bool widened;
    };
    const Case cases[] = {
        {"narrow dialog", [] { return dialogShowing(QStringLiteral("OK?")); }, true},
        {"dialog wider than its title",
         [] { return dialogShowing(QString(kLongTitle).repeated(3)); }, false},
        {"narrow main window", [] { return new QMainWindow; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> laidOut(c.make());
        laidOut->show();
        QApplication::processEvents();
        std::unique_ptr<QWidget> w(c.make());
        w->setWindowTitle(kLongTitle);
        modTitleRoom::fit(*w);
        w->show();
        QApplication::processEvents();
        if (c.widened) {
            EXPECT_GT(w->width(), laidOut->width());
            EXPECT_GE(w->width(), modTitleRoom::widthFor(*w));
        } else {
            EXPECT_EQ(w->size(), laidOut->size());
            EXPECT_EQ(w->minimumSize(), laidOut->minimumSize());
        }
    }
}

// An X window manager may draw the icon and the minimise, maximise and
// close buttons on any window, dialogs too, beside a bold title: a French
// box's title was cut where the room counted a close button alone. Every
// window with a title bar has room for them, whatever buttons it asks for;
// the modified mark's placeholder is not shown, and no title or no title
// bar needs none.
TEST(TitleRoom, EveryTitleHasRoomForTheButtonsAWindowManagerMayDraw)
{
    const QString french = QStringLiteral("Propriétés de la liste déroulante des titulaires");
    QFont bold = QApplication::font();
    bold.setBold(true);
    // What one window manager's default theme takes beside a bold title
    // that it draws whole, at 96 dpi.
    const int barTakes = 89;
    QDialog dialog;
    QDialog closeOnly(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QMainWindow main;
    for (QWidget* w : std::initializer_list<QWidget*>{&dialog, &closeOnly, &main}) {
        SCOPED_TRACE(w->metaObject()->className());
        w->setWindowTitle(french);
        EXPECT_GE(modTitleRoom::widthFor(*w), QFontMetrics(bold).horizontalAdvance(french) + barTakes);
    }
    EXPECT_EQ(modTitleRoom::widthFor(closeOnly), modTitleRoom::widthFor(main));
    QDialog marked;
    marked.setWindowTitle(french + QStringLiteral("[*]"));
    EXPECT_EQ(modTitleRoom::widthFor(marked), modTitleRoom::widthFor(dialog));
    marked.setWindowTitle(QString());
    EXPECT_EQ(modTitleRoom::widthFor(marked), 0);
    QDialog frameless(nullptr, Qt::FramelessWindowHint);
    frameless.setWindowTitle(french);
    EXPECT_EQ(modTitleRoom::widthFor(frameless), 0);
}
