#pragma once
// Looking up the shown texts: every caption and message is written in
// English in the code and looked up by that text in the strings of the
// workstation's language; "{%s}" placeholders are filled from arguments.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

namespace modL10 {

inline const QString kPlaceholder = QStringLiteral("{%s}");
inline const QString kLineBreakToken = QStringLiteral("{\\n}");

QString getLocalizedString(const QString& english, const QVariantList& args = {});

template <class... Args>
QString tr(const QString& english, const Args&... args)
{
    return getLocalizedString(english, QVariantList{QVariant::fromValue(args)...});
}

QString getLanguageName(int32_t code);
QString getLanguageNameForCode(int32_t code);

// Fills the placeholders from the arguments in one left-to-right pass: an
// argument that itself holds the placeholder is inserted as it stands.
QString fillPlaceholders(const QString& text, const QString& placeholder, const QVariantList& args,
                         bool removeUnfilled);

QString encodeLineBreaks(const QString& text);
QString decodeLineBreaks(const QString& text);

bool isTranslationActive();
bool isApplicationReady();
QString lookUpTranslation(const QString& key);
bool findEnglishIndex(const QString& key, int32_t& index);

// Loads the strings of a language: keys and translations in matching order.
// They are sorted here by the lookup's own comparison, so the binary search
// never depends on the order the database delivered them in.
void loadStrings(int32_t languageCode, const QStringList& keys, const QStringList& translations);
int32_t languageCode();
// Drops the loaded strings (language 0, empty arrays).
void clearStrings();

// The comparison of the lookup: case-insensitive, by the user's locale.
int compareKeys(const QString& a, const QString& b);

} // namespace modL10
