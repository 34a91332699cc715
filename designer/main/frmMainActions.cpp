// The designer main window's commands: its actions, made from the menu
// table, with their pictures; the standard and arrangement toolbars and the
// object toolbox that show them; and what each command runs.
#include "designer/main/frmMain.h"

#include "core/files/modFilePathsCommon.h"
#include "designer/files/modFileSave.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/files/modDesignerFiles.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "data/session/modZDOMisc.h"
#include "document/clsPageSettings.h"
#include "designer/main/infDesignerHost.h"
#include "designer/main/modMainWindowTable.h"
#include "designer/main/jDesignerBar.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsGridSettings.h"
#include "document/clsLayer.h"
#include "document/clsPageSettings.h"
#include "document/clsRulerSettings.h"
#include "designer/main/infPrintDialogs.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "visitor/company/modCompanyForm.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/controls/modKeptPictures.h"
#include "widgets/controls/modSvgIcons.h"
#include "widgets/kit/modPermission.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QProgressBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

using modServices::Service;
namespace table = modMainWindowTable;

namespace {

// A picture of the icon theme by its standard name (or the theme's
// symbolic variant of it).
QIcon themePicture(const QString& name)
{
    modWindowKit::prepareIconTheme();
    // One icon per name for the program's life: a main window made again
    // (after a log-out) finds its pictures ready.
    static QHash<QString, QIcon> made;
    if (const auto found = made.constFind(name); found != made.constEnd())
        return *found;
    const QIcon icon =
        QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon::fromTheme(name + QStringLiteral("-symbolic"));
    made.insert(name, icon);
    return icon;
}

// The folder of our own pictures, looked up once for as long as the
// resources folder named in the environment stays the same: the window
// takes some thirty pictures from it as it is made.
QString ownPicturesFolder()
{
    static QString namedFolder;
    static QString folder;
    const QString named = qEnvironmentVariable("QUILLORY_RESOURCES");
    if (folder.isEmpty() || named != namedFolder) {
        namedFolder = named;
        folder = modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer/");
    }
    return folder;
}

QString ownPicturePath(const QString& file) { return ownPicturesFolder() + file + QStringLiteral(".svg"); }

// The icon theme made ready and the pictures kept between runs read, once
// for each batch of pictures given (the window's, a menu's).
void openPictures()
{
    modWindowKit::prepareIconTheme();
    modKeptPictures::open(modFilePathsCommon::getKeptPicturesPath());
}

// The theme's picture, else our own; kept between runs (modKeptPictures),
// so a later start draws neither. The pictures are open (openPictures).
QIcon pictureOf(const QString& themeName, const QString& ownFile)
{
    const QString own = ownFile.isEmpty() ? QString() : ownPicturePath(ownFile);
    return modKeptPictures::icon(themeName + QLatin1Char('|') + own, own, [themeName, own] {
        QIcon icon = themeName.isEmpty() ? QIcon() : themePicture(themeName);
        if (icon.isNull() && !own.isEmpty())
            icon = modSvgIcons::icon(own);
        return icon;
    });
}

// The actions that stand on a toolbar from the start need their pictures
// at once.
bool isOnToolbar(const QString& action)
{
    static const QSet<QString> names = [] {
        QSet<QString> set = {QStringLiteral("mnuFitToScreen")};
        auto add = [&set](const auto& rows) {
            for (const table::ButtonRow& row : rows)
                if (*row.action)
                    set.insert(QString::fromLatin1(row.action));
        };
        add(table::kStandardToolbar);
        add(table::kArrangementToolbar);
        return set;
    }();
    return names.contains(action);
}

QString unescapeAmpersands(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

} // namespace

const QStringList& frmMain::hostedCommands()
{
    static const QStringList list = {
        QStringLiteral("mnuDBSetup"), QStringLiteral("mnuPageSetup"),
        QStringLiteral("mnuDocumentProperties"),
        QStringLiteral("EditProperties"), QStringLiteral("mnuSpacingHorizontal"), QStringLiteral("mnuSpacingVertical"),
        QStringLiteral("mnuGridProperties"), QStringLiteral("mnuCaptureImage"),
        QStringLiteral("mnuViewCustomTemplates"), QStringLiteral("mnuStandardTemplates"), QStringLiteral("mnuOptions"),
        QStringLiteral("mnuAdminUserAccounts"),
        QStringLiteral("mnuAdminChangePassword"), QStringLiteral("HelpContents"), QStringLiteral("HelpIndex"),
        QStringLiteral("HelpSearch"), QStringLiteral("HelpWhatsNew"), QStringLiteral("HelpExamples"),
        QStringLiteral("HelpShortcutKeys"), QStringLiteral("HelpContactUs"), QStringLiteral("HelpUpdates"),
        QStringLiteral("HelpAbout"),
    };
    return list;
}

void frmMain::setTip(QAction* a, const QString& tip)
{
    QString implied = a->text();
    implied.remove(QLatin1Char('&'));
    if (implied.endsWith(QStringLiteral("...")))
        implied.chop(3);
    if (implied.trimmed() != tip)
        a->setToolTip(tip);
}

void frmMain::readPictures() { openPictures(); }

void frmMain::givePicture(QAction* a)
{
    const auto pending = m_pendingPictures.constFind(a);
    if (pending == m_pendingPictures.constEnd())
        return;
    const PendingPicture picture = *pending;
    m_pendingPictures.erase(pending);
    if (!picture.theme.isEmpty() || !picture.own.isEmpty())
        a->setIcon(pictureOf(picture.theme, picture.own));
}

void frmMain::givePictures(QMenu* menu)
{
    openPictures();
    for (QAction* a : menu->actions())
        givePicture(a);
}

void frmMain::createActions()
{
    for (const table::MenuRow& row : table::kMenus) {
        const QString parentName = QString::fromLatin1(row.parent);
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf16(row.caption);
        QMenu* parent = m_menus.value(parentName);
        QAction* a = nullptr;
        if (row.entry == table::Entry::Submenu) {
            auto* m = parentName.isEmpty() ? menuBar()->addMenu(caption) : parent->addMenu(caption);
            m->setObjectName(name);
            m->setToolTipsVisible(true);
            connect(m, &QMenu::aboutToShow, m, [this, m] { givePictures(m); });
            m_menus.insert(name, m);
            a = m->menuAction();
        } else if (row.entry == table::Entry::Separator) {
            a = parent->addSeparator();
        } else {
            // Made whole before its menu holds it: each change to an action
            // in a menu is a notice to the menu.
            a = new QAction(caption, parent);
            a->setCheckable(row.checkable);
            if (*row.shortcut)
                a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            parent->addAction(a);
        }
        a->setObjectName(name);
        if (*row.icon)
            m_pendingPictures[a].theme = QString::fromLatin1(row.icon);
        m_actions.insert(name, a);
        m_order << name;
    }
    for (const table::PictureRow& row : table::kOwnPictures)
        if (QAction* a = m_actions.value(QString::fromLatin1(row.action)))
            m_pendingPictures[a].own = QString::fromLatin1(row.file);
    QSet<QString> inMenus;
    for (const char* name : table::kMenuPictures)
        inMenus.insert(QString::fromLatin1(name));
    for (QAction* a : std::as_const(m_actions))
        a->setIconVisibleInMenu(inMenus.contains(a->objectName()));
    // Pictures of the toolbars' actions now, the others when a menu shows.
    openPictures();
    for (QAction* a : std::as_const(m_actions))
        if (isOnToolbar(a->objectName()))
            givePicture(a);
    // The recent files are paths: shown as they are.
    for (int i = 0; i < 3; ++i)
        modL10::setDoNotTranslate(m_actions.value(QStringLiteral("mnuFilesRecent%1").arg(i)));
    // "About" and the program's name, looked up once here.
    QAction* about = m_actions.value(QStringLiteral("HelpAbout"));
    about->setText(modL10::tr(QStringLiteral("About {%s}"), modProductLabelCommon::getProgramName()));
    modL10::setDoNotTranslate(about);
}

void frmMain::createToolbars()
{
    auto makeBar = [this](const char* name, const QString& title) {
        auto* bar = new jDesignerBar(title, this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setIconSize(QSize(16, 16));
        m_toolbars.insert(bar->objectName(), bar);
        return bar;
    };
    auto fill = [this](QToolBar* bar, const auto& rows) {
        for (const table::ButtonRow& row : rows) {
            const QString key = QString::fromLatin1(row.key);
            if (!*row.action) {
                QAction* sep = bar->addSeparator();
                if (!key.isEmpty()) {
                    sep->setObjectName(key);
                    m_actions.insert(key, sep);
                    m_order << key;
                }
                continue;
            }
            QAction* a = m_actions.value(QString::fromLatin1(row.action));
            setTip(a, QString::fromUtf16(row.tip));
            bar->addAction(a);
            m_actions.insert(key, a);
            if (QWidget* button = bar->widgetForAction(a))
                button->setObjectName(key);
        }
    };
    QToolBar* standard = makeBar("tlbMenuOptions", QStringLiteral("Standard"));
    fill(standard, table::kStandardToolbar);
    pbFile = new QProgressBar(standard);
    pbFile->setObjectName(QStringLiteral("pbFile"));
    pbFile->setTextVisible(false);
    pbFile->setMaximumWidth(160);
    m_fileProgress = standard->addWidget(pbFile);
    m_fileProgress->setVisible(false);
    addToolBar(Qt::TopToolBarArea, standard);
    addToolBarBreak();
    QToolBar* arrangement = makeBar("tlbProperties", QStringLiteral("Arrangement"));
    fill(arrangement, table::kArrangementToolbar);
    addToolBar(Qt::TopToolBarArea, arrangement);
    addToolBarBreak();
}

void frmMain::createToolbox()
{
    auto* box = new jDesignerBar(QStringLiteral("Toolbox"), this);
    box->setObjectName(QStringLiteral("tlbToolboxObjects"));
    box->setIconSize(QSize(32, 32));
    m_toolbars.insert(box->objectName(), box);
    m_tools = new QActionGroup(this);
    m_tools->setExclusive(true);
    openPictures();
    // Each tool is made whole before its button: every change to an action
    // on a bar is a notice its button follows.
    QList<QAction*> tools;
    for (const table::ToolRow& row : table::kToolbox) {
        const QString key = QString::fromLatin1(row.key);
        auto* a = new QAction(pictureOf(QString(), QString::fromLatin1(row.picture)), QString::fromUtf16(row.tip), box);
        a->setObjectName(key);
        a->setCheckable(true);
        a->setData(row.tool);
        m_tools->addAction(a);
        m_actions.insert(key, a);
        m_order << key;
        tools << a;
        connect(a, &QAction::triggered, this, [this, row] {
            frmOUDoc* w = activeDocumentWindow();
            if (!w)
                return;
            if (row.tool != static_cast<int>(DesignTool::MagneticStripe)) {
                setTool(row.tool);
                return;
            }
            setTool(row.tool);
            runHost(QStringLiteral("ObjectsMagStripe"));
            setTool(static_cast<int>(DesignTool::Pointer));
        });
    }
    // The pointer is the tool from the start (the first activation chooses
    // it again), so the first frame shows the toolbox as it stays.
    if (QAction* pointer = m_actions.value(modDesignTools::getToolKey(DesignTool::Pointer)))
        pointer->setChecked(true);
    applyStartState();
    for (QAction* a : std::as_const(tools)) {
        box->addAction(a);
        if (QWidget* button = box->widgetForAction(a))
            button->setObjectName(a->objectName());
    }
    addToolBar(Qt::LeftToolBarArea, box);
}

void frmMain::applyStartState()
{
    // The actions take the state of a window without documents before the
    // bars make buttons of them: from then on each change is a notice to
    // every button and menu item of the action, and the first refresh (at
    // load) changes only what differs from this.
    modDesignerUIState::applyState(currentState(), [this](const QString& name) { return m_actions.value(name); });
}

void frmMain::connectCommands()
{
    auto on = [this](const char* name, std::function<void()> f) {
        m_commands.insert(QString::fromLatin1(name), std::move(f));
    };
    auto onWindow = [this, on](const char* name, std::function<void(frmOUDoc&)> f) {
        on(name, [this, f] {
            if (frmOUDoc* w = activeDocumentWindow())
                f(*w);
            refreshUIControls();
        });
    };
    on("FileNew", [this] {
        if (!mayDesign())
            return;
        // The new-document wizard when a host offers it.
        if (auto* host = Service<infDesignerHost>::find();
            host && host->availableCommands().contains(QStringLiteral("FileNew")))
            return runHost(QStringLiteral("FileNew"));
        clsDocument blank;
        if (modDesignerFiles::makeBlankCard(blank))
            addDocumentWindow(blank, true);
    });
    on("FileOpen", [this] { openExistingDocument(QString(), QString()); });
    on("FileOpenSample", [this] { openSampleDocuments(); });
    for (int i = 0; i < 3; ++i)
        m_commands.insert(QStringLiteral("mnuFilesRecent%1").arg(i), [this, i] {
            const QString path = unescapeAmpersands(m_actions.value(QStringLiteral("mnuFilesRecent%1").arg(i))->text());
            // A file that is gone, once told, leaves the list.
            if (!openFile(path) && !QFileInfo::exists(path.trimmed())) {
                modDesignerFiles::removeFromRecentFiles(path);
                refreshRecentFilesList();
            }
        });
    // The document's own frame: with a dialog just closed the area may have
    // no active sub-window while the document is still the current one.
    onWindow("FileClose", [](frmOUDoc& w) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget()))
            sub->close();
    });
    onWindow("FileSave", [this](frmOUDoc& w) { fileSaveRoutine(&w, modFileSave::sdtDesign); });
    onWindow("FileSaveAs", [this](frmOUDoc& w) { fileSaveRoutine(&w, modFileSave::sdtDesignOrPicture); });
    // The records of the table the design is bound to, to a CSV or text
    // file; a design bound to no table, or an empty table, has none to save.
    onWindow("mnuExportRecords", [](frmOUDoc& w) {
        const DocumentPtr document = w.getDocumentData();
        std::shared_ptr<clsZDOSession> session = document ? document->getZDOSession() : nullptr;
        if (session && session->getCommand()->getLinkedTable().trimmed().isEmpty())
            session.reset();
        else if (session && !modZDOMisc::fetchRecordsOrTell(session.get()))
            return;
        modZDOMisc::exportRecordsToFile(session.get());
    });
    on("FileExit", [this] { exitProgram(); });
    onWindow("mnuPrint", [this](frmOUDoc& w) {
        // The right is checked here, whatever started the command.
        auto* host = Service<infDesignerHost>::get("frmMain.mnuFilePrint_Click");
        if (!host || !host->loggedInUserRights().print) {
            modPermission::showNotPermitted();
            return;
        }
        auto* dialogs = Service<infPrintDialogs>::get("frmMain.mnuFilePrint_Click");
        if (!dialogs)
            return;
        // A job moves the document's serial starts and start cell: the
        // document is then changed too, though the job saved them already.
        const auto document = w.getDocumentData();
        // A document just opened has not read its table yet: its records
        // are opened so the dialog sees its fields bound to them. A source
        // that cannot give them is named in a box, and nothing is printed.
        if (const auto session = document ? document->getZDOSession() : nullptr;
            session && !session->getCommand()->getLinkedTable().trimmed().isEmpty() &&
            !session->getRecordset()->isRecordsetOpen() && !modZDOMisc::fetchRecordsOrTell(session.get()))
            return;
        if (dialogs->showPrintDialog(document, this).modified || document->getNeedToSave())
            w.markNeedToSave();
    });
    // A failing undo or redo stops there and is reported.
    onWindow("EditUndo", [](frmOUDoc& w) {
        try {
            w.undo();
        } catch (const std::exception& e) {
            modCLShare::reportCaught(QStringLiteral("EditUndo_Click"), &e);
        }
    });
    onWindow("EditRedo", [](frmOUDoc& w) {
        try {
            w.redo();
        } catch (const std::exception& e) {
            modCLShare::reportCaught(QStringLiteral("EditRedo_Click"), &e);
        }
    });
    onWindow("EditCut", [](frmOUDoc& w) { w.cut(); });
    onWindow("EditCopy", [](frmOUDoc& w) { w.copy(); });
    onWindow("EditPaste", [](frmOUDoc& w) { w.paste(); });
    onWindow("EditDelete", [](frmOUDoc& w) { w.deleteSelection(); });
    // Select All, from the menu as from Ctrl+A, selects the text of the
    // text box the user is in; the design's objects otherwise.
    on("EditSelectAll", [this] {
        if (QWidget* focused = focusWidget(); focused && focused->isEnabled() && focused->isVisible()) {
            QLineEdit* edit = qobject_cast<QLineEdit*>(focused);
            if (auto* combo = qobject_cast<QComboBox*>(focused))
                edit = combo->lineEdit();
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
                return spin->selectAll();
            if (edit)
                return edit->selectAll();
        }
        if (frmOUDoc* w = activeDocumentWindow())
            w->selectAll();
        refreshUIControls();
    });
    onWindow("EditUnSelectAll", [](frmOUDoc& w) { w.unselectAll(); });
    onWindow("EditBF", [](frmOUDoc& w) { w.arrange(ArrangeCommand::BringToFront); });
    onWindow("EditMoveOneUp", [](frmOUDoc& w) { w.arrange(ArrangeCommand::BringForward); });
    onWindow("EditMoveOneDown", [](frmOUDoc& w) { w.arrange(ArrangeCommand::SendBackward); });
    onWindow("EditSB", [](frmOUDoc& w) { w.arrange(ArrangeCommand::SendToBack); });
    struct Align {
        const char* name;
        int h;
        int v;
        AlignReference reference;
    };
    static constexpr Align aligns[] = {
        {"ObjectsAlignObjLeft", 1, 0, AlignReference::ActiveObject},
        {"ObjectsAlignObjCentre", 2, 0, AlignReference::ActiveObject},
        {"ObjectsAlignObjRight", 3, 0, AlignReference::ActiveObject},
        {"ObjectsAlignObjTop", 0, 1, AlignReference::ActiveObject},
        {"ObjectsAlignObjMiddle", 0, 2, AlignReference::ActiveObject},
        {"ObjectsAlignObjBottom", 0, 3, AlignReference::ActiveObject},
        {"ObjectsAlignDocLeft", 1, 0, AlignReference::Page},
        {"ObjectsAlignDocCentre", 2, 0, AlignReference::Page},
        {"ObjectsAlignDocRight", 3, 0, AlignReference::Page},
        {"ObjectsAlignDocTop", 0, 1, AlignReference::Page},
        {"ObjectsAlignDocMiddle", 0, 2, AlignReference::Page},
        {"ObjectsAlignDocBottom", 0, 3, AlignReference::Page},
    };
    for (const Align& a : aligns)
        onWindow(a.name, [a](frmOUDoc& w) { w.align(a.h, a.v, a.reference); });
    // The selected objects take the active object's width, height or both.
    onWindow("mnuSizeWidth", [](frmOUDoc& w) { w.makeSameSize(clsCollObj::ssWidth); });
    onWindow("mnuSizeHeight", [](frmOUDoc& w) { w.makeSameSize(clsCollObj::ssHeight); });
    onWindow("mnuSizeBoth", [](frmOUDoc& w) { w.makeSameSize(clsCollObj::ssBoth); });
    onWindow("EditStretchWidth", [](frmOUDoc& w) { w.stretchToPage(0); });
    onWindow("EditStretchHeight", [](frmOUDoc& w) { w.stretchToPage(1); });
    onWindow("EditStretchBoth", [](frmOUDoc& w) { w.stretchToPage(2); });
    // Adjust Width takes the height, Adjust Height the width.
    onWindow("mnuSymmetricWidth", [](frmOUDoc& w) { w.makeSymmetric(false); });
    onWindow("mnuSymmetricHeight", [](frmOUDoc& w) { w.makeSymmetric(true); });
    onWindow("mnuGroup", [](frmOUDoc& w) { w.group(); });
    onWindow("mnuUngroup", [](frmOUDoc& w) { w.ungroup(); });
    // No undo step, but a change of the design: closing asks to save it.
    onWindow("EditLockObjects", [](frmOUDoc& w) {
        if (!w.getDocumentData()->getPageSettings())
            return;
        if (auto settings = w.getDocumentSettings()) {
            settings->setLockObjects(!settings->getLockObjects());
            w.markNeedToSave();
        }
    });
    // The Add menu (and the pop-up's Add submenu) adds the object at once,
    // half the page's size in its centre, as one undo step: a keyboard user
    // places objects without dragging.
    struct AddObject {
        const char* name;
        int32_t type;
    };
    static constexpr AddObject adds[] = {
        {"ObjectsLine", infDesignObject::otLine},       {"ObjectsRect", infDesignObject::otRectangle},
        {"ObjectsEllipse", infDesignObject::otEllipse}, {"ObjectsBarcode", infDesignObject::otBarcode},
        {"ObjectsText", infDesignObject::otTextField},  {"ObjectsBarcode2d", infDesignObject::otBarcode2d},
    };
    // The canvas then takes the keys (arrows move the new object).
    for (const AddObject& a : adds)
        onWindow(a.name, [this, a](frmOUDoc& w) {
            if (!refuseHiddenLayer(w))
                w.surface()->addObject(a.type);
            w.surface()->setFocus();
        });
    onWindow("ObjectsImage", [this](frmOUDoc& w) {
        if (!refuseHiddenLayer(w))
            w.surface()->addImageObject();
        w.surface()->setFocus();
    });
    on("ObjectsMagStripe", [this] { m_actions.value(QStringLiteral("MAGNETIC STRIPE"))->trigger(); });
    // Live data: the user's draw mode (1 on, 0 off), which the canvas hands
    // to the objects it draws. The check mark has already flipped.
    on("mnuLiveData", [this] {
        const bool live = m_actions.value(QStringLiteral("mnuLiveData"))->isChecked();
        if (auto user = modApp::getPrdUser())
            user->setDrawMode(live ? 1 : 0);
        // The setting is the user's: every open design is drawn with it.
        for (frmOUDoc* w : documentWindows()) {
            w->readLiveRecords();
            w->surface()->update();
        }
        refreshUIControls();
    });
    on("mnuFrontSide", [this] { setDesignSide(DesignSide::front); });
    on("mnuBackSide", [this] { setDesignSide(DesignSide::back); });
    onWindow("mnuZoomIn", [](frmOUDoc& w) { w.zoomIn(); });
    onWindow("mnuZoomOut", [](frmOUDoc& w) { w.zoomOut(); });
    on("mnuFitToScreen", [this] { fitActiveWindowToScreen(); });
    on("mnuToolbarStandard", [this] { showStandardToolbar(m_actions.value(QStringLiteral("mnuToolbarStandard"))->isChecked()); });
    on("mnuToolbarArrangement",
       [this] { showArrangementToolbar(m_actions.value(QStringLiteral("mnuToolbarArrangement"))->isChecked()); });
    on("mnuToolbarProperties", [this] { showPropertiesToolbar(m_actions.value(QStringLiteral("mnuToolbarProperties"))->isChecked()); });
    on("mnuToolbox", [this] { showToolbox(m_actions.value(QStringLiteral("mnuToolbox"))->isChecked()); });
    on("mnuColorPalette", [this] { showColorPalette(m_actions.value(QStringLiteral("mnuColorPalette"))->isChecked()); });
    onWindow("mnuRuler", [](frmOUDoc& w) {
        if (auto ruler = w.getRulerSettings())
            ruler->setRulerVisibility(!ruler->getRulerVisibility());
        w.refreshRulers();
    });
    // The user's next documents show or hide their grid likewise.
    onWindow("mnuGrid", [](frmOUDoc& w) {
        if (auto grid = w.getGridSettings()) {
            grid->setGridVisibility(!grid->getGridVisibility());
            if (const auto user = modApp::getPrdUser(); user && user->getOptionsGrid())
                user->getOptionsGrid()->setGridVisibility(grid->getGridVisibility());
        }
        w.surface()->update();
    });
    on("mnuLayersWindow", [this] { toggleLayersWindow(); });
    // Refresh repaints and reconnects the design's data session, so that
    // live data and record lists show what the database holds now.
    onWindow("mnuRefreshDocument", [](frmOUDoc& w) {
        w.surface()->refreshDocument();
        if (const DocumentPtr document = w.getDocumentData())
            if (const auto session = document->getZDOSession())
                session->resetConnection();
        w.readLiveRecords();
    });
    on("WindowCascade", [this] { arrangeDocumentWindows(0); });
    on("WindowTHorizontal", [this] { arrangeDocumentWindows(1); });
    on("WindowTVertical", [this] { arrangeDocumentWindows(2); });
    for (const QString& c : hostedCommands())
        m_commands.insert(c, [this, c] { runHost(c); });
    // Options: every window keeps as many undo steps as the options say
    // (the dialog gives the active window the new grid itself).
    m_commands.insert(QStringLiteral("mnuOptions"), [this] {
        runHost(QStringLiteral("mnuOptions"));
        for (frmOUDoc* w : documentWindows())
            w->surface()->history().setUndoLevel(modDefaults::getDefaultUndoRedoLevel());
        refreshUIControls();
    });
    const auto company = [this](const char* name, std::function<void()> command, bool closeDocumentsFirst = false) {
        const QString key = QString::fromLatin1(name);
        m_commands.insert(key, [this, key, command = std::move(command), closeDocumentsFirst] {
            // The Admin menu's rules decide who may run each command.
            if (key.startsWith(QLatin1String("mnuAdmin")) && !modDesignerUIState::mayRunAdminCommand(currentState(), key))
                return;
            runCompanyCommand(command, closeDocumentsFirst);
        });
    };
    company("mnuFileLogOut", [this] { modCompanyForm::logOut(*this); }, true);
    company("mnuAdminNew", [this] { modCompanyForm::createCompany(*this); });
    company("mnuAdminOpen", [this] { modCompanyForm::openCompany(*this, false, false); });
    company("mnuAdminOpenSample", [this] { modCompanyForm::openCompany(*this, true, false); });
    company("mnuAdminOpenLast", [this] { modCompanyForm::openCompany(*this, false, true); });
    company("mnuAdminClose", [this] { modCompanyForm::closeCompanyCommand(*this); }, true);
    company("mnuAdminSaveAs", [this] { modCompanyForm::saveCompanyAs(*this); });
    company("mnuAdminSetup", [this] { modCompanyForm::showCompanySetup(*this); });
    company("mnuAdminLocalSettings", [this] { modCompanyForm::showLocalSettings(*this); });
    // The Window menu lists the document windows below its own items.
    connect(m_menus.value(QStringLiteral("mnuWindow")), &QMenu::aboutToShow, this, [this] {
        QMenu* menu = m_menus.value(QStringLiteral("mnuWindow"));
        qDeleteAll(m_windowList);
        m_windowList.clear();
        const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
        if (!subs.isEmpty())
            m_windowList << menu->addSeparator();
        for (int i = 0; i < subs.size(); ++i) {
            QMdiSubWindow* sub = subs[i];
            QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
            modL10::setDoNotTranslate(a);
            a->setCheckable(true);
            a->setChecked(sub == m_mdi->activeSubWindow());
            // The chosen design takes the keys, as it does when it was
            // already the active one and the focus was on a bar.
            connect(a, &QAction::triggered, this, [this, sub] {
                m_mdi->setActiveSubWindow(sub);
                if (auto* w = qobject_cast<frmOUDoc*>(sub->widget()))
                    w->surface()->setFocus(Qt::OtherFocusReason);
            });
            m_windowList << a;
        }
    });

    for (auto it = m_commands.constBegin(); it != m_commands.constEnd(); ++it)
        if (QAction* a = m_actions.value(it.key()))
            connect(a, &QAction::triggered, this, [f = it.value()] { f(); });
}
