// The designer main window: its frame and document windows, the refresh
// hub, the banner, the layers window, the canvas pop-up menu and its
// events. Beside it: its actions, toolbars and toolbox (frmMainActions.cpp),
// its property bar (frmMainPropertyBar.cpp) with the properties it sets
// (frmMainProperties.cpp), and its file commands (frmMainFileCommands.cpp).
#include "designer/main/frmMain.h"

#include "designer/files/modFileSave.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/layers/frmLayers.h"
#include "document/clsPageSettings.h"
#include "designer/main/infDesignerHost.h"
#include "designer/main/modMainWindowTable.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsGridSettings.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsRulerSettings.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jMessage.h"
#include "widgets/controls/modKeptPictures.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QRegularExpression>
#include <QToolBar>

#include <algorithm>
#include <cmath>

using modServices::Service;
namespace table = modMainWindowTable;

namespace {

QPointer<frmMain>& theWindow()
{
    static QPointer<frmMain> w;
    return w;
}

QStringList& documentsFromCommandLine()
{
    static QStringList list;
    return list;
}

std::function<void()>& beforeFirstText()
{
    static std::function<void()> wait;
    return wait;
}

std::shared_ptr<clsOptionsDialogs> dialogOptions()
{
    auto local = modApp::getPrdLocal();
    return local ? local->getOptionsShowDialogs() : nullptr;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    theWindow() = this;
    // Below 3000 by 5000 twips the window stops shrinking.
    setMinimumSize(200, 333);
    createActions();
    applyStartState();
    createToolbars();
    if (const auto& wait = beforeFirstText())
        wait();
    createPropertyBar();
    createToolbox();
    createColorPalette();
    // The Toolbars items start checked for the bars that show.
    static constexpr std::pair<const char*, const char*> bars[] = {
        {"mnuToolbarStandard", "tlbMenuOptions"}, {"mnuToolbarArrangement", "tlbProperties"},
        {"mnuToolbarProperties", "fraBand"},      {"mnuToolbox", "tlbToolboxObjects"},
        {"mnuColorPalette", "CoolBar1"},
    };
    for (const auto& [item, bar] : bars)
        if (QAction* a = m_actions.value(QString::fromLatin1(item)); a && m_toolbars.value(QString::fromLatin1(bar)))
            a->setChecked(!m_toolbars.value(QString::fromLatin1(bar))->isHidden());

    m_center = new QStackedWidget(this);
    m_mdi = new QMdiArea(m_center);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_picMessage = new QWidget(m_center);
    m_picMessage->setObjectName(QStringLiteral("picMessage"));
    m_banner = new jMessage(m_picMessage);
    m_banner->setObjectName(QStringLiteral("jMessage1"));
    // The banner is centred again whenever its area changes size.
    m_picMessage->installEventFilter(this);
    // The banner shows the company check's own texts.
    modL10::setDoNotTranslate(m_banner);
    for (QWidget* part : m_banner->findChildren<QWidget*>())
        modL10::setDoNotTranslate(part);
    // Its button runs the action the company check gave it: Company Setup
    // or Local Settings.
    connect(m_banner, &jMessage::buttonClicked, this, [this] { modCompanyForm::processMessageAction(*this); });
    m_center->addWidget(m_mdi);
    m_center->addWidget(m_picMessage);
    setCentralWidget(m_center);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { refreshUIControls(); });

    connectCommands();
    // Within a 1024 x 768 screen with the window's frame around it (up to
    // four pixels a side, and its title bar).
    resize(1016, 720);
    load();
}

frmMain::~frmMain()
{
    if (theWindow() == this)
        theWindow() = nullptr;
    // The documents close after the window's own members are gone (their
    // hiding activates one after another): they must not call back into it.
    if (m_mdi)
        QObject::disconnect(m_mdi, nullptr, this, nullptr);
}

frmMain* frmMain::instance() { return theWindow().data(); }

void frmMain::setBeforeFirstText(std::function<void()> wait) { beforeFirstText() = std::move(wait); }

void frmMain::setCommandLineDocuments(const QStringList& paths) { documentsFromCommandLine() = paths; }
QStringList frmMain::commandLineDocuments() { return documentsFromCommandLine(); }

QAction* frmMain::action(const QString& name) const { return m_actions.value(name); }

QToolBar* frmMain::toolbar(const QString& name) const { return m_toolbars.value(name); }

void frmMain::setTool(int tool)
{
    spreadTool(static_cast<DesignTool>(tool), nullptr);
}

// The tool is one for the designer: every design window but the one that
// chose it takes it, and the tool bars show it.
void frmMain::spreadTool(DesignTool tool, frmOUDoc* chosenIn)
{
    m_spreadingTool = true;
    for (frmOUDoc* w : documentWindows())
        if (w != chosenIn)
            w->setToolSelected(tool);
    m_spreadingTool = false;
    showTool(tool);
}

void frmMain::showTool(DesignTool tool)
{
    if (QAction* a = m_actions.value(modDesignTools::getToolKey(tool))) {
        a->setChecked(true);
        return;
    }
    if (QAction* pressed = m_tools ? m_tools->checkedAction() : nullptr) {
        m_tools->setExclusive(false);
        pressed->setChecked(false);
        m_tools->setExclusive(true);
    }
}

frmOUDoc* frmMain::activeDocumentWindow() const
{
    // None while the window is being made (its work area comes last).
    if (!m_mdi)
        return nullptr;
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub && !m_mdi->subWindowList().isEmpty())
        sub = m_mdi->currentSubWindow();
    return sub ? qobject_cast<frmOUDoc*>(sub->widget()) : nullptr;
}

QList<frmOUDoc*> frmMain::documentWindows() const
{
    QList<frmOUDoc*> list;
    if (!m_mdi)
        return list;
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* w = qobject_cast<frmOUDoc*>(sub->widget()))
            list << w;
    return list;
}

int32_t frmMain::openDocumentWindowCount() const { return static_cast<int32_t>(documentWindows().size()); }

void frmMain::watch(frmOUDoc* w)
{
    w->surface()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w->surface(), &QWidget::customContextMenuRequested, this, [this, w](const QPoint& at) {
        // The zoom tool's right click zooms out and the colour picker's picks
        // the fill colour: with either, neither the click nor the menu key
        // opens the pop-up.
        const DesignTool tool = w->surface()->tool();
        if (tool == DesignTool::Zoom || tool == DesignTool::ColorPicker)
            return;
        if (QMenu* popup = preparePopupMenu())
            popup->popup(w->surface()->mapToGlobal(at));
    });
    for (auto signal : {&frmOUDoc::selectionChanged, &frmOUDoc::historyChanged})
        connect(w, signal, this, [this] { refreshUIControls(); });
    connect(w, &frmOUDoc::zoomChanged, this, [this] { refreshUIControls(); });
    connect(w, &frmOUDoc::documentPropertiesRequested, this, [this] {
        QAction* properties = m_actions.value(QStringLiteral("mnuDocumentProperties"));
        if (properties && properties->isEnabled())
            properties->trigger();
    });
    connect(w, &frmOUDoc::modifiedChanged, this, [this] { refreshUIControls(); });
    connect(w, &frmOUDoc::toolChanged, this, [this, w](DesignTool tool) {
        if (m_spreadingTool)
            return;
        // A tool a design's keys or commands chose holds in every design window.
        spreadTool(tool, w);
        // With nothing selected the bar offers the new tool's defaults.
        refreshPropertyControls();
    });
    // The colour picker's left button takes the pen colour, the right
    // button the fill colour.
    connect(w->surface(), &jDesignSurface::colorPicked, this,
            [this](int32_t color, bool fill) { fill ? setFillColor(color) : setPenColor(color); });
    connect(w, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] { refreshUIControls(); });
    });
}

QString frmMain::numberedCaption(const QString& base) const
{
    // Each window's caption is split at its last hyphen: the text before it
    // (ending in the blank before the hyphen) names the base, compared
    // without regard to case, and the number after it counts.
    int highest = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        auto* w = qobject_cast<frmOUDoc*>(sub->widget());
        const QString caption = w && w->getDocumentData() ? w->getDocumentData()->getCaption() : QString();
        const qsizetype hyphen = caption.lastIndexOf(QLatin1Char('-'));
        if (hyphen < 0 || caption.left(hyphen).compare(base + QLatin1Char(' '), Qt::CaseInsensitive) != 0)
            continue;
        static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([0-9]+(\\.[0-9]*)?)"));
        const QRegularExpressionMatch match = leadingNumber.match(caption.mid(hyphen + 1));
        const int number = match.hasMatch() ? static_cast<int>(std::lround(match.captured(1).toDouble())) : 0;
        highest = std::max(highest, number);
    }
    return base + QStringLiteral(" - ") + QString::number(highest + 1);
}

frmOUDoc* frmMain::addDocumentWindow(const clsDocument& document, bool isNew)
{
    auto* w = new frmOUDoc;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (!w->assignDocumentData(document)) {
        delete w;
        return nullptr;
    }
    w->setNewDocument(isNew);
    // A new design prints on the printer's paper that fits its page (an A4
    // sheet of labels on A4, not on the queue's default Letter), and shows
    // the grid of the user's options.
    if (isNew) {
        w->getDocumentData()->autoSelectPaper();
        applyGridOptions(*w);
    }
    // A new design is named after its caption (else its document group) and
    // numbered past every open window of that name: "Untitled - 1",
    // "Untitled - 2", ... An opened file keeps its file name.
    if (isNew) {
        const DocumentPtr data = w->getDocumentData();
        QString base = data->getCaption().trimmed();
        // The group's name is the program's word for the kind of design
        // ("ID Cards", "Labels"): the title gives it in the user's language.
        // A caption the design brings is its own and stays as it is.
        if (base.isEmpty() && data->getPageSettings() && !data->getPageSettings()->getDocumentGroup().trimmed().isEmpty())
            base = modL10::tr(data->getPageSettings()->getDocumentGroup().trimmed());
        if (base.isEmpty())
            base = modL10::tr(QStringLiteral("Untitled"));
        data->setCaption(numberedCaption(base));
    }
    w->setSaveRoutine([this](frmOUDoc& window) { return fileSaveRoutine(&window, modFileSave::sdtDesign); });
    w->setWindowTitle(w->getDocumentData()->getCaption());
    modL10::setDoNotTranslate(w);
    QMdiSubWindow* sub = m_mdi->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A design's window, and its menu button at the menu bar's corner while
    // it fills the frame, show the picture of a document (the toolkit's own
    // logo otherwise).
    if (QAction* newDesign = m_actions.value(QStringLiteral("FileNew")))
        sub->setWindowIcon(newDesign->icon());
    // File > Close holds Ctrl+W for the active design: the document
    // window's own menu keeps its items without keys, or the key would be
    // held twice and do nothing.
    if (QMenu* own = sub->systemMenu())
        for (QAction* a : own->actions())
            a->setShortcuts({});
    watch(w);
    QAction* pointer = m_actions.value(QStringLiteral("POINTER"));
    // A new window takes the tool of the others (the colour picker has no
    // button to read it from).
    frmOUDoc* other = nullptr;
    for (frmOUDoc* d : documentWindows())
        if (d != w && !other)
            other = d;
    if (other && other->surface()->tool() != DesignTool::None)
        w->setToolSelected(other->surface()->tool());
    else
        w->setToolSelected(pointer && m_tools->checkedAction()
                               ? static_cast<DesignTool>(m_tools->checkedAction()->data().toInt())
                               : DesignTool::Pointer);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    // Opened or new, the design shows its whole page; a window opened
    // before the main window shows fits once it does.
    w->zoomToFitWhenShown();
    refreshUIControls();
    return w;
}

void frmMain::applyGridOptions(frmOUDoc& window)
{
    if (const auto grid = window.getGridSettings()) {
        grid->setGridSize(modDefaults::getDefaultGridSize());
        grid->setGridVisibility(modDefaults::getDefaultGridVisibility());
        grid->setGridColor(modDefaults::getDefaultGridColor());
        grid->setGridStyle(modDefaults::getDefaultGridStyle());
    }
    window.surface()->update();
}

bool frmMain::refuseHiddenLayer(frmOUDoc& window)
{
    const auto layer = window.getCurrentLayer();
    if (!layer || layer->isVisible())
        return false;
    modCaptionsCommon::showHiddenLayerMessage(static_cast<int32_t>(DesignTool::Rectangle));
    return true;
}

DesignerUIState frmMain::currentState() const
{
    DesignerUIState s;
    s.designMode = modApp::getAppDesignMode();
    s.doubleSidedAllowed = modApp::isDoubleSidedAllowed();
    s.magStripeAllowed = modApp::isMagStripeAllowed();
    if (auto* host = Service<infDesignerHost>::find()) {
        s.companyLoaded = host->isCompanyLoaded();
        s.bannerShown = isBannerShown();
        s.canConfigureCompany = host->canConfigureCompany();
        const infDesignerHost::Rights r = host->loggedInUserRights();
        s.hasRoles = r.hasRoles;
        s.allowCompanySetup = r.companySetup;
        s.allowLocalSettings = r.localSettings;
        s.administrator = r.administrator;
    }
    if (auto user = modApp::getPrdUser()) {
        s.drawMode = user->getDrawMode();
        // Open Recent shows the first three paths; blank ones are hidden,
        // and a list of nothing but those would open an empty menu.
        const QStringList recent = user->getRecentFiles().mid(0, 3);
        s.hasRecentFiles = std::any_of(recent.cbegin(), recent.cend(), [](const QString& p) { return !p.isEmpty(); });
    }
    if (auto options = dialogOptions())
        s.layersWindowShown = options->getShowLayersDialog();
    const QStringList available = Service<infDesignerHost>::find() ? Service<infDesignerHost>::find()->availableCommands()
                                                                   : QStringList();
    for (const QString& c : hostedCommands())
        if (!available.contains(c))
            s.pending.insert(c);
    if (!modCompanyForm::hasCompanyDialogs())
        s.pending.insert(QStringLiteral("mnuAdminSetup"));
    if (!modCompanyForm::hasCompanyDialogs())
        s.pending.insert(QStringLiteral("mnuAdminLocalSettings"));

    s.openWindowCount = openDocumentWindowCount();
    frmOUDoc* w = activeDocumentWindow();
    s.hasWindow = w != nullptr;
    if (!w)
        return s;
    s.selected = w->selectedCount();
    s.canUndo = w->canUndo();
    s.canRedo = w->canRedo();
    s.clipboardHasItems = w->canPaste();
    if (auto layer = w->getCurrentLayer())
        if (auto objects = layer->getObjects()) {
            s.layerObjectCount = objects->getNumberOfObjects();
            if (s.selected == 1) {
                s.canRaise = !objects->isActiveObjectAtFront();
                s.canLower = !objects->isActiveObjectAtBack();
            }
        }
    if (auto selection = w->getSelectedObjects(); selection && s.selected == 1)
        if (auto first = selection->getObjectItem(1)) {
            s.canResize = first->isResizable();
            s.activeIsGroup = first->getObjectType() == 11;
        }
    s.doubleSided = w->getDoubleSided();
    s.side = w->getCurrentDesignSide();
    // The page sets the zoom's limits, as it does for the canvas's own keys.
    s.atMaximumZoom = w->zoom() >= w->surface()->maximumZoom();
    s.atMinimumZoom = w->zoom() <= w->surface()->minimumZoom();
    if (auto settings = w->getDocumentSettings())
        s.lockObjects = settings->getLockObjects();
    if (auto ruler = w->getRulerSettings())
        s.rulerVisible = ruler->getRulerVisibility();
    if (auto grid = w->getGridSettings())
        s.gridVisible = grid->getGridVisibility();
    return s;
}

void frmMain::refreshUIControls()
{
    if (m_closing)
        return;
    const DesignerUIState s = currentState();
    const auto find = [this](const QString& name) { return m_actions.value(name); };
    modDesignerUIState::applyState(s, find);
    frmOUDoc* w = activeDocumentWindow();
    // The property bar's own controls and the colour swatches follow the
    // document controls.
    for (QWidget* control : std::initializer_list<QWidget*>{m_zoom, m_unit, m_penColor, m_fillColor})
        control->setEnabled(w != nullptr);
    if (w) {
        setZoomValue(w->zoom());
        if (QAction* a = m_actions.value(modDesignTools::getToolKey(w->toolSelected())))
            a->setChecked(true);
    } else {
        m_zoom->setCurrentIndex(0);
    }
    updateObjectDimensions();
    refreshPropertyControls();
    refreshLayersWindowVisibility(w);
}

void frmMain::writeValuesToUI()
{
    if (m_writing)
        return;
    m_writing = true;
    try {
        showMessageBanner(false);
        for (frmOUDoc* w : documentWindows())
            w->surface()->update();
        const DesignerUIState s = currentState();
        modDesignerUIState::applyVisibility(s, [this](const QString& name) { return m_actions.value(name); });
        showColorPalette(true);
        showArrangementToolbar(true);
        refreshUIControls();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmMain.writeValuesToUI()"), &e);
    }
    m_writing = false;
}

void frmMain::showMessageBanner(bool show)
{
    if (show)
        hideDesignerUI();
    m_center->setCurrentWidget(show ? m_picMessage : static_cast<QWidget*>(m_mdi));
    if (show) {
        centreBanner();
        // No design opens behind the banner: New and Open wait for it to go.
        refreshUIControls();
    }
}

void frmMain::centreBanner()
{
    // The banner takes the size of its message and button (never below its
    // minimum), which the company check may just have changed, and stands
    // in the middle of its area.
    const QSize content = m_banner->contentSize();
    m_banner->resize(std::max(content.width(), m_banner->minimumWidth()), content.height());
    m_banner->move((m_picMessage->width() - m_banner->width()) / 2, (m_picMessage->height() - m_banner->height()) / 2);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picMessage && event->type() == QEvent::Resize)
        centreBanner();
    // The position, size and zoom boxes take the keys of a number alone:
    // digits, the decimal and group separators and the minus sign; any
    // other character typed is dropped (Backspace, the arrows and the
    // keys with Ctrl or Alt go on as usual).
    if (event->type() == QEvent::KeyPress &&
        (watched == m_left || watched == m_top || watched == m_width || watched == m_height ||
         (m_zoom && (watched == m_zoom || watched == m_zoom->lineEdit())))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && typed.size() == 1 &&
            typed[0].isPrint() && !QStringLiteral("0123456789.,-").contains(typed[0]))
            return true;
    }
    if (m_zoom && (watched == m_zoom || watched == m_zoom->lineEdit()) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (frmOUDoc* w = activeDocumentWindow()) {
            setZoomValue(w->zoom());
            m_zoom->lineEdit()->selectAll();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::hideDesignerUI()
{
    closeAllDocumentWindows();
    const DesignerUIState s = currentState();
    const auto find = [this](const QString& name) { return m_actions.value(name); };
    modDesignerUIState::applyState(s, find);
    modDesignerUIState::applyAdminVisibility(s, find);
}

void frmMain::setDesignSide(DesignSide side)
{
    frmOUDoc* w = activeDocumentWindow();
    if (!w)
        return;
    w->unselectAll();
    if (w->getDoubleSided() && w->getCurrentDesignSide() != side) {
        w->setCurrentDesignSide(side);
        if (auto layer = w->getCurrentLayer())
            if (auto objects = layer->getObjects())
                objects->resetActiveObject();
        w->surface()->update();
    }
    refreshUIControls();
}

void frmMain::arrangeDocumentWindows(int16_t arrangement)
{
    if (!activeDocumentWindow())
        return;
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    if (arrangement == 0) {
        m_mdi->cascadeSubWindows();
    } else {
        // One above the other (1) or side by side (2).
        const QSize area = m_mdi->viewport()->size();
        const int n = static_cast<int>(subs.size());
        for (int i = 0; i < n; ++i) {
            subs[i]->showNormal();
            if (arrangement == 1)
                subs[i]->setGeometry(0, i * area.height() / n, area.width(), area.height() / n);
            else
                subs[i]->setGeometry(i * area.width() / n, 0, area.width() / n, area.height());
        }
    }
    refreshUIControls();
}

void frmMain::fitActiveWindowToScreen()
{
    if (frmOUDoc* w = activeDocumentWindow())
        w->zoomToFit();
}

void frmMain::showBar(const char* menuItem, const char* bar, bool show)
{
    m_actions.value(QString::fromLatin1(menuItem))->setChecked(show);
    if (QToolBar* b = m_toolbars.value(QString::fromLatin1(bar)))
        b->setVisible(show);
}

void frmMain::showStandardToolbar(bool show) { showBar("mnuToolbarStandard", "tlbMenuOptions", show); }
void frmMain::showArrangementToolbar(bool show) { showBar("mnuToolbarArrangement", "tlbProperties", show); }
void frmMain::showPropertiesToolbar(bool show) { showBar("mnuToolbarProperties", "fraBand", show); }
void frmMain::showToolbox(bool show) { showBar("mnuToolbox", "tlbToolboxObjects", show); }
void frmMain::showColorPalette(bool show) { showBar("mnuColorPalette", "CoolBar1", show); }

QMenu* frmMain::createPopupMenu()
{
    // The same items as View > Toolbars, so that their check marks follow a
    // bar shown or hidden here; none while that submenu is not offered.
    QAction* toolbars = m_actions.value(QStringLiteral("ViewToolBars"));
    if (!toolbars || !toolbars->menu() || !toolbars->isEnabled() || !toolbars->isVisible())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addActions(toolbars->menu()->actions());
    return menu;
}

frmLayers* frmMain::layersWindow() const { return m_layers.data(); }

void frmMain::refreshLayersWindowVisibility(frmOUDoc* w)
{
    const auto options = dialogOptions();
    const bool wanted = w && (options ? options->getShowLayersDialog() : m_layers && m_layers->isVisible());
    if (!wanted) {
        if (m_layers)
            m_layers->hide();
        return;
    }
    if (!m_layers) {
        m_layers = new frmLayers(this);
        connect(m_layers, &frmLayers::closedByUser, this, [this] {
            if (auto o = dialogOptions())
                o->setShowLayersDialog(false);
            refreshUIControls();
        });
        connect(m_layers, &frmLayers::documentChanged, this, [this] { refreshUIControls(); });
        connect(m_layers, &frmLayers::commandRequested, this, [this](const QString& command) {
            if (QAction* a = m_actions.value(command); a && a->isEnabled())
                a->trigger();
        });
        connect(m_layers, &frmLayers::editMenuRequested, this, [this](const QPoint& at) {
            refreshUIControls();
            if (QMenu* edit = m_menus.value(QStringLiteral("mnuEdit")))
                edit->popup(at);
        });
    }
    m_layers->setWindowTitle(modCaptionsCommon::getCaptionLayersOf(w->getDocumentData()->getCaption()));
    m_layers->refresh(w);
    m_layers->show();
}

void frmMain::toggleLayersWindow()
{
    frmOUDoc* w = activeDocumentWindow();
    if (!w)
        return;
    // The item's check mark has already flipped when it was chosen: the
    // option holds what is shown now.
    const auto options = dialogOptions();
    const bool show = options ? !options->getShowLayersDialog() : !(m_layers && m_layers->isVisible());
    if (options)
        options->setShowLayersDialog(show);
    else if (!show && m_layers)
        m_layers->hide();
    if (!options && show) {
        refreshLayersWindowVisibility(w);
        m_layers->show();
    }
    refreshUIControls();
    // Opened by the user's command, the window takes the keys: a tool
    // window shown beside the main window is not activated by the window
    // manager, and no key would reach its tabs and lists.
    if (show && m_layers && m_layers->isVisible()) {
        m_layers->raise();
        m_layers->activateWindow();
    }
}

QMenu* frmMain::preparePopupMenu()
{
    frmOUDoc* w = activeDocumentWindow();
    if (!w)
        return nullptr;
    refreshUIControls();
    if (!m_popup) {
        m_popup = new QMenu(this);
        m_popup->setObjectName(QStringLiteral("popupMenus"));
        m_popup->setToolTipsVisible(true);
        m_popupLayers = new QAction(QStringLiteral("Show Layers"), this);
        m_popupLayers->setObjectName(QStringLiteral("popupShowLayers"));
        m_popupLayers->setCheckable(true);
        connect(m_popupLayers, &QAction::triggered, this, [this] { toggleLayersWindow(); });
        for (auto [copy, twin] : {std::pair{&m_popupZoomIn, "mnuZoomIn"}, std::pair{&m_popupZoomOut, "mnuZoomOut"}}) {
            *copy = new QAction(this);
            (*copy)->setObjectName(QStringLiteral("popup") + QString::fromLatin1(twin));
            connect(*copy, &QAction::triggered, this, [this, name = twin] { m_actions.value(QString::fromLatin1(name))->trigger(); });
        }
    }
    for (QMenu* old : m_popup->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    m_popup->clear();
    auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            if (!*n)
                menu->addSeparator();
            else
                menu->addAction(m_actions.value(QString::fromLatin1(n)));
        }
    };
    auto sub = [this, add](const QString& caption, std::initializer_list<const char*> names) {
        QMenu* menu = m_popup->addMenu(modL10::tr(caption));
        add(menu, names);
    };
    const int32_t n = w->selectedCount();
    // The pop-up holds the Edit menu's items beside the Arrange and View
    // menus' ones: its submenus and its zoom items have texts of their own
    // (the Add submenu's a blank apart from the menu bar's "&Add"), so that
    // each key stands once in every language.
    add(m_popup, {"EditUndo", "EditRedo", "", "EditCut", "EditCopy", "EditPaste", "EditDelete", ""});
    const auto alignItems = {"ObjectsAlignObjLeft", "ObjectsAlignObjCentre", "ObjectsAlignObjRight",
                             "ObjectsAlignObjTop", "ObjectsAlignObjMiddle", "ObjectsAlignObjBottom", "",
                             "ObjectsAlignDocLeft", "ObjectsAlignDocCentre", "ObjectsAlignDocRight",
                             "ObjectsAlignDocTop", "ObjectsAlignDocMiddle", "ObjectsAlignDocBottom"};
    if (n == 1) {
        sub(QStringLiteral("Order"), {"EditBF", "EditMoveOneUp", "EditMoveOneDown", "EditSB"});
        sub(QStringLiteral("A&lign"), alignItems);
        sub(QStringLiteral("St&retch To"), {"EditStretchWidth", "EditStretchHeight", "EditStretchBoth"});
        sub(QStringLiteral("Make S&ymmetric"), {"mnuSymmetricWidth", "mnuSymmetricHeight"});
        add(m_popup, {"", "mnuUngroup", "", "EditProperties"});
    } else if (n > 1) {
        sub(QStringLiteral("A&lign"), alignItems);
        sub(QStringLiteral("Ob&ject Spacing"), {"mnuSpacingHorizontal", "mnuSpacingVertical"});
        sub(QStringLiteral("Make Same Si&ze"), {"mnuSizeWidth", "mnuSizeHeight", "mnuSizeBoth"});
        add(m_popup, {"", "mnuGroup"});
    } else {
        m_popupZoomIn->setText(modL10::tr(QStringLiteral("Zoom &In ")));
        m_popupZoomOut->setText(modL10::tr(QStringLiteral("&Zoom Out")));
        m_popupZoomIn->setEnabled(m_actions.value(QStringLiteral("mnuZoomIn"))->isEnabled());
        m_popupZoomOut->setEnabled(m_actions.value(QStringLiteral("mnuZoomOut"))->isEnabled());
        m_popup->addAction(m_popupZoomIn);
        m_popup->addAction(m_popupZoomOut);
        m_popup->addSeparator();
        sub(QStringLiteral("&Add "), {"ObjectsLine", "ObjectsRect", "ObjectsEllipse", "ObjectsBarcode", "",
                                     "ObjectsText", "ObjectsImage", "", "ObjectsBarcode2d", "ObjectsMagStripe"});
        add(m_popup, {"", "EditSelectAll", "EditUnSelectAll", "", "EditLockObjects", ""});
        m_popupLayers->setText(modL10::tr(QStringLiteral("Show Layers")));
        m_popupLayers->setChecked(m_actions.value(QStringLiteral("mnuLayersWindow"))->isChecked());
        m_popup->addAction(m_popupLayers);
        add(m_popup, {"", "mnuDocumentProperties"});
    }
    givePictures(m_popup);
    for (QMenu* sub : m_popup->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        givePictures(sub);
    return m_popup;
}

void frmMain::runHost(const QString& command)
{
    if (auto* host = Service<infDesignerHost>::get("frmMain.run"))
        host->runCommand(command, this, activeDocumentWindow());
    refreshUIControls();
}

void frmMain::exitProgram()
{
    close();
}

void frmMain::runCompanyCommand(const std::function<void()>& command, bool closeDocumentsFirst)
{
    if (closeDocumentsFirst && !closeAllDocumentWindows()) {
        refreshUIControls();
        return;
    }
    const QPointer<frmMain> self(this);
    command();
    // A cancelled login ends the program: the window may be closing.
    if (self && !m_closing)
        refreshUIControls();
}

void frmMain::hideUI() { hideDesignerUI(); }

void frmMain::reloadForm()
{
    load();
    // The window that shows the login may hand the activation back before
    // the load, or not at all: the new user's first activation (the design
    // right's check among it) must not wait for one.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            firstActivation();
    });
}

void frmMain::reloadUI()
{
    if (!modFileCompany::isCompanyLoaded()) {
        hideDesignerUI();
        return;
    }
    // The company status check shows the banner (closing the document
    // windows) while the company is not ready for this terminal and user,
    // and hides it once it is; only then are the controls filled.
    if (modCompanyForm::refreshCompanyStatusMessage(*this)) {
        writeValuesToUI();
        // The welcome screen the banner held back at the first activation
        // comes once the company is ready and the design area is back.
        if (m_welcomeAfterBanner) {
            m_welcomeAfterBanner = false;
            QTimer::singleShot(0, this, [this] { offerWelcomeHeldByBanner(); });
        }
    }
}

void frmMain::offerWelcomeHeldByBanner()
{
    const auto options = dialogOptions();
    auto* host = Service<infDesignerHost>::find();
    if (m_closing || !isVisible() || isBannerShown() || !modFileCompany::isCompanyLoaded() || !options ||
        !options->getShowWelcomeDialog() || !host || !host->availableCommands().contains(QStringLiteral("Welcome")))
        return;
    setEnabled(false);
    runHost(QStringLiteral("Welcome"));
    setEnabled(true);
    giveFocusToDesign();
}

// The active design takes the keys, before the window is active again.
void frmMain::giveFocusToDesign()
{
    if (frmOUDoc* w = activeDocumentWindow())
        w->surface()->setFocus(Qt::OtherFocusReason);
}

void frmMain::exitForm() { close(); }

jMessage* frmMain::getMessageX() { return m_banner; }

void frmMain::showMessageUI(bool show) { showMessageBanner(show); }

bool frmMain::isBannerShown() const { return m_center && m_center->currentWidget() == m_picMessage; }

void frmMain::load()
{
    setWindowTitle(modProductLabelCommon::getProgramName());
    showMessageBanner(false);
    modDesignerFiles::deleteTemporaryFiles();
    refreshRecentFilesList();
    m_zoom->setCurrentIndex(0);
    for (const QString& path : documentsFromCommandLine())
        openFile(path);
    m_firstActivationPending = true;
    m_welcomeAfterBanner = false;
    reloadUI();
    modL10::localizeForm(this);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window is turned off around a dialog it runs; turning it on again
    // turns on every submenu of its menus with it (a menu takes its own
    // enabled state back into its item), Open Recent included while it has
    // nothing to offer. The commands take their state again.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        refreshUIControls();
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_firstActivationPending)
        QTimer::singleShot(0, this, [this] { firstActivation(); });
}

void frmMain::firstActivation()
{
    if (!m_firstActivationPending)
        return;
    // While Log Out waits for the next login nobody is logged in: the steps
    // wait for the user who logs in.
    if (auto* host = Service<infDesignerHost>::find(); host && host->loggedInUserName().isEmpty())
        return;
    m_firstActivationPending = false;
    // The window takes no input while the steps below run. Only a dialog
    // they open lets input through, so the window is disabled only around
    // one: disabling and enabling every control costs a start-up that shows
    // none.
    setTool(static_cast<int>(DesignTool::Pointer));
    if (auto* host = Service<infDesignerHost>::get("frmMain.Form_Activate"); host && !host->loggedInUserRights().design) {
        setEnabled(false);
        modCLShare::showMessage(QStringLiteral("User \"{%s}\" does not have rights to access the design interface."),
                                0, QStringLiteral("Design Interface Inaccessible"), true,
                                {host->loggedInUserName()});
        setEnabled(true);
        close();
        return;
    }
    // The documents named on the command line were opened at load (and
    // closed again when the banner came up): the welcome screen is not
    // offered over them, nor in banner mode, where no design can open.
    const bool openedFromCommandLine = !documentsFromCommandLine().isEmpty();
    documentsFromCommandLine().clear();
    // The welcome screen and then the Tip of the Day follow the
    // workstation's options (neither in the headless check of the window).
    const bool dialogsWanted = modFirstUseDialogs::areWanted();
    const auto offered = [](const QString& command) {
        auto* host = Service<infDesignerHost>::find();
        return host && host->availableCommands().contains(command);
    };
    const auto options = dialogOptions();
    const bool welcome = dialogsWanted && !openedFromCommandLine && !isBannerShown() &&
                         modFileCompany::isCompanyLoaded() && options && options->getShowWelcomeDialog() &&
                         offered(QStringLiteral("Welcome"));
    if (welcome) {
        setEnabled(false);
        runHost(QStringLiteral("Welcome"));
    }
    // At a first start the company has no location yet: the banner stands
    // in place of the designs, and the welcome screen waits until the
    // setup it asks for has made the company ready.
    m_welcomeAfterBanner = dialogsWanted && !openedFromCommandLine && isBannerShown() &&
                           modFileCompany::isCompanyLoaded() && options && options->getShowWelcomeDialog() &&
                           offered(QStringLiteral("Welcome"));
    const bool tips = dialogsWanted && options && options->getShowTipsDialog() && offered(QStringLiteral("TipOfTheDay"));
    if (tips) {
        setEnabled(false);
        runHost(QStringLiteral("TipOfTheDay"));
    }
    auto user = modApp::getPrdUser();
    const bool live = user && user->getDrawMode() != 0;
    m_actions.value(QStringLiteral("mnuLiveData"))->setChecked(live);
    if (welcome || tips) {
        setEnabled(true);
        // The window was disabled while they showed, so the design the
        // welcome screen made could not take the focus: it takes it now,
        // not the first box of the toolbars.
        giveFocusToDesign();
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!closeAllDocumentWindows()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // What the bars drew this run is there for the next start.
    modKeptPictures::save();
    if (m_layers)
        m_layers->close();
    QMainWindow::closeEvent(event);
    if (auto* host = Service<infDesignerHost>::find())
        host->mainWindowClosed(objectName());
}
