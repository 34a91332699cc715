/*
 * Puts one design document on a canvas inside a scroll area, with a ruler along the top and one
 * down the left side. Window and canvas share a single document object, so loading another design
 * copies into it and hands it to the canvas again. Most calls go straight to the canvas, which
 * holds the selection, the tool and the edit history; its signals come back through this window,
 * which adjusts the rulers on the way. Opening sets a pending fit that runs once the window is
 * visible with a real size. Closing goes through the question about unsaved changes, which can
 * stop it.
 */
#include "designer/docwindow/frmOUDoc.h"

#include "designer/docwindow/jRuler.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsGridSettings.h"
#include "document/clsRulerSettings.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "platform/runtime/rtVariant.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

// The document is made before the body runs, because the canvas is given it here and the rulers
// read their unit and visibility from it at the end.
frmOUDoc::frmOUDoc(QWidget* parent) : QWidget(parent), m_document(std::make_shared<clsDocument>())
{
    setObjectName(QStringLiteral("frmOUDoc"));
    setFocusPolicy(Qt::StrongFocus);
    // Made without a parent: the scroll area takes ownership in setWidget, so the canvas is
    // destroyed with it.
    m_surface = new jDesignSurface;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrOUDoc"));
    m_scroll->setWidget(m_surface);
    // The canvas keeps the size it has instead of being stretched to the view; scroll bars and
    // centring depend on that.
    m_scroll->setWidgetResizable(false);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // A page smaller than the view stands in its middle.
    m_scroll->setAlignment(Qt::AlignCenter);
    m_rulerH = new jRuler(Qt::Horizontal, m_surface, this);
    m_rulerV = new jRuler(Qt::Vertical, m_surface, this);
    m_corner = new QWidget(this);
    m_corner->setFixedSize(jRuler::kDepth, jRuler::kDepth);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_corner, 0, 0);
    layout->addWidget(m_rulerH, 0, 1);
    layout->addWidget(m_rulerV, 1, 0);
    layout->addWidget(m_scroll, 1, 1);
    setMinimumSize(200, 150);

    m_surface->setDocument(m_document);
    // As many undo steps as the workstation's options keep.
    m_surface->history().setUndoLevel(modDefaults::getDefaultUndoRedoLevel());
    connect(m_surface, &jDesignSurface::selectionChanged, this, &frmOUDoc::selectionChanged);
    connect(m_surface, &jDesignSurface::toolChanged, this, &frmOUDoc::toolChanged);
    connect(m_surface, &jDesignSurface::historyChanged, this, &frmOUDoc::historyChanged);
    // The rulers are brought up to date before the signal goes on, so a listener finds them
    // matching the new zoom.
    connect(m_surface, &jDesignSurface::zoomChanged, this, [this](double percent) {
        updateRulers();
        emit zoomChanged(percent);
    });
    connect(m_surface, &jDesignSurface::modifiedChanged, this, &frmOUDoc::modifiedChanged);
    connect(m_surface, &jDesignSurface::cursorPositionChanged, this, [this](int32_t x, int32_t y) {
        m_rulerH->setMarker(x);
        m_rulerV->setMarker(y);
        emit cursorPositionChanged(x, y);
    });
    // Scrolls so that a given canvas pixel lies at a given place in the view. To bring pixel 500
    // to position 200 the bar goes to 300; a result outside the bar's range is held at its nearest
    // end.
    connect(m_surface, &jDesignSurface::centreRequested, this, [this](QPointF pixel, QPointF position) {
        m_scroll->horizontalScrollBar()->setValue(static_cast<int>(pixel.x() - position.x()));
        m_scroll->verticalScrollBar()->setValue(static_cast<int>(pixel.y() - position.y()));
    });
    connect(m_surface, &jDesignSurface::propertiesRequested, this, [this] { editObjectProperties(); });
    // The rulers follow the canvas wherever scrolling or centring puts it.
    m_surface->installEventFilter(this);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmOUDoc::updateRulers);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmOUDoc::updateRulers);
    refreshRulers();
}

frmOUDoc::~frmOUDoc() = default;

bool frmOUDoc::assignDocumentData(const clsDocument& document)
{
    // The copy goes into the existing document object, so pointers handed out by documentData()
    // stay good. On failure the canvas and rulers are left untouched.
    if (!m_document->assignObject(document))
        return false;
    // The pointer is the same as before, but the canvas has to start over from the new contents.
    m_surface->setDocument(m_document);
    refreshRulers();
    return true;
}

std::shared_ptr<clsDocumentSettings> frmOUDoc::getDocumentSettings() const { return m_document->getDocumentSettings(); }

std::shared_ptr<clsGridSettings> frmOUDoc::getGridSettings() const
{
    auto settings = getDocumentSettings();
    return settings ? settings->getGridSettings() : nullptr;
}

std::shared_ptr<clsRulerSettings> frmOUDoc::getRulerSettings() const
{
    auto settings = getDocumentSettings();
    return settings ? settings->getRulerSettings() : nullptr;
}

int32_t frmOUDoc::getDisplayUnit() const
{
    auto settings = getDocumentSettings();
    return settings ? settings->getDisplayUnit() : 0;
}

void frmOUDoc::setDisplayUnit(int32_t unit)
{
    if (auto settings = getDocumentSettings()) {
        settings->setDisplayUnit(unit);
        updateRulers();
    }
}

std::shared_ptr<clsCollDesigns> frmOUDoc::getDesigns() const
{
    return clsCollDesigns::ofDocument(*m_document);
}

std::shared_ptr<clsDesign> frmOUDoc::getCurrentDesign() const { return m_surface->currentDesign(); }

DesignSide frmOUDoc::getCurrentDesignSide() const { return m_surface->currentSide(); }

void frmOUDoc::setCurrentDesignSide(DesignSide side)
{
    if (auto design = getCurrentDesign()) {
        // The selection is dropped while its own side is still current, so nothing stays selected
        // on a side that is no longer shown.
        m_surface->unselectAll();
        design->setDesignSide(side);
        m_surface->refreshDocument();
    }
}

std::shared_ptr<clsCollLayers> frmOUDoc::getDocLayers() const { return m_surface->currentLayers(); }

std::shared_ptr<clsLayer> frmOUDoc::getCurrentLayer() const { return m_surface->currentLayer(); }

std::shared_ptr<clsCollObj> frmOUDoc::getSelectedObjects() const { return m_surface->selection(); }

bool frmOUDoc::getDoubleSided() const
{
    auto design = getCurrentDesign();
    return design && design->getDoubleSided();
}

void frmOUDoc::setDoubleSided(bool doubleSided)
{
    if (auto design = getCurrentDesign())
        design->setDoubleSided(doubleSided);
}

// Both directions set the design and the printer settings; only the change to single-sided goes on
// to the view and the history.
void frmOUDoc::setDocumentDoubleSided(bool doubleSided)
{
    setDoubleSided(doubleSided);
    if (auto printer = clsPrinterSettings::ofDocument(*m_document))
        printer->setPrintSide(doubleSided ? PrintSide::both : PrintSide::front);
    if (doubleSided)
        return;
    // The front is brought up before the back's steps leave the history, so the canvas is not left
    // showing a side the document has given up.
    if (getCurrentDesignSide() != DesignSide::front)
        setCurrentDesignSide(DesignSide::front);
    m_surface->history().clearHistoryOfBackLayers();
    // Dropping steps can leave nothing to undo or redo, so listeners have to ask canUndo and
    // canRedo again.
    emit historyChanged();
    emit modifiedChanged(true);
}

std::shared_ptr<clsBoundingBox> frmOUDoc::getDocBounds() const
{
    auto page = m_document->getPageSettings();
    return page ? page->getBoundingBox() : nullptr;
}

int32_t frmOUDoc::getDocWidth() const
{
    auto page = m_document->getPageSettings();
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Without page settings the
    // size is 0, so callers must not divide by it unchecked.
    return page ? static_cast<int32_t>(rt::roundHalfEven(page->getDocumentWidth())) : 0;
}

int32_t frmOUDoc::getDocHeight() const
{
    auto page = m_document->getPageSettings();
    return page ? static_cast<int32_t>(rt::roundHalfEven(page->getDocumentHeight())) : 0;
}

DesignTool frmOUDoc::toolSelected() const { return m_surface->tool(); }
void frmOUDoc::setToolSelected(DesignTool tool) { m_surface->setTool(tool); }

int32_t frmOUDoc::selectedCount() const { return m_surface->selectedCount(); }

void frmOUDoc::selectAll() { m_surface->selectAll(); }
void frmOUDoc::unselectAll() { m_surface->unselectAll(); }
bool frmOUDoc::canUndo() const { return m_surface->history().getBackwardHistoryCount() > 0; }
bool frmOUDoc::canRedo() const { return m_surface->history().getForwardHistoryCount() > 0; }
// A step that gave the document another label size leaves the canvas
// fitted again to the size it now has, as page setup left it.
bool frmOUDoc::undo()
{
    // Asked before the undo, because afterwards the step is no longer the previous one and the
    // answer would describe an older step.
    const bool rescale = m_surface->history().getPreviousOperationType() == clsEditOperation::RescaleDocument;
    if (!m_surface->undo())
        return false;
    if (rescale)
        zoomToFit();
    return true;
}

bool frmOUDoc::redo()
{
    // Read ahead of the redo for the same reason as in undo, this time from the forward end of the
    // history.
    const bool rescale = m_surface->history().getNextOperationType() == clsEditOperation::RescaleDocument;
    if (!m_surface->redo())
        return false;
    if (rescale)
        zoomToFit();
    return true;
}

bool frmOUDoc::isModified() const { return m_surface->history().needToSave(); }

void frmOUDoc::markSaved()
{
    m_surface->history().markSaved();
    // What a job stored in the document (serial starts, the start cell) is
    // saved with it: a later print that stores nothing leaves it saved.
    if (m_document)
        m_document->clearNeedToSave();
    emit modifiedChanged(false);
}

void frmOUDoc::markNeedToSave()
{
    m_surface->history().markNeedToSave();
    emit modifiedChanged(true);
}

bool frmOUDoc::cut() { return m_surface->cutSelection(); }
bool frmOUDoc::copy() { return m_surface->copySelection(); }
bool frmOUDoc::paste() { return m_surface->paste(); }
bool frmOUDoc::canPaste() const { return m_surface->canPaste(); }
bool frmOUDoc::deleteSelection() { return m_surface->deleteSelection(); }
bool frmOUDoc::arrange(ArrangeCommand command) { return m_surface->arrange(command); }

bool frmOUDoc::align(int32_t horizontal, int32_t vertical, AlignReference reference)
{
    return m_surface->align(horizontal, vertical, reference);
}

bool frmOUDoc::editObjectProperties()
{
    auto selected = getSelectedObjects();
    // With several objects selected, or none, there is no single dialog to open. The collection
    // counts from 1, so the only object is item 1.
    if (!selected || selected->getNumberOfObjects() != 1)
        return false;
    ObjectPtr object = selected->getObjectItem(1);
    // The dialog changes the object in place, so its earlier state has to be copied before the
    // dialog opens; otherwise the undo step would have nothing to go back to.
    clsObject before;
    before.assignObject(*object);
    if (!modObjectDialogs::showObjectPropertiesDialog(this, *object))
        return false;
    // The copy dates from before the dialog opened, so several Apply presses and a final Ok become
    // one undo step.
    m_surface->recordModifyObject(before, object);
    return true;
}

bool frmOUDoc::group() { return m_surface->groupSelection(); }
bool frmOUDoc::ungroup() { return m_surface->ungroupSelection(); }
bool frmOUDoc::makeSameSize(clsCollObj::SameSize mode) { return m_surface->makeSelectionSameSize(mode); }
bool frmOUDoc::raiseCurrentLayer() { return m_surface->moveCurrentLayer(true); }
bool frmOUDoc::lowerCurrentLayer() { return m_surface->moveCurrentLayer(false); }
bool frmOUDoc::stretchToPage(int32_t mode) { return m_surface->stretchToPage(mode); }
bool frmOUDoc::makeSymmetric(bool heightFromWidth) { return m_surface->makeSymmetric(heightFromWidth); }
double frmOUDoc::zoom() const { return m_surface->zoom(); }
void frmOUDoc::setZoom(double percent) { m_surface->setZoom(percent); }
void frmOUDoc::zoomIn() { m_surface->zoomIn(); }
void frmOUDoc::zoomOut() { m_surface->zoomOut(); }
void frmOUDoc::zoomToFit() { m_surface->zoomToFit(m_scroll->viewport()->size()); }

void frmOUDoc::zoomToFitWhenShown()
{
    // The request is remembered first and then tried: a window already on screen fits at once, a
    // hidden one when its show or resize event arrives.
    m_fitWhenShown = true;
    fitIfShown();
}

void frmOUDoc::fitIfShown()
{
    if (!m_fitWhenShown || !isVisible() || m_scroll->viewport()->size().isEmpty())
        return;
    // Cleared so that the fit happens once. Later resizes come through here too and must leave the
    // zoom the user has chosen alone.
    m_fitWhenShown = false;
    // Measured without scroll bars: the page that fits needs none.
    m_surface->zoomToFit(m_scroll->maximumViewportSize());
}

void frmOUDoc::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs at each showing, not just the first; the checks inside make a repeat cheap once the
    // records are open.
    readLiveRecords();
    fitIfShown();
}

void frmOUDoc::readLiveRecords()
{
    // Draw mode 1 is Live Data. A document without database fields stops here, so showing it does
    // not touch a database.
    if (modDefaults::getDefaultDrawMode() != 1 || !m_document || !m_document->containsAnyDBField())
        return;
    const auto session = m_document->getZDOSession();
    // A session whose linked table is blank has nothing to read from.
    if (!session || session->getCommand()->getLinkedTable().trimmed().isEmpty())
        return;
    const infZDORecordset* records = session->getRecordset();
    // Records already open are kept, so hiding and showing the window does not read them again.
    if (records && records->isRecordsetOpen())
        return;
    // A database that cannot be read leaves the fields empty, as before;
    // the reason stays with the session for the command that reads next.
    session->synchronize(true);
    m_surface->update();
}

void frmOUDoc::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitIfShown();
}

void frmOUDoc::refreshRulers()
{
    // A document without ruler settings shows its rulers. The corner piece goes with them, so that
    // no empty square is left when they are hidden.
    auto ruler = getRulerSettings();
    const bool visible = !ruler || ruler->getRulerVisibility();
    m_rulerH->setVisible(visible);
    m_rulerV->setVisible(visible);
    m_corner->setVisible(visible);
    updateRulers();
}

void frmOUDoc::updateRulers()
{
    m_rulerH->setDisplayUnit(getDisplayUnit());
    m_rulerV->setDisplayUnit(getDisplayUnit());
    // A ruler's pixel 0 lies this far from the canvas's pixel 0.
    const QPoint canvas = m_surface->mapTo(this, QPoint(0, 0));
    // With the ruler at x 20 and the canvas scrolled to x -80, the offset is 100: the ruler starts
    // at canvas pixel 100. A small page centred at x 170 gives -150, so its zero mark stands 150
    // pixels along the ruler.
    m_rulerH->setOffset(m_rulerH->x() - canvas.x());
    m_rulerV->setOffset(m_rulerV->y() - canvas.y());
}

bool frmOUDoc::eventFilter(QObject* watched, QEvent* event)
{
    // Scrolling and centring move the canvas and a zoom resizes it; either one shifts the rulers'
    // zero points.
    if (watched == m_surface && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        updateRulers();
    // A double-click of the pointer where nothing is selected asks for the
    // document's properties (one selected object opens its own dialog).
    if (watched == m_surface && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_surface->tool() == DesignTool::Pointer &&
        m_surface->selectedCount() == 0)
        emit documentPropertiesRequested();
    // The events are only observed: the base class answers false, so the canvas still receives
    // them, the double-click included.
    return QWidget::eventFilter(watched, event);
}

bool frmOUDoc::unloadRoutine()
{
    try {
        if (!isModified())
            return true;
        // Design modes 1 and 3 ask about a design, without a name; the other modes ask about the
        // document by its caption.
        const int32_t mode = modApp::getAppDesignMode();
        const int32_t answer = mode == 1 || mode == 3 ? modMSGFile::askSaveChangesToDesign()
                                                      : modMSGFile::askSaveChangesToDocument(m_document->getCaption());
        // Yes closes the window only if the save succeeds. A save that fails, or no save routine
        // being set, keeps it open with its changes.
        if (answer == mb::Yes)
            return m_saveRoutine && m_saveRoutine(*this);
        // No closes and gives up the changes; another answer, such as Cancel, keeps the window
        // open.
        return answer == mb::No;
    } catch (const std::exception& e) {
        // An error while asking or saving is reported and counts as a cancelled close, so unsaved
        // work is not lost with the window.
        modCLShare::reportCaught(QStringLiteral("unloadRoutine"), &e);
        return false;
    }
}

void frmOUDoc::closeEvent(QCloseEvent* event)
{
    if (unloadRoutine())
        event->accept();
    else
        event->ignore();
}

void frmOUDoc::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_surface->setFocus(Qt::MouseFocusReason);
    // The selection is cleared only when no drag is under way, since a drag still needs the
    // objects it is working on.
    if (m_surface->dragState() == jDesignSurface::dsIdle)
        m_surface->unselectAll();
}

void frmOUDoc::keyPressEvent(QKeyEvent* event)
{
    // A key the canvas does not take as a zoom key goes to the base class, which lets it travel on
    // to the parent widget.
    if (m_surface->processZoomKey(event->key(), event->modifiers()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void frmOUDoc::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus is passed to the canvas, so typing works there at once, and only then is the window
    // announced as the active one.
    m_surface->setFocus();
    emit activated(this);
}
