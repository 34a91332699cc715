#include "texts/modL10.h"
#include "texts/modL10Meaning.h"

#include "texts/infTextsSession.h"
#include "texts/modServices.h"

#include "texts/infMessageBox.h"

#include "platform/runtime/rtAppData.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modLanguageDatabase.h"
#include "texts/modMSGReliability.h"
#include "texts/modTextsHost.h"
#include "texts/clsQtTextsTranslator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QRegularExpression>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <exception>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace modL10 {
namespace {

struct Strings {
    int32_t code = 0;
    QStringList keys;
    QStringList translations;
};

Strings& strings()
{
    static Strings s;
    return s;
}

const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator col;
        col.setCaseSensitivity(Qt::CaseInsensitive);
        return col;
    }();
    return c;
}

} // namespace

int compareKeys(const QString& a, const QString& b)
{
    return collator().compare(a, b);
}

QString getLanguageNameForCode(int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("French");
    case 2: return QStringLiteral("Spanish");
    case 3: return QStringLiteral("Dutch");
    case 4: return QStringLiteral("Hindi");
    default: return QStringLiteral("English");
    }
}

QString getLanguageName(int32_t code) { return getLanguageNameForCode(code); }

QString encodeLineBreaks(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), kLineBreakToken);
}

QString decodeLineBreaks(const QString& text)
{
    QString t = text;
    return t.replace(kLineBreakToken, QStringLiteral("\r\n"));
}

QString fillPlaceholders(const QString& text, const QString& placeholder, const QVariantList& args,
                         bool removeUnfilled)
{
    if (placeholder.isEmpty() || text.isEmpty())
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const QVariant& arg : args) {
        const qsizetype at = text.indexOf(placeholder, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        bool ok = true;
        const QString value = rt::cStr(arg, &ok);
        if (!ok) {
            rt::clearError();
            break;
        }
        out += QStringView(text).mid(from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    QString rest = text.mid(from);
    if (removeUnfilled)
        rest.remove(placeholder);
    return out + rest;
}

bool isApplicationReady() { return modTextsHost::isApplicationReady(); }

bool isTranslationActive() { return isApplicationReady() && strings().code != 0; }

namespace {

// Keys that differ only in letter case ("layer", "Layer") sort side by side
// and all match the search; the one written exactly as asked keeps its own
// translation, any other match stands when none is.
int32_t exactCaseNeighbour(const QStringList& keys, const QString& key, int32_t found)
{
    if (keys[found] == key)
        return found;
    for (int32_t i = found - 1; i >= 0 && compareKeys(key, keys[i]) == 0; --i)
        if (keys[i] == key)
            return i;
    for (int32_t i = found + 1; i < keys.size() && compareKeys(key, keys[i]) == 0; ++i)
        if (keys[i] == key)
            return i;
    return found;
}

} // namespace

bool findEnglishIndex(const QString& key, int32_t& index)
{
    const QStringList& keys = strings().keys;
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(keys.size()) - 1;
    while (low <= high) {
        const int32_t mid = static_cast<int32_t>(rt::roundHalfEven((low + high) / 2.0));
        const int c = compareKeys(key, keys[mid]);
        if (c == 0) {
            index = exactCaseNeighbour(keys, key, mid);
            return true;
        }
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    index = -1;
    return false;
}

QString lookUpTranslation(const QString& key)
{
    const Strings& s = strings();
    int32_t index = -1;
    if (!s.keys.isEmpty() && s.code != 0 && findEnglishIndex(key, index)) {
        if (index >= s.translations.size())
            return QString();
        const QString& t = s.translations[index];
        if (!t.isEmpty())
            return t;
    }
    return key;
}

QString getLocalizedString(const QString& english, const QVariantList& args)
{
    if (english.isEmpty())
        return QString();
    const QString encoded = encodeLineBreaks(english);
    const QString result = isTranslationActive() ? lookUpTranslation(encoded) : encoded;
    if (result.isEmpty())
        return result;
    return fillPlaceholders(decodeLineBreaks(withoutMeaning(result)), kPlaceholder, args, true);
}

QString withoutMeaning(const QString& text)
{
    if (!text.endsWith(QLatin1Char('}')))
        return text;
    const qsizetype at = text.lastIndexOf(QLatin1String("{#"));
    return at > 0 ? text.left(at) : text;
}

void setCaptionByKey(QAbstractButton* button, QStringView key)
{
    button->setProperty(kCaptionKeyProperty, key.toString());
    button->setText(getLocalizedString(key.toString()));
}

void loadStrings(int32_t languageCode, const QStringList& keys, const QStringList& translations)
{
    Strings& s = strings();
    const qsizetype n = std::min(keys.size(), translations.size());
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compareKeys(keys[a], keys[b]) < 0; });
    s.keys.clear();
    s.translations.clear();
    s.keys.reserve(n);
    s.translations.reserve(n);
    for (qsizetype i : order) {
        s.keys.append(encodeLineBreaks(keys[i]));
        s.translations.append(encodeLineBreaks(translations[i]));
    }
    s.code = languageCode;
    QLocale::setDefault(getLocaleForCode(languageCode));
    clsQtTextsTranslator::installOnce();
}

int32_t languageCode() { return strings().code; }

void clearStrings()
{
    strings() = Strings{};
    QLocale::setDefault(getLocaleForCode(0));
}

QLocale getLocaleForCode(int32_t code)
{
    // Taken before the first change, so English always returns to it.
    static const QLocale started;
    switch (code) {
    case 1: return QLocale(QLocale::French, QLocale::France);
    case 2: return QLocale(QLocale::Spanish, QLocale::Spain);
    case 3: return QLocale(QLocale::Dutch, QLocale::Netherlands);
    case 4: return QLocale(QLocale::Hindi, QLocale::India);
    default: return started;
    }
}

QLocale getLocale() { return getLocaleForCode(strings().code); }

} // namespace modL10

// --- The language database -------------------------------------------------

namespace modL10 {
namespace {

const QString kConnection = QStringLiteral("quillory-language-strings");

bool& sessionOpen()
{
    static bool open = false;
    return open;
}

QString& sessionPath()
{
    static QString path;
    return path;
}

constexpr qsizetype kMaxTranslationLength = 255;

// Whether the database is opened in any case (a damaged one is reported)
// or only when it already holds the rows this program ships (silently
// left closed otherwise).
enum class Opening { Always, IfCurrent };
bool openLanguageDatabaseWhen(const QString& path, int32_t languageCode, Opening when);

} // namespace


void initializeL10DB()
{
    // Qt's own texts (the file dialog's headings, the text boxes' menus)
    // follow the language from here on.
    clsQtTextsTranslator::installOnce();
    try {
        // The workstation's language; English when the session cannot say.
        const auto* session = modServices::Service<infTextsSession>::get("modL10.initializeL10DB");
        const int32_t code = session ? session->preferredLanguage() : 0;
        // A database that already holds the rows this program ships is read
        // as it is, through the connection its strings are read by: the
        // update would open it once more to change nothing.
        if (!rt::isApplicationDataFolderRefused()
            && openLanguageDatabaseWhen(modLanguageDatabase::getLanguageDatabasePath(), code, Opening::IfCurrent))
            return;
        // One that cannot be created leaves the program in English, the
        // same as a missing file.
        modLanguageDatabase::ensureLanguageDatabase();
        openLanguageDatabase(code);
    } catch (const std::exception& e) {
        rt::raise(rt::errApplicationDefined, QString::fromLocal8Bit(e.what()));
        modCLShare::reportError(QStringLiteral("initializeL10DB"), rt::errNumber());
    }
}

void openLanguageDatabase(int32_t languageCode)
{
    // A refused application data folder (a link, another user's) is not
    // read from; the program stays in English.
    if (rt::isApplicationDataFolderRefused()) {
        releaseLanguageDatabase();
        return;
    }
    openLanguageDatabaseAt(modLanguageDatabase::getLanguageDatabasePath(), languageCode);
}

void openLanguageDatabaseAt(const QString& path, int32_t languageCode)
{
    openLanguageDatabaseWhen(path, languageCode, Opening::Always);
}

namespace {

bool openLanguageDatabaseWhen(const QString& path, int32_t languageCode, Opening when)
{
    releaseLanguageDatabase();
    if (!QFileInfo(path).isFile())
        return false;
    // Opening again replaces what an earlier opening loaded.
    clearStrings();
    sessionOpen() = modLanguageDatabase::openReadOnly(path, kConnection);
    QString why;
    // In English no translation is read: the file's header, table and a
    // first row are checked, not its every page.
    const bool readable = sessionOpen() && modLanguageDatabase::checkReadable(kConnection, &why, languageCode != 0);
    if (when == Opening::IfCurrent && (!readable || !modLanguageDatabase::holdsShippedRows(kConnection))) {
        releaseLanguageDatabase();
        return false;
    }
    if (!readable) {
        // A damaged database leaves the program in English, said once per
        // file rather than at every lookup.
        releaseLanguageDatabase();
        static QStringList reported;
        if (!reported.contains(path)) {
            reported << path;
            modMSGReliability::showLanguageDatabaseDamagedMessage(path, why);
        }
        return false;
    }
    sessionPath() = path;
    strings().code = languageCode;
    loadLanguageStrings();
    return true;
}

} // namespace

bool updateAnExistingRowWithNewValueForForeignLanguageColumn(const QString& english, const QString& translation)
{
    try {
        if (translation.size() > kMaxTranslationLength) {
            modCLShare::showMessage(QStringLiteral("Please add the translated text manually to the database."),
                                    mb::OKOnly | mb::Exclamation, QString(), true);
            return false;
        }
        const int32_t code = strings().code;
        if (english.isEmpty() || code == 0 || sessionPath().isEmpty())
            return false;
        const QString key = encodeLineBreaks(english);
        const QString value = encodeLineBreaks(translation);
        QString reason;
        if (!modLanguageDatabase::storeTranslation(sessionPath(), getLanguageNameForCode(code), key, value, &reason)) {
            rt::raise(rt::errPathFileAccess, reason);
            modCLShare::reportError(QStringLiteral("modL10.updateAnExistingRowWithNewValueForForeignLanguageColumn"),
                                    rt::errNumber());
            return false;
        }
        Strings& s = strings();
        int32_t index = -1;
        if (findEnglishIndex(key, index) && s.keys[index] == key) {
            s.translations[index] = value;
        } else {
            // A new key goes where the lookup's order puts it.
            qsizetype at = 0;
            while (at < s.keys.size() && compareKeys(s.keys[at], key) < 0)
                ++at;
            s.keys.insert(at, key);
            s.translations.insert(at, value);
        }
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

void releaseLanguageDatabase()
{
    modLanguageDatabase::close(kConnection);
    sessionOpen() = false;
}

void loadLanguageStrings()
{
    if (!isTranslationActive())
        return;
    const int32_t code = strings().code;
    const QStringList keys = getLanguageStrings(QStringLiteral("0"));
    const QStringList translations = getLanguageStrings(QString::number(code));
    loadStrings(code, keys, translations);
}

QString buildLanguageStringsQuery(int32_t) { return modLanguageDatabase::languageStringsQuery(); }

QStringList getLanguageStrings(const QString& languageCodeText)
{
    if (!sessionOpen())
        return {};
    bool ok = false;
    const int32_t code = languageCodeText.trimmed().toInt(&ok);
    QStringList column =
        modLanguageDatabase::readColumn(kConnection, getLanguageNameForCode(ok ? code : 0), &ok);
    if (ok)
        return column;
    rt::raise(rt::errApplicationDefined, QStringLiteral("The language strings could not be read."));
    modCLShare::reportError(QStringLiteral("getLanguageStrings"), rt::errNumber());
    return {};
}

// --- Window localisation ----------------------------------------------------

namespace {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString translated(const QString& text) { return getLocalizedString(text); }

QString tagOf(const QObject* o) { return o ? o->property(kTagProperty).toString() : QString(); }

void translateToolTip(QWidget* w)
{
    if (!w->toolTip().isEmpty())
        w->setToolTip(translated(w->toolTip()));
}

// The tool tip an action shows when none was set: its text without access
// keys and without a closing ellipsis.
QString impliedToolTip(const QString& text)
{
    QString t;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        t += text[i];
    }
    if (t.endsWith(QStringLiteral("...")))
        t.chop(3);
    else if (t.endsWith(QChar(0x2026)))
        t.chop(1);
    return t.trimmed();
}

void translateActions(const QList<QAction*>& actions)
{
    for (QAction* a : actions) {
        // An action already translated (a menu's action sits in its menu
        // and its menu bar) is left alone: its text is no key any more.
        if (!a || isDoNotTranslate(a) || a->property("l10Done").toBool())
            continue;
        a->setProperty("l10Done", true);
        const QString text = a->text();
        const QString tip = a->toolTip();
        const QString shown = translated(text);
        a->setText(shown);
        if (!tip.isEmpty() && tip != impliedToolTip(text)) {
            a->setToolTip(translated(tip));
        } else {
            // Qt's own tip drops only the "&", which leaves a trailing "(X)"
            // of a caption whose shortcut letter is added after the text.
            static const QRegularExpression addedShortcut(QStringLiteral("\\s*\\(&[^)]\\)"));
            if (shown.contains(addedShortcut))
                a->setToolTip(impliedToolTip(QString(shown).remove(addedShortcut)));
        }
    }
}

double twipsPerPixel(const QWidget* w)
{
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    return 1440.0 / dpi;
}

void widenToCaption(QAbstractButton* b)
{
    const double textTwips = QFontMetrics(b->font()).horizontalAdvance(b->text()) * twipsPerPixel(b);
    const int px = static_cast<int>(rt::roundHalfEven(resizedOptionWidthTwips(textTwips) / twipsPerPixel(b)));
    b->resize(px, b->height());
}

void translateComboBox(QComboBox* c)
{
    const QString current = translated(c->currentText());
    for (int i = 0; i < c->count(); ++i)
        c->setItemText(i, translated(c->itemText(i)));
    const int at = c->findText(current, Qt::MatchExactly);
    if (at >= 0)
        c->setCurrentIndex(at);
    else if (c->isEditable())
        c->setEditText(current);
}

// Widgets whose inner widgets are their own business, not controls of the
// form: the walk does not go into them.
bool isClosed(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QCalendarWidget*>(w))
        return true;
    return false;
}

bool isUserControl(const QWidget* w)
{
    const char* name = w->metaObject()->className();
    return name && name[0] == 'j';
}

QList<QWidget*> childControls(const QWidget* w)
{
    if (isClosed(w))
        return {};
    return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void translateControl(QWidget* w)
{
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction()) {
        return; // shows its action, which its tool bar or menu translates
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A caption of two meanings is translated by the row it names,
        // unless the window has given the button a caption of its own since.
        const QString key = b->property(kCaptionKeyProperty).toString();
        b->setText(translated(!key.isEmpty() && withoutMeaning(key) == b->text() ? key : b->text()));
        translateToolTip(b);
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && tagOf(b) == kTagResize)
            widenToCaption(b);
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(translated(l->text()));
        translateToolTip(l);
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(translated(g->title()));
        fitTitleToScript(g);
        translateToolTip(g);
        return;
    }
    if (auto* d = qobject_cast<QDockWidget*>(w)) {
        d->setWindowTitle(translated(d->windowTitle()));
        translateToolTip(d);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(translated(e->text()));
        translateToolTip(e);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        translateComboBox(c);
        translateToolTip(c);
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setText(translated(l->item(i)->text()));
        translateToolTip(l);
        return;
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            t->setTabText(i, translated(t->tabText(i)));
            if (!t->tabToolTip(i).isEmpty())
                t->setTabToolTip(i, translated(t->tabToolTip(i)));
        }
        translateToolTip(t);
        return;
    }
    if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        if (QTreeWidgetItem* header = t->headerItem()) {
            for (int i = 0; i < header->columnCount(); ++i)
                header->setText(i, translated(header->text(i)));
        }
        translateToolTip(t);
        return;
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        for (int i = 0; i < t->columnCount(); ++i) {
            if (QTableWidgetItem* item = t->horizontalHeaderItem(i))
                item->setText(translated(item->text()));
        }
        // A column the user sizes is widened to show its translated heading.
        QHeaderView* header = t->horizontalHeader();
        for (int i = 0; i < header->count(); ++i)
            if (header->sectionResizeMode(i) == QHeaderView::Interactive && !header->isSectionHidden(i) &&
                header->sectionSize(i) < header->sectionSizeHint(i))
                header->resizeSection(i, header->sectionSizeHint(i));
        translateToolTip(t);
        return;
    }
    if (auto* m = qobject_cast<QMenu*>(w)) {
        translateActions({m->menuAction()});
        translateActions(m->actions());
        return;
    }
    if (auto* m = qobject_cast<QMenuBar*>(w)) {
        translateActions(m->actions());
        return;
    }
    if (auto* t = qobject_cast<QToolBar*>(w)) {
        translateActions(t->actions());
        t->setWindowTitle(translated(t->windowTitle()));
        translateToolTip(t);
        return;
    }
    if (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)) {
        translateToolTip(w);
        return;
    }
    if (qobject_cast<QScrollBar*>(w) || qobject_cast<QProgressBar*>(w))
        return;
    if (qobject_cast<QStatusBar*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w)) {
        translateToolTip(w);
        return;
    }
    translateToolTip(w);
}

void clearActionMarks(QWidget* form)
{
    for (QAction* a : form->findChildren<QAction*>())
        a->setProperty("l10Done", QVariant());
    for (QAction* a : form->actions())
        a->setProperty("l10Done", QVariant());
}

} // namespace

int shortcutPosition(const QString& caption, QString* shown)
{
    QString plain;
    int at = -1;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&') && at < 0)
                at = static_cast<int>(plain.size());
        }
        plain += caption[i];
    }
    if (shown)
        *shown = plain;
    return at;
}

bool shortcutSplitsLetter(const QString& caption)
{
    QString plain;
    const int at = shortcutPosition(caption, &plain);
    if (at < 0)
        return false;
    // A consonant after a virama joins the one before it into a conjunct,
    // whether or not the boundary finder counts them as one cluster.
    if (at > 0 && plain[at - 1].combiningClass() == 9)
        return true;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, plain);
    clusters.setPosition(at);
    if (!clusters.isAtBoundary())
        return true;
    return clusters.toNextBoundary() != at + 1;
}

int32_t resizedOptionWidthTwips(double textTwips)
{
    // The caption's width is taken for mils and turned into twips (x 1.44),
    // which leaves generous room; 315 twips hold the box and its margin.
    return static_cast<int32_t>(rt::roundHalfEven(textTwips * 1440.0 / 1000.0)) + 315;
}

bool isDoNotTranslate(const QObject* control)
{
    return control && tagOf(control) == kTagDoNotTranslate;
}

void setDoNotTranslate(QObject* control)
{
    if (control)
        control->setProperty(kTagProperty, kTagDoNotTranslate);
}

void localizeTooltipOrUserControl(QWidget* control)
{
    if (!control)
        return;
    if (isUserControl(control))
        localizeControls(childControls(control));
    translateToolTip(control);
}

void localizeControls(const QList<QWidget*>& controls)
{
    if (!isTranslationActive())
        return;
    for (QWidget* w : controls) {
        if (!w)
            continue;
        try {
            if (!isDoNotTranslate(w))
                translateControl(w);
        } catch (const std::exception& e) {
            rt::raise(rt::errApplicationDefined, QString::fromLocal8Bit(e.what()));
            modCLShare::reportError(QStringLiteral("localizeControls"), rt::errNumber());
            return;
        }
        // The controls inside this one walk on their own, so a failure in
        // there ends only that inner walk.
        localizeControls(childControls(w));
    }
}

// A frame leaves its title the height of its own font's line. A title in a
// script that font lacks is drawn in a font of the script, whose line can
// stand taller (Devanagari's marks above its letters): drawn so, the title
// reaches over the frame's top edge. The frame then takes the title's font
// first, so that the room follows what is drawn; its contents keep the
// fonts they had.
void fitTitleToScript(QGroupBox* frame)
{
    QString plain;
    shortcutPosition(frame->title(), &plain);
    if (plain.isEmpty())
        return;
    QTextLayout layout(plain, frame->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (qCeil(line.ascent() + line.descent()) <= QFontMetrics(frame->font()).height())
        return;
    QString family;
    qreal tallest = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (raw.ascent() + raw.descent() > tallest) {
            tallest = raw.ascent() + raw.descent();
            family = raw.familyName();
        }
    }
    if (family.isEmpty())
        return;
    const QList<QWidget*> contents = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<QFont> kept;
    for (const QWidget* w : contents) {
        QFont f = w->font();
        f.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
        kept << f;
    }
    QFont font = frame->font();
    font.setFamilies(QStringList{family} + (font.families().isEmpty() ? QStringList{font.family()} : font.families()));
    frame->setFont(font);
    for (qsizetype i = 0; i < contents.size(); ++i)
        contents[i]->setFont(kept[i]);
}

void localizeForm(QWidget* form)
{
    if (!form)
        return;
    const WaitCursor wait;
    const auto* session = modServices::Service<infTextsSession>::get("modL10.localizeForm");
    const int32_t topic = session ? session->helpContext(*form) : 0;
    form->setProperty(kHelpContextProperty, topic);
    if (!isTranslationActive())
        return;
    if (!isDoNotTranslate(form))
        form->setWindowTitle(translated(form->windowTitle()));
    translateActions(form->actions());
    localizeControls(childControls(form));
    clearActionMarks(form);
}

} // namespace modL10
