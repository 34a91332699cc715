#pragma once
// Where the help pages and the tips file of the workstation's language are.
// Both live in the language's support folder ("Support Files/<language>" in
// the application data folder), copied there from the shipped resources;
// when the support folder lacks them the shipped copy is used, and a
// language without its own copy falls back to English.
#include <QString>

namespace modHelpPaths {

// "<application data>/Support Files/<language name>" (no trailing separator).
QString getSupportFilesFolder(int languageCode);
// The shipped resources folder (modFilePathsCommon::getResourcesFolder),
// unless a test set another.
QString getResourcesFolder();
// Overrides the resources folder (tests; an empty text clears it).
void setResourcesFolder(const QString& folder);

// The folder of the help pages ("Help" in the support folder, or the shipped
// "help"); the one whose "index.html" exists, else the support folder's.
QString getHelpFolder();
// The tips file: "<base name>Tooltips.txt" in the support folder, else the
// shipped "tips/<language>/" copy.
QString getTooltipsFilePath();

} // namespace modHelpPaths
