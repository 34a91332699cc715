/*
 * Requests for help end in showHTMLHelp, which turns a command number into a page, has viewerFor
 * find or create the help window, loads the page and brings the window to the front. The window is
 * shared through one QPointer, and keepUsableBeside moves it between parents so that a modal
 * dialog does not block it. HelpKey catches F1, finds a context id by walking up the window's
 * parents and calls showHelpTopic, which falls back to the default topic when an id cannot be
 * shown.
 */
#include "shell/help/modHelp.h"

#include "shell/help/frmHelpViewer.h"
#include "shell/help/modHelpPaths.h"
#include "shell/help/modHelpTopics.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "core/files/modBasicFileOperations.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"

#include "texts/modL10.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <exception>

namespace modHelp {
namespace {

QPointer<frmHelpViewer>& viewer()
{
    static QPointer<frmHelpViewer> window;
    return window;
}

QString helpFolder()
{
    return modHelpPaths::getHelpFolder();
}

bool helpFileExists(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QString::fromUtf8(modHelpTopics::kDefaultPage.data(),
                                                             modHelpTopics::kDefaultPage.size())))
        .isFile();
}


// Tests the help pages; shows the box and answers False when they are missing.
bool checkHelpFile(const QString& folder)
{
    if (helpFileExists(folder))
        return true;
    modMSGFile::showHelpFileNotFoundMessage();
    return false;
}

// While a modal dialog runs, every other window is blocked: help opened
// from it belongs to it, so it can be read and used beside the dialog, and
// goes back to the main window when the dialog ends.
void keepUsableBeside(frmHelpViewer* window, QWidget* owner)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == window)
        return;
    QWidget* parent = modal ? modal : owner;
    if (window->parentWidget() != parent) {
        // setParent hides a window, so one that was visible has to be shown again. Passing the
        // present flags keeps it a top-level window; setParent without flags would embed it as a
        // child in the dialog.
        const bool shown = window->isVisible();
        window->setParent(parent, window->windowFlags());
        if (shown)
            window->show();
    }
    // One connection is kept for the whole program. Dropping the former one first means that the
    // end of an earlier dialog cannot pull the help window away from the dialog it now belongs to.
    static QMetaObject::Connection ended;
    QObject::disconnect(ended);
    if (!modal)
        return;
    // Before the dialog goes, so the help window is not deleted with it.
    auto giveBack = [window] {
        QObject::disconnect(ended);
        const bool shown = window->isVisible();
        window->setParent(modShellUiHost::mainWindow(), window->windowFlags());
        if (shown)
            window->show();
    };
    // The help window is the context object, so its deletion also drops the connection and
    // giveBack never runs on a dead pointer. A modal widget that is no QDialog has no finished
    // signal.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        ended = QObject::connect(dialog, &QDialog::finished, window, giveBack);
    else
        ended = QObject::connect(modal, &QObject::destroyed, window, giveBack);
}

frmHelpViewer* viewerFor(QWidget* owner, const QString& folder)
{
    if (viewer() && viewer()->helpFolder() != folder)
        viewer()->close();
    if (!viewer()) {
        auto* window = new frmHelpViewer(folder, owner);
        // Closing the window leads to its deletion, which empties viewer(); a raw pointer to it
        // should not be kept.
        window->setAttribute(Qt::WA_DeleteOnClose);
        viewer() = window;
    }
    keepUsableBeside(viewer(), owner);
    return viewer();
}

class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+F1 and other combinations pass through. Key events also reach the QWindow behind a
        // widget, and the filter sees those too; the widget test skips them and makes the cast
        // below valid.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (qobject_cast<frmHelpViewer*>(window))
            return false;
        showHelpTopic(getHelpContextIDForWindow(window));
        return true;
    }
};

void present(frmHelpViewer* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QString defaultPage()
{
    return QString::fromUtf8(modHelpTopics::kDefaultPage.data(), modHelpTopics::kDefaultPage.size());
}

// The default topic of the running program, when its page is there.
QString programDefaultPage(const QString& folder)
{
    // The bytes must outlive the string_view made from them. A listed program whose page file is
    // absent still gets index.html.
    const QByteArray program = modShellUiHost::productTexts().programBaseName.toUtf8();
    for (const auto& row : modHelpTopics::kProgramDefaultPages) {
        if (std::string_view(program.constData(), static_cast<size_t>(program.size())) != row.program)
            continue;
        const QString page = QString::fromUtf8(row.page.data(), static_cast<qsizetype>(row.page.size()));
        if (QFileInfo(QDir(folder).filePath(page)).isFile())
            return page;
    }
    return defaultPage();
}

} // namespace

// The first matching row wins, so a form listed twice gets the id of its upper row. "frmPrint"
// gives 9, "frmprint" gives 0.
int32_t getHelpContextIDForFormName(const QString& formName)
{
    const QByteArray name = formName.toUtf8();
    for (const auto& row : modHelpTopics::kFormTopics) {
        if (std::string_view(name.constData(), static_cast<size_t>(name.size())) == row.form)
            return row.id;
    }
    return 0;
}

int32_t getHelpContextIDForForm(const QWidget* form)
{
    return form ? getHelpContextIDForFormName(form->objectName()) : 0;
}

// Having an id does not mean having a page: 7 gives "print.html#print-options", while 4, the id of
// frmDBSource, gives an empty text.
QString getTopicPage(int32_t contextId)
{
    for (const auto& row : modHelpTopics::kTopicPages) {
        if (row.id == contextId)
            return QString::fromUtf8(row.page.data(), static_cast<qsizetype>(row.page.size()));
    }
    return QString();
}

frmHelpViewer* showHTMLHelp(QWidget* owner, const QString& folder, int32_t command, int32_t data)
{
    try {
        // Handled before the file test, so an open window can be closed even after the pages have
        // gone.
        if (command == cmdCloseAll) {
            if (viewer())
                viewer()->close();
            return nullptr;
        }
        // Silent here: the box about missing pages comes from checkHelpFile, which
        // showHelpContents and its siblings call first.
        if (!helpFileExists(folder))
            return nullptr;
        QString page;
        switch (command) {
        case cmdDisplayTopic:
            page = programDefaultPage(folder);
            break;
        case cmdDisplayToc:
            page = defaultPage() + QStringLiteral("#contents");
            break;
        case cmdDisplayIndex:
            page = defaultPage() + QStringLiteral("#keywords");
            break;
        case cmdDisplaySearch:
            page = viewer() && viewer()->helpFolder() == folder ? viewer()->currentPage() : defaultPage();
            if (page.isEmpty())
                page = defaultPage();
            break;
        case cmdHelpContext:
            page = getTopicPage(data);
            // The anchor is cut off for the file test: "print.html#progress" is looked up as
            // "print.html". Returning before viewerFor means no window is created or moved for an
            // absent page.
            if (page.isEmpty() || !QFileInfo(QDir(folder).filePath(page.section(QLatin1Char('#'), 0, 0))).isFile())
                return nullptr;
            break;
        default:
            return nullptr;
        }
        frmHelpViewer* window = viewerFor(owner, folder);
        if (!window->showPage(page))
            return nullptr;
        if (command == cmdDisplaySearch)
            window->showSearch();
        present(window);
        return window;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showHTMLHelp"), &e);
        return nullptr;
    } catch (...) {
        modCLShare::reportCaught(QStringLiteral("showHTMLHelp"), nullptr);
        return nullptr;
    }
}

frmHelpViewer* openViewer()
{
    return viewer();
}

void showHelpContents()
{
    const QString folder = helpFolder();
    if (checkHelpFile(folder))
        showHTMLHelp(modShellUiHost::mainWindow(), folder, cmdDisplayToc, 0);
}

void showHelpIndex()
{
    const QString folder = helpFolder();
    if (checkHelpFile(folder))
        showHTMLHelp(modShellUiHost::mainWindow(), folder, cmdDisplayIndex, 0);
}

void F1Search()
{
    const QString folder = helpFolder();
    if (checkHelpFile(folder))
        showHTMLHelp(modShellUiHost::mainWindow(), folder, cmdDisplaySearch, 0);
}

void showHelpTopic(int32_t contextId)
{
    const QString folder = helpFolder();
    if (!checkHelpFile(folder))
        return;
    QWidget* owner = modShellUiHost::mainWindow();
    const int32_t command = contextId == 0 ? cmdDisplayTopic : cmdHelpContext;
    // Null is the signal to fall back: id 4 has no page, so the default topic opens instead.
    if (!showHTMLHelp(owner, folder, command, contextId))
        showHTMLHelp(owner, folder, cmdDisplayTopic, 0);
}

int32_t getHelpContextIDForWindow(const QWidget* window)
{
    // At each step an id set as a property beats the one found by object name, and a property of 0
    // counts as none. An unnamed box without the property, opened from frmPrintOptions, takes that
    // form's id.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const QVariant id = w->property(modL10::kHelpContextProperty);
        if (id.isValid() && id.toInt() != 0)
            return id.toInt();
        const int32_t byName = getHelpContextIDForForm(w);
        if (byName != 0)
            return byName;
    }
    return 0;
}

void registerHelpKey()
{
    static QPointer<HelpKey> installed;
    // Without an application object nothing is installed, and a later call can still succeed. The
    // application owns the filter.
    if (installed || !QCoreApplication::instance())
        return;
    installed = new HelpKey(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void closeAllHelp()
{
    showHTMLHelp(nullptr, helpFolder(), cmdCloseAll, 0);
}

void contactSupport(QWidget* owner)
{
    // The handle is 0 when there is no owner. As with the Windows ShellExecute call, results up to
    // 32 count as failure.
    const QString address = modProductLabelCommon::getSupportEmailAddress();
    const int64_t window = owner ? static_cast<int64_t>(owner->winId()) : 0;
    // Where the desktop has no handler to start, the user is given the
    // address to write to instead of a command that seems to do nothing.
    if (modBasicFileOperations::shellExecute(window, QString(), QStringLiteral("mailto:") + address, QString(), 1) <= 32)
        modMSGFile::showMailProgramNotStartedMessage(address);
}

} // namespace modHelp
