#pragma once
// A window's menus as designed, item by item: each menu's named items in
// their order, each item's caption in the user's language and its key.
#include "app/tests/shownTexts.h"
#include "shell/startup/modProductLabelCommon.h"

#include <QAction>
#include <QByteArrayView>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <vector>

// One item of a menu: its menu ("" for the menu bar), its name, its caption
// as designed (English; "{%s}" stands for the program's name) and its key
// ("" for none). A separator is "-" with its name.
struct MenuItemRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* key = "";
};

// The Admin menu's items, the same in both programs' windows ("Company
// S&etup..." and "Loc&al Settings...": "&Close Company" and "Open &Last
// Company..." hold C and L).
inline constexpr MenuItemRow kCompanyAdminItems[] = {
    {"mnuAdmin", "mnuAdminNew", "&New Company..."},
    {"mnuAdmin", "mnuAdminOpen", "&Open Company..."},
    {"mnuAdmin", "mnuAdminOpenSample", "Open Sa&mple Company..."},
    {"mnuAdmin", "mnuAdminOpenLast", "Open &Last Company..."},
    {"mnuAdmin", "mnuAdminClose", "&Close Company"},
    {"mnuAdmin", "mnuAdminSepSaveAs", "-"},
    {"mnuAdmin", "mnuAdminSaveAs", "&Save Company As..."},
    {"mnuAdmin", "mnuAdminSepSetup", "-"},
    {"mnuAdmin", "mnuAdminSetup", "Company S&etup..."},
    {"mnuAdmin", "mnuAdminLocalSettings", "Loc&al Settings..."},
    {"mnuAdmin", "mnuAdminUserAccounts", "&User Accounts..."},
    {"mnuAdmin", "mnuAdminChangePassword", "Change &Password..."},
};

// The window's own rows, the Admin menu's items after them.
inline std::vector<MenuItemRow> withCompanyAdminItems(std::span<const MenuItemRow> own)
{
    std::vector<MenuItemRow> rows(own.begin(), own.end());
    rows.insert(rows.end(), std::begin(kCompanyAdminItems), std::end(kCompanyAdminItems));
    return rows;
}

// The item of that name: a menu's own item, or an action.
inline QAction* menuItemNamed(const QWidget* window, const QString& name)
{
    if (auto* menu = window->findChild<QMenu*>(name))
        return menu->menuAction();
    return window->findChild<QAction*>(name);
}

// Every row against the menus of a window's bar in the language.
// The menu bar's
// order is compared too when barOrder is set (a window that takes hidden
// menus off its bar leaves it out).
inline void expectMenuItemsAsDesigned(const QMenuBar* bar, std::span<const MenuItemRow> rows,
                                      int32_t language, bool barOrder)
{
    QMap<QString, QStringList> expectedOrder;
    for (const MenuItemRow& row : rows)
        if (*row.menu || barOrder)
            expectedOrder[QString::fromLatin1(row.menu)] << QString::fromLatin1(row.name);
    for (auto it = expectedOrder.cbegin(); it != expectedOrder.cend(); ++it) {
        const QMenu* menu = it.key().isEmpty() ? nullptr : bar->findChild<QMenu*>(it.key());
        if (!it.key().isEmpty()) {
            ASSERT_TRUE(menu) << it.key().toStdString();
        }
        QStringList shown;
        for (const QAction* a : menu ? menu->actions() : bar->actions()) {
            const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
            if (!name.isEmpty())
                shown << name;
        }
        // What follows the designed items is the window's own (the Window
        // menu's list of documents, the hidden pop-up).
        EXPECT_EQ(shown.mid(0, it->size()), *it) << it.key().toStdString();
    }
    for (const MenuItemRow& row : rows) {
        // Looked for in its own menu: another control of the window may
        // hold an item of the same name (a list's pop-up menu).
        const QAction* a = nullptr;
        const QMenu* menu = *row.menu ? bar->findChild<QMenu*>(QString::fromLatin1(row.menu)) : nullptr;
        ASSERT_TRUE(menu || !*row.menu) << row.menu;
        for (const QAction* item : menu ? menu->actions() : bar->actions())
            if ((item->menu() ? item->menu()->objectName() : item->objectName()) == QLatin1String(row.name))
                a = item;
        // A window may take a hidden menu off its bar.
        if (const QMenu* own = bar->findChild<QMenu*>(QString::fromLatin1(row.name)); !a && !*row.menu && own)
            a = own->menuAction();
        ASSERT_TRUE(a) << row.name;
        if (QByteArrayView(row.caption) == "-") {
            EXPECT_TRUE(a->isSeparator()) << row.name;
            continue;
        }
        const QString caption = inLanguage(QString::fromUtf8(row.caption), language)
                                    .replace(QStringLiteral("{%s}"), modProductLabelCommon::getProgramName());
        EXPECT_EQ(a->text().toStdString(), caption.toStdString()) << row.name << " in language " << language;
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), row.key) << row.name;
    }
}
