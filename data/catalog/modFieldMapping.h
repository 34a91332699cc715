#pragma once
// Proposes, for the program's standard person fields, the cardholder
// column that holds each one by comparing names: exactly, then with "_"
// and blanks removed, then through groups of synonyms ("fname" for
// "FirstName"). Letter case never counts. A column goes to one field at
// most, to the first that takes it.
#include <QString>
#include <QStringList>

class clsTokenValuePair;
class clsTokenValuePairList;

namespace modFieldMapping {

// Fills the still-empty values (empty text or Empty; any other value,
// Null included, is left) of the list, whose tokens are field names, with
// column names. The caller's names are not changed. False without a list
// or names.
bool autoMapFields(clsTokenValuePairList* fields, const QStringList* columnNames);

// The three passes for one pair; each takes the column it finds out of
// the working names and answers true then.
bool mapByExactName(clsTokenValuePair& pair, QStringList& names);
bool mapByNormalizedName(clsTokenValuePair& pair, QStringList& names);
bool mapBySynonym(clsTokenValuePair& pair, QStringList& names);

// "_" becomes a blank, then every blank goes.
QString normalizeName(const QString& name);
// The synonym groups, each "(name)(name)..." in lower case.
const QStringList& buildSynonymTable();

} // namespace modFieldMapping
