#pragma once
// Looking up the shown texts: every caption and message is written in
// English in the code and looked up by that text in the strings of the
// workstation's language; "{%s}" placeholders are filled from arguments.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>

class QGroupBox;
class QWidget;
class QObject;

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

// The locale of a language the windows show in: its month and weekday
// names and its date, time and number formats. English keeps the locale
// the program started with. Loading a language's strings (and dropping
// them) makes its locale the default one, so QLocale() follows the
// windows' language.
QLocale getLocaleForCode(int32_t code);
QLocale getLocale();

// The comparison of the lookup: case-insensitive, by the user's locale.
int compareKeys(const QString& a, const QString& b);

// --- The language database -------------------------------------------------

// Start-up: makes sure the database exists in the application data folder,
// then opens it with the language chosen for this workstation.
void initializeL10DB();
// Opens the database read-only, keeps the code and loads the strings. No
// file: nothing is loaded and every text stays English.
void openLanguageDatabase(int32_t languageCode);
// Shut-down: closes the database; the loaded strings stay.
void releaseLanguageDatabase();
void loadLanguageStrings();
// One column of the language table ("0" the keys, "1" French, ...) in the
// order of buildLanguageStringsQuery; empty after any failure.
QStringList getLanguageStrings(const QString& languageCodeText);
QString buildLanguageStringsQuery(int32_t languageCode);
// Stores the translation of an English text for the language in use, in
// the language database and in the strings held in memory. A translation
// longer than 255 characters is refused with a message; False when no
// translation is active or the database refuses the write (reported).
bool updateAnExistingRowWithNewValueForForeignLanguageColumn(const QString& english, const QString& translation);
// Opens the database at a path of the caller's choice (tests, tools).
void openLanguageDatabaseAt(const QString& path, int32_t languageCode);


// --- Window localisation ----------------------------------------------------

// A widget's tag, compared exactly: "DNT" leaves it untranslated; "NR" on a
// check box or radio button widens it to its translated caption.
inline const char* const kTagProperty = "l10Tag";
inline const QString kTagDoNotTranslate = QStringLiteral("DNT");
inline const QString kTagResize = QStringLiteral("NR");
// The help context id of a window, set by localizeForm.
inline const char* const kHelpContextProperty = "helpContextId";

// A window's Load step: sets its help context id, and when a translation is
// active translates its title and walks all of its controls.
void localizeForm(QWidget* form);
// Translates each of the widgets, and the widgets inside them.
void localizeControls(const QList<QWidget*>& controls);
// Translates a widget that is not one of the known kinds: its tool tip, and
// the controls inside it.
void localizeTooltipOrUserControl(QWidget* control);
bool isDoNotTranslate(const QObject* control);
// Gives a frame whose title is in a script its font lacks the font the
// title is drawn in, so that the room the frame leaves its title is the
// title's (localizeControls does so for each frame it translates; a frame
// titled by the code as it is made calls it itself).
void fitTitleToScript(QGroupBox* frame);
// Tags a control "DNT": its text is data (a name, a path, a number) or was
// already looked up when it was set.
void setDoNotTranslate(QObject* control);

// Where the shortcut marker ("&") of a caption puts its letter in the text
// as shown (the caption without its markers, "&&" showing one "&"); -1
// when the caption has none.
int shortcutPosition(const QString& caption, QString* shown = nullptr);
// True when the shortcut letter is not a grapheme cluster of its own (or
// the second half of a conjunct): the underline would split a letter from
// its vowel sign or other marks, which breaks the letter on screen. Such a caption takes the "(&X)" form after
// its text instead.
bool shortcutSplitsLetter(const QString& caption);

// The width, in twips, of a check box tagged "NR" whose translated caption
// measures textTwips: 1.44 times the text plus 315 for the box and margin.
int32_t resizedOptionWidthTwips(double textTwips);

} // namespace modL10
