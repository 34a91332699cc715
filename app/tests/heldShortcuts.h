#pragma once
// The keyboard shortcuts one window's actions hold (its menus, toolbars, its
// document windows' own menus and every other action inside it): a key two
// actions hold in one window does neither (Qt calls it ambiguous).
#include <QAction>
#include <QKeySequence>
#include <QMap>
#include <QStringList>
#include <QWidget>

// Every action of the window that holds a shortcut, as "key: names".
inline QMap<QString, QStringList> shortcutsHeld(const QWidget* window)
{
    QMap<QString, QStringList> held;
    for (const QAction* a : window->findChildren<QAction*>()) {
        const QString name = a->objectName().isEmpty() ? QStringLiteral("\"") + a->text() + u'"' : a->objectName();
        for (const QKeySequence& key : a->shortcuts())
            if (!key.isEmpty())
                held[key.toString(QKeySequence::PortableText)] << name;
    }
    return held;
}

// The keys two or more of the window's actions hold, each with their names.
inline QStringList shortcutsHeldTwice(const QWidget* window)
{
    QStringList twice;
    const QMap<QString, QStringList> held = shortcutsHeld(window);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        if (it->size() > 1)
            twice << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return twice;
}
