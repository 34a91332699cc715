#pragma once
// Driving the programs' windows by keyboard alone, as a user without a mouse
// does: keys go where the application sends them (the open menu, else the
// focus), menus by their access keys, dialogs driven once they show.
#include "shell/tests/modalDriver.h"
#include "testsupport/waitFor.h"
#include "texts/modL10.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

struct KeyboardDriving {
    // The widget that takes keys now: the open menu or list (its own focus,
    // as the application sends a key to a pop-up), else the focus.
    static QWidget* keysGoTo()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return QApplication::activeWindow();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = keysGoTo();
        ASSERT_TRUE(target) << "no window takes keys";
        QTest::keyClick(target, k, modifiers);
    }
    // The focused widget's name (its class where it has none), for failures.
    static std::string focusName()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? (f->objectName().isEmpty() ? std::string(f->metaObject()->className()) : f->objectName().toStdString())
                 : std::string("nothing");
    }
    // A window a user is looking at is the active one, as the window
    // manager makes it (the offscreen platform activates nothing itself).
    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs))
            << window->objectName().toStdString() << " never became active";
    }
    // A menu of the active window's menu bar by its access key, then its
    // item by its key.
    static void menu(Qt::Key title, Qt::Key item)
    {
        key(title, Qt::AltModifier);
        ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            << "Alt+" << QKeySequence(title).toString().toStdString() << " opens no menu";
        key(item);
    }
    // Presses the access key a control's text marks (Alt and the letter).
    static void accessKey(const QString& text)
    {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        ASSERT_FALSE(mnemonic.isEmpty()) << "\"" << text.toStdString() << "\" has no access key";
        key(mnemonic[0].key(), Qt::AltModifier);
    }
    // Tab until the widget has the focus (a focus trap fails here).
    static void tabTo(QWidget* wanted)
    {
        for (int i = 0; i < 60 && QApplication::focusWidget() != wanted; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wanted) << "Tab never reaches " << wanted->objectName().toStdString();
    }
    // Shift+Tab until the widget has the focus: from a text box, where Tab
    // types a tab, a user goes back through the dialog.
    static void backTo(QWidget* wanted)
    {
        for (int i = 0; i < 60 && QApplication::focusWidget() != wanted; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), wanted) << "Shift+Tab never reaches " << wanted->objectName().toStdString();
    }
    // Drives the next dialog of that kind by keys once it shows; a dialog
    // the keys did not close is a failure, and is closed so the test ends.
    template <typename Dialog>
    static void byKeys(bool& done, std::function<void(Dialog*)> keys)
    {
        whenDialogShows<Dialog>([&done, keys](Dialog* d) {
            [&] {
                activate(d);
                keys(d);
            }();
            done = true;
            // A failed key leaves the dialog to the driver, which closes it at once.
            if (::testing::Test::HasFailure())
                return;
            // The keys may close the dialog by a step it takes after them.
            if (!QTest::qWaitFor([d] { return !d->isVisible(); }, kWaitForDefaultMs)) {
                ADD_FAILURE() << d->objectName().toStdString() << " stayed open after its keys; focus on " << focusName();
                // Some dialogs keep their reject() protected: QDialog's is public.
                static_cast<QDialog*>(d)->reject();
            }
        });
    }
    // The captions of the window's shown controls that may hold an access
    // key: labels with a buddy, buttons, frames, the tabs of tab bars and
    // the menu bar's titles (a hidden menu's too when hiddenMenus: it still
    // holds its key).
    static QStringList accessKeyTexts(QWidget* window, bool hiddenMenus = false)
    {
        QStringList texts;
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (c->window() != window || !c->isVisibleTo(window))
                continue;
            if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                texts << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                texts << b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(c))
                texts << g->title();
            else if (auto* t = qobject_cast<QTabBar*>(c)) {
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i))
                        texts << t->tabText(i);
            } else if (auto* bar = qobject_cast<QMenuBar*>(c))
                for (QAction* menu : bar->actions())
                    if (!menu->isSeparator() && (hiddenMenus || menu->isVisible()))
                        texts << menu->text();
        }
        return texts;
    }
    // The access keys the window's shown controls share, each pair as "a"
    // and "b" share Alt+X. Empty when every key has one owner.
    static QStringList sharedAccessKeys(QWidget* window)
    {
        const QStringList texts = accessKeyTexts(window);
        QMap<QString, QString> owners;
        QStringList shared;
        for (const QString& text : texts) {
            const QString key = QKeySequence::mnemonic(text).toString();
            if (key.isEmpty())
                continue;
            if (owners.contains(key))
                shared << QStringLiteral("\"%1\" and \"%2\" share %3").arg(owners.value(key), text, key);
            owners.insert(key, text);
        }
        return shared;
    }
    // The program's texts in a language (0 English ... 4 Hindi) until the
    // guard goes.
    [[nodiscard]] static auto inLanguage(int32_t language)
    {
        modL10::clearStrings();
        modL10::openLanguageDatabase(language);
        return qScopeGuard([] {
            modL10::clearStrings();
            modL10::openLanguageDatabase(0);
        });
    }
};

// Captions whose access key stands bracketed after the text ("Capturar
// (&K)...") though a letter of their own words is free, so that the user
// would see it underlined in the word. The states of windows (and menus)
// are looked at one by one: a caption shown in several takes a letter free
// in each of them, so only a letter free in every state it was seen in
// counts. Captions in a script other than Latin keep their bracketed Latin
// letter, and a bracket the English caption writes before more words (the
// black "(K)" panel) names a thing rather than a key.
class BracketedAccessKeys {
public:
    // One state of a window, its keys as KeyboardDriving::accessKeyTexts
    // reads them, hidden menus of the menu bar holding theirs.
    void look(QWidget* window) { look(KeyboardDriving::accessKeyTexts(window, true)); }
    // The items of one menu, which hold their keys among themselves.
    void look(const QMenu& menu);
    // Each caption with a free letter of its words, and those letters.
    QStringList found() const;

private:
    void look(const QStringList& texts);
    // Each bracketed caption seen, and the letters of its words free in
    // every state seen so far.
    QMap<QString, QString> m_free;
};
