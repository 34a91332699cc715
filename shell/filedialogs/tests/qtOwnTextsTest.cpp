// Qt's own texts in the file dialog and in the text boxes' menus follow the
// windows' language, as every text of the program does.
#include "testsupport/fakeShellServices.h"
#include "testsupport/waitFor.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "texts/clsQtTextsTranslator.h"
#include "texts/modL10.h"
#include "core/helpers/modLocale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QLocale>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QListView>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

} // namespace

TEST(QtOwnTextsTest, TheFileDialogsHeadingsAndTheTextBoxMenusAreInTheWindowsLanguage)
{
    testfakes::installShellFakes();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("strings.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), copy));
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Photos")));
    // A design and a file without an extension, of no type the desktop
    // names in the windows' language.
    for (const char* name : {"Card.kvq", "notes"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02 not a known kind");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 7), QTime(14, 5)), QFileDevice::FileModificationTime));
    }
    testfakes::session().ready = true;
    clsQtTextsTranslator::installOnce();
    // The pictures of the theme the programs take at start (larger and with
    // other margins than the style's own).
    QIcon::setThemeName(QStringLiteral("Adwaita"));

    const auto tr = [](const char* english) { return modL10::getLocalizedString(QString::fromUtf8(english)); };
    for (int code = 0; code <= 4; ++code) {
        SCOPED_TRACE(code);
        if (code == 0) {
            modL10::releaseLanguageDatabase();
            modL10::clearStrings();
        } else {
            modL10::openLanguageDatabaseAt(copy, code);
        }

        frmCommonDialog dialog(nullptr, false);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setDirectory(dir.path());
        dialog.show();
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QStringList headings;
        for (int i = 0; i < list->header()->count(); ++i)
            headings << list->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(headings, (QStringList{tr("Name"), tr("Size"), tr("Type"), tr("Date Modified")}));
        if (code != 0) {
            EXPECT_NE(headings.at(1), QStringLiteral("Size"));
            EXPECT_NE(headings.at(3), QStringLiteral("Date Modified"));
        }

        // The file types offered when the caller names none, Qt's own or
        // the program's, are in the language too.
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->currentText(), QString(tr("All Files (*)")).remove(QStringLiteral(" (*)")));
        EXPECT_EQ(clsCommonDialog::toNameFilters(clsCommonDialog().getFileFilterString()),
                  QStringList{tr("All Files") + QStringLiteral(" (*.*)")});
        if (code != 0)
            EXPECT_NE(types->currentText(), QStringLiteral("All Files"));

        // Every place beside the list is shown whole ("Ordinateur" in
        // French), as the view's own rows lay it out.
        if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")); places && places->isVisible())
            EXPECT_LE(places->sizeHintForColumn(0), places->viewport()->width()) << code;

        // The folder listed is a folder in the user's words.
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex photos = model->index(dir.filePath(QStringLiteral("Photos")), 2);
        WAIT_FOR_EQ(model->data(photos).toString(), tr("Folder"));
        // And a file is of a kind in the user's words, never the desktop's
        // English "unknown".
        const QModelIndex card = model->index(dir.filePath(QStringLiteral("Card.kvq")), 2);
        WAIT_FOR_EQ(model->data(card).toString(), tr("%1 File").arg(QStringLiteral("kvq")));
        const QModelIndex notes = model->index(dir.filePath(QStringLiteral("notes")), 2);
        WAIT_FOR_EQ(model->data(notes).toString(), tr("File"));
        // A file's date is written as the program writes a short date and
        // time in the language, never in the computer's words ("7 Mar 2026").
        const QModelIndex changed = model->index(dir.filePath(QStringLiteral("Card.kvq")), 3);
        WAIT_FOR_TRUE(model->lastModified(changed).isValid());
        EXPECT_NE(list->itemDelegateForIndex(changed), list->itemDelegate());
        const QLocale language;
        const QString date = frmCommonDialog::listedText(changed);
        EXPECT_TRUE(date.startsWith(language.toString(QDate(2026, 3, 7), modLocale::shortDateFormat(language))))
            << date.toStdString();
        EXPECT_TRUE(date.contains(language.toString(QTime(14, 5), modLocale::shortTimeFormat(language))))
            << date.toStdString();
        if (code != 0)
            EXPECT_FALSE(date.contains(QStringLiteral("Mar"))) << date.toStdString();
        // Shown whole: the column is as wide as the date it lists ("02-01-...
        // 07:16" was shown in Dutch).
        EXPECT_GE(list->header()->sectionSize(3), list->sizeHintForIndex(changed).width()) << date.toStdString();
        // And its size in the language's words (the design holds 19 bytes).
        static const char* const nineteenBytes[] = {nullptr, "19 octets", "19 bytes", "19 byte", "19 बाइट"};
        const QModelIndex size = model->index(dir.filePath(QStringLiteral("Card.kvq")), 1);
        EXPECT_NE(list->itemDelegateForIndex(size), list->itemDelegate());
        if (code != 0)
            EXPECT_EQ(frmCommonDialog::listedText(size).toStdString(), nineteenBytes[code]);

        // The menus of a text box and of a number box.
        QLineEdit box;
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        EXPECT_EQ(menuTexts(menu.get()),
                  (QStringList{tr("&Undo"), tr("&Redo"), tr("Cu&t"), tr("&Copy"), tr("&Paste"), tr("Delete"),
                               tr("Select All")}));
        QSpinBox number;
        number.show();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1), number.mapToGlobal(QPoint(1, 1)));
        bool sawStepUp = false;
        QTimer::singleShot(0, [&] {
            if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                sawStepUp = menuTexts(shown).contains(tr("&Step up"));
                shown->close();
            }
        });
        QApplication::sendEvent(&number, &event);
        EXPECT_TRUE(sawStepUp);

        // A document window's own menu, each of its keys once.
        QMdiSubWindow window;
        ASSERT_TRUE(window.systemMenu());
        const QStringList items = menuTexts(window.systemMenu());
        EXPECT_EQ(items, (QStringList{tr("&Restore"), tr("&Move"), tr("&Size"), tr("Mi&nimize"), tr("Ma&ximize"),
                                      tr("Stay on &Top"), tr("&Close")}));
        if (code != 0)
            EXPECT_NE(items.at(5), QStringLiteral("Stay on &Top"));
        QSet<QString> keys;
        for (const QString& item : items)
            keys.insert(QKeySequence::mnemonic(item).toString());
        EXPECT_EQ(keys.size(), items.size()) << items.join(QStringLiteral(", ")).toStdString();
    }
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
}
