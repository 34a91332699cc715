#pragma once
// The names of the installed fonts (fontconfig through QFontDatabase), read
// once and shared by every font box of the program as one sorted model, so
// a window with several font boxes opens without copying the list.
#include <QStringList>

class QAbstractItemModel;
class QComboBox;

namespace modFontNames {

// Reads the installed families again (the first use reads them anyway).
void initializeFontNames();
// The installed families, sorted without regard to case.
const QStringList& installedFontNames();
// The shared model over installedFontNames.
QAbstractItemModel* fontNamesModel();
// A test or benchmark may stand in a list of its own; empty restores the
// installed one at the next use.
void setFontNamesForTesting(const QStringList& names);
// The first installed name that begins with the text, case ignored; empty
// for an empty text or when none does.
QString findInstalledFont(const QString& typed);

} // namespace modFontNames
