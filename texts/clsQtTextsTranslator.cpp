#include "texts/clsQtTextsTranslator.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstring>
#include <string_view>

#include "texts/modL10.h"

namespace {

struct QtText {
    std::string_view context;
    std::string_view text;
};

// The file dialog's list, its context menu and its questions; the text
// boxes' and spin boxes' context menus; a document window's own menu. Qt
// writes "%1" where the catalogue writes "{%s}" for its own texts: these
// keep Qt's marker, which the translation keeps too.
constexpr QtText kTexts[] = {
    {"QFileSystemModel", "Name"},
    {"QFileSystemModel", "Size"},
    {"QFileSystemModel", "Type"},
    {"QFileSystemModel", "Kind"},
    {"QFileSystemModel", "Date Modified"},
    {"QFileSystemModel", "Computer"},
    {"QFileSystemModel", "My Computer"},
    {"QFileSystemModel", "Invalid filename"},
    {"QAbstractFileIconProvider", "Folder"},
    {"QAbstractFileIconProvider", "File"},
    {"QAbstractFileIconProvider", "%1 File"},
    {"QAbstractFileIconProvider", "Drive"},
    {"QFileDialog", "Folder"},
    {"QFileDialog", "File"},
    {"QFileDialog", "%1 File"},
    {"QFileDialog", "File Folder"},
    {"QFileDialog", "Drive"},
    {"QFileDialog", "Unknown"},
    {"QFileDialog", "My Computer"},
    {"QFileDialog", "Recent Places"},
    {"QFileDialog", "New Folder"},
    {"QFileDialog", "&Rename"},
    {"QFileDialog", "&Delete"},
    {"QFileDialog", "Show &hidden files"},
    {"QFileDialog", "&New Folder"},
    {"QFileDialog", "Are you sure you want to delete '%1'?"},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"},
    {"QFileDialog", "Could not delete directory."},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
    {"QFileDialog", "All Files (*)"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given."},
    {"QLineEdit", "&Undo"},
    {"QLineEdit", "&Redo"},
    {"QLineEdit", "Cu&t"},
    {"QLineEdit", "&Copy"},
    {"QLineEdit", "&Paste"},
    {"QLineEdit", "Delete"},
    {"QLineEdit", "Select All"},
    {"QWidgetTextControl", "&Undo"},
    {"QWidgetTextControl", "&Redo"},
    {"QWidgetTextControl", "Cu&t"},
    {"QWidgetTextControl", "&Copy"},
    {"QWidgetTextControl", "Copy &Link Location"},
    {"QWidgetTextControl", "&Paste"},
    {"QWidgetTextControl", "Delete"},
    {"QWidgetTextControl", "Select All"},
    {"QAbstractSpinBox", "&Select All"},
    {"QAbstractSpinBox", "&Step up"},
    {"QAbstractSpinBox", "Step &down"},
    // A document window's own menu (its icon, or the menu bar's while it is
    // maximized) and the tips of its frame's buttons.
    {"QMdiSubWindow", "&Restore"},
    {"QMdiSubWindow", "&Move"},
    {"QMdiSubWindow", "&Size"},
    {"QMdiSubWindow", "Mi&nimize"},
    {"QMdiSubWindow", "Ma&ximize"},
    {"QMdiSubWindow", "Stay on &Top"},
    {"QMdiSubWindow", "&Close"},
    {"QMdiSubWindow", "Minimize"},
    {"QMdiSubWindow", "Maximize"},
    {"QMdiSubWindow", "Restore Down"},
    {"QMdiSubWindow", "Restore"},
    {"QMdiSubWindow", "Close"},
    {"QMdiSubWindow", "Help"},
};

} // namespace

bool clsQtTextsTranslator::isTranslatedText(const char* context, const char* sourceText)
{
    if (!context || !sourceText)
        return false;
    const std::string_view c(context);
    const std::string_view t(sourceText);
    for (const QtText& entry : kTexts)
        if (entry.context == c && entry.text == t)
            return true;
    return false;
}

QString clsQtTextsTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!modL10::isTranslationActive() || !isTranslatedText(context, sourceText))
        return QString();
    // Qt breaks its lines with "\n", the catalogue with its own token.
    QString english = QString::fromUtf8(sourceText);
    english.replace(QLatin1Char('\n'), modL10::kLineBreakToken);
    // The lookup gives the text back when it has no translation: Qt then
    // shows its own text.
    const QString translated = modL10::lookUpTranslation(english);
    if (translated.isEmpty() || translated == english)
        return QString();
    QString shown = translated;
    return shown.replace(modL10::kLineBreakToken, QStringLiteral("\n"));
}

void clsQtTextsTranslator::installOnce()
{
    static QPointer<clsQtTextsTranslator> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new clsQtTextsTranslator(app);
    QCoreApplication::installTranslator(installed);
}
