#include "shell/modHelp.h"

#include "shell/frmHelpViewer.h"
#include "shell/modHelpPaths.h"
#include "shell/modHelpTopics.h"
#include "shell/modShellUiHost.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

#include <QDir>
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

void showHelpFileNotFoundMessage()
{
    modCLShare::showMessage(QStringLiteral("Unable to locate the help file."), mb::OKOnly,
                            QStringLiteral("Help file not found!"), true);
}

// Tests the help pages; shows the box and answers False when they are missing.
bool checkHelpFile(const QString& folder)
{
    if (helpFileExists(folder))
        return true;
    showHelpFileNotFoundMessage();
    return false;
}

frmHelpViewer* viewerFor(QWidget* owner, const QString& folder)
{
    if (viewer() && viewer()->helpFolder() != folder)
        viewer()->close();
    if (!viewer()) {
        auto* window = new frmHelpViewer(folder, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        viewer() = window;
    }
    return viewer();
}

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

} // namespace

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
        if (command == cmdCloseAll) {
            if (viewer())
                viewer()->close();
            return nullptr;
        }
        if (!helpFileExists(folder))
            return nullptr;
        QString page;
        switch (command) {
        case cmdDisplayTopic:
            page = defaultPage();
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
    if (!showHTMLHelp(owner, folder, command, contextId))
        showHTMLHelp(owner, folder, cmdDisplayTopic, 0);
}

void closeAllHelp()
{
    showHTMLHelp(nullptr, helpFolder(), cmdCloseAll, 0);
}

} // namespace modHelp
