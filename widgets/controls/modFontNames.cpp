/*
 * Keeps one process-wide, sorted list of font names, filled on first use and replaced by later
 * reads. Every fill goes through setNames, which also refreshes the shared model once it exists,
 * so boxes attached to it follow.
 */
#include "widgets/controls/modFontNames.h"

#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringListModel>
#include <algorithm>

namespace modFontNames {

namespace {

struct Store {
    QStringList names;
    bool built = false;
    QStringListModel* model = nullptr;
};

Store& store()
{
    static Store s;
    return s;
}

void setNames(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Only exact repeats go; names differing in case both stay.
    names.removeDuplicates();
    Store& s = store();
    s.names = names;
    s.built = true;
    if (s.model)
        s.model->setStringList(s.names);
}

} // namespace

void initializeFontNames()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    setNames(QFontDatabase::families());
    QGuiApplication::restoreOverrideCursor();
}

const QStringList& installedFontNames()
{
    if (!store().built)
        setNames(QFontDatabase::families());
    return store().names;
}

QAbstractItemModel* fontNamesModel()
{
    Store& s = store();
    if (!s.model) {
        // The application object owns the model, so callers must not delete it.
        s.model = new QStringListModel(qApp);
        s.model->setStringList(installedFontNames());
    }
    return s.model;
}

void setFontNamesForTesting(const QStringList& names)
{
    // Clears just the flag; the old names stay until installedFontNames next runs.
    if (names.isEmpty())
        store().built = false;
    else
        setNames(names);
}

QString findInstalledFont(const QString& typed)
{
    if (typed.isEmpty())
        return {};
    // Sorted order decides between matches: "ar" finds "Arial" before "Arial Black".
    for (const QString& name : installedFontNames()) {
        if (name.startsWith(typed, Qt::CaseInsensitive))
            return name;
    }
    return {};
}

} // namespace modFontNames
