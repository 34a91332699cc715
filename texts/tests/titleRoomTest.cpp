#include "texts/modTitleRoom.h"

#include <QApplication>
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

// A main window's minimise and maximise buttons take room a dialog's title
// has; the modified mark's placeholder is not shown, and no title needs none.
TEST(TitleRoom, TheRoomFollowsTheButtonsAndTheShownTitle)
{
    QDialog dialog;
    QMainWindow main;
    dialog.setWindowTitle(kLongTitle);
    main.setWindowTitle(kLongTitle);
    EXPECT_GT(modTitleRoom::widthFor(main), modTitleRoom::widthFor(dialog));
    QDialog marked;
    marked.setWindowTitle(kLongTitle + QStringLiteral("[*]"));
    EXPECT_EQ(modTitleRoom::widthFor(marked), modTitleRoom::widthFor(dialog));
    marked.setWindowTitle(QString());
    EXPECT_EQ(modTitleRoom::widthFor(marked), 0);
}
