/*
 * Finds, opens and keeps shared libraries, and looks up functions in them. open goes through the
 * names in order, turns those of the program's own modules into paths with modulePath, and returns
 * the first that loads; resolve then takes pointers from that library.
 */
#include "platform/runtime/modLoadableModules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <memory>

namespace modLoadableModules {

QString modulePath(const QString& fileName)
{
    // applicationDirPath needs an application object; before there is one, this folder is skipped.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + u'/' + fileName;
        if (QFileInfo(beside).isFile())
            return beside;
    }
#ifdef QUILLORY_MODULE_DIR
    const QString built = QStringLiteral(QUILLORY_MODULE_DIR) + u'/' + fileName;
    if (QFileInfo(built).isFile())
        return built;
#endif
    return QString();
}

QLibrary* open(const QStringList& names, QString* error)
{
    // Opened libraries stay loaded for the process's life: function
    // pointers taken from them are kept by their callers.
    static QMutex mutex;
    // Keyed by the name asked for, not the path. Failures are not stored, so a later call tries
    // again.
    static QHash<QString, std::shared_ptr<QLibrary>> opened;
    // Held while loading too, so two threads cannot both load the same name.
    const QMutexLocker lock(&mutex);
    QString reasons;
    for (const QString& name : names) {
        if (const auto found = opened.constFind(name); found != opened.constEnd())
            return found->get();
        // A module is found by its path; a system library by its soname,
        // as the dynamic loader finds it.
        const QString path = name.startsWith(QLatin1String("quillory-")) ? modulePath(name) : name;
        if (path.isEmpty()) {
            reasons += QStringLiteral("%1: not found. ").arg(name);
            continue;
        }
        auto library = std::make_shared<QLibrary>(path);
        // A library with unresolved symbols then fails in load, with a reason, and not at a later
        // call.
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (library->load()) {
            opened.insert(name, library);
            return library.get();
        }
        reasons += library->errorString() + QStringLiteral(". ");
    }
    if (error)
        *error = reasons.trimmed();
    return nullptr;
}

QFunctionPointer resolve(QLibrary* library, const char* symbol, QString* error)
{
    // The error is left as it is, so a reason given by open survives.
    if (!library)
        return nullptr;
    const QFunctionPointer f = library->resolve(symbol);
    if (!f && error)
        *error = QStringLiteral("%1 has no function %2.").arg(library->fileName(), QString::fromLatin1(symbol));
    return f;
}

} // namespace modLoadableModules
