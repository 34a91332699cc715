#pragma once
// The program's loadable modules and the large system libraries it opens
// only when first needed (an OCR engine, a scanner interface, a camera
// stack): loading them at start-up would make every start pay for what
// few sessions use. A library that cannot be opened is reported with the
// system's reason; the feature that needs it then says it is unavailable.
#include <QFunctionPointer>
#include <QString>
#include <QStringList>

#include <utility>

class QLibrary;

namespace modLoadableModules {

// The path of one of the program's modules (a file name such as
// "quillory-idreader.so"): beside the program, else in the build's libexec
// folder; empty when neither holds it.
QString modulePath(const QString& fileName);

// Opens the library once per process and keeps it open: the first of the
// names that loads (a module's file name, or a system library's sonames
// such as "libtesseract.so.5"). Null with the reason when none loads.
QLibrary* open(const QStringList& names, QString* error = nullptr);

// A function of an opened library by name, or null with the reason.
QFunctionPointer resolve(QLibrary* library, const char* symbol, QString* error = nullptr);

// Resolves each of the named functions into the pointers given, in order:
// false (and nothing is kept) when any is missing.
template <class... F>
bool resolveAll(QLibrary* library, QString* error, std::pair<F*, const char*>... functions)
{
    bool ok = true;
    ((ok = ok && (*functions.first = reinterpret_cast<F>(resolve(library, functions.second, error))) != nullptr),
     ...);
    if (!ok)
        ((*functions.first = nullptr), ...);
    return ok;
}

// Opens the library (as open) and resolves the named functions into the
// pointers given (as resolveAll): false with the reason, and no pointer
// kept, when either fails.
template <class... F>
bool load(const QStringList& names, QString* error, std::pair<F*, const char*>... functions)
{
    QLibrary* library = open(names, error);
    return library && resolveAll(library, error, functions...);
}

// One function into its slot of a table (for tables listed by a macro).
template <class F>
bool resolveInto(QLibrary* library, F& slot, const char* symbol, QString* error)
{
    slot = reinterpret_cast<F>(resolve(library, symbol, error));
    return slot != nullptr;
}

// A library's table of functions as loaded once per process: all of them,
// or none and the reason the library is unusable.
template <class Table>
struct LoadedTable {
    Table functions;
    QString error;
    bool ok = false;

    // The table, or null with the reason.
    const Table* get(QString* reason) const
    {
        if (!ok && reason)
            *reason = error;
        return ok ? &functions : nullptr;
    }
};

// Opens the library by its soname and fills the table with fill(library,
// table, reason), which resolves every function or returns false; a
// failure leaves the table empty and the loader's reason.
template <class Table, class Fill>
LoadedTable<Table> loadTable(const QString& soname, Fill fill)
{
    LoadedTable<Table> loaded;
    QLibrary* library = open({soname}, &loaded.error);
    loaded.ok = library && fill(library, loaded.functions, loaded.error);
    if (!loaded.ok)
        loaded.functions = Table();
    return loaded;
}

} // namespace modLoadableModules

// A system library's table of functions, listed by a macro LIST(X) that
// names each function of the library's header once:
//   struct Table { LIST(QUILLORY_FUNCTION_MEMBER) };
//   static const auto loaded = QUILLORY_LOAD_FUNCTIONS(Table, soname, LIST);
// Each member is named and typed as its function.
#define QUILLORY_FUNCTION_MEMBER(name) decltype(&::name) name = nullptr;
#define QUILLORY_FUNCTION_RESOLVE(name) &&::modLoadableModules::resolveInto(library, table.name, #name, &reason)
#define QUILLORY_LOAD_FUNCTIONS(Table, soname, LIST)                                                            \
    ::modLoadableModules::loadTable<Table>(soname, [](QLibrary* library, Table& table, QString& reason) {       \
        return true LIST(QUILLORY_FUNCTION_RESOLVE);                                                            \
    })
