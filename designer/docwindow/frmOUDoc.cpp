#include "designer/docwindow/frmOUDoc.h"

#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsGridSettings.h"
#include "document/clsRulerSettings.h"
#include "platform/runtime/rtVariant.h"

#include <QCloseEvent>
#include <QVBoxLayout>

frmOUDoc::frmOUDoc(QWidget* parent) : QWidget(parent), m_document(std::make_shared<clsDocument>())
{
    setObjectName(QStringLiteral("frmOUDoc"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_surface = new jDesignSurface(this);
    m_surface->setDocument(m_document);
    layout->addWidget(m_surface);
    connect(m_surface, &jDesignSurface::selectionChanged, this, &frmOUDoc::selectionChanged);
    connect(m_surface, &jDesignSurface::toolChanged, this, &frmOUDoc::toolChanged);
    connect(m_surface, &jDesignSurface::historyChanged, this, &frmOUDoc::historyChanged);
    connect(m_surface, &jDesignSurface::zoomChanged, this, &frmOUDoc::zoomChanged);
    connect(m_surface, &jDesignSurface::modifiedChanged, this, &frmOUDoc::modifiedChanged);
    connect(m_surface, &jDesignSurface::cursorPositionChanged, this, &frmOUDoc::cursorPositionChanged);
}

frmOUDoc::~frmOUDoc() = default;

bool frmOUDoc::assignDocumentData(const clsDocument& document)
{
    if (!m_document->assignObject(document))
        return false;
    m_surface->setDocument(m_document);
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
        m_surface->update();
    }
}

std::shared_ptr<clsCollDesigns> frmOUDoc::getDesigns() const
{
    return std::dynamic_pointer_cast<clsCollDesigns>(m_document->getDesigns());
}

std::shared_ptr<clsDesign> frmOUDoc::getCurrentDesign() const
{
    auto designs = getDesigns();
    return designs ? designs->getCurrentDesign() : nullptr;
}

int32_t frmOUDoc::getCurrentDesignSide() const
{
    auto design = getCurrentDesign();
    return design ? design->getDesignSide() : 0;
}

void frmOUDoc::setCurrentDesignSide(int32_t side)
{
    if (auto design = getCurrentDesign()) {
        design->setDesignSide(side == 0 ? 0 : 1);
        m_surface->update();
    }
}

std::shared_ptr<clsCollLayers> frmOUDoc::getDocLayers() const
{
    auto design = getCurrentDesign();
    return design ? design->getCurrentLayers() : nullptr;
}

std::shared_ptr<clsLayer> frmOUDoc::getCurrentLayer() const
{
    auto layers = getDocLayers();
    return layers ? layers->getCurrentLayer() : nullptr;
}

std::shared_ptr<clsCollObj> frmOUDoc::getSelectedObjects() const
{
    auto layer = getCurrentLayer();
    return layer && layer->getObjects() ? layer->getObjects()->getSelection() : nullptr;
}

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

std::shared_ptr<clsBoundingBox> frmOUDoc::getDocBounds() const
{
    auto page = m_document->getPageSettings();
    return page ? page->getBoundingBox() : nullptr;
}

int32_t frmOUDoc::getDocWidth() const
{
    auto page = m_document->getPageSettings();
    return page ? static_cast<int32_t>(rt::roundHalfEven(page->getDocumentWidth())) : 0;
}

int32_t frmOUDoc::getDocHeight() const
{
    auto page = m_document->getPageSettings();
    return page ? static_cast<int32_t>(rt::roundHalfEven(page->getDocumentHeight())) : 0;
}

DesignTool frmOUDoc::toolSelected() const { return m_surface->tool(); }
void frmOUDoc::setToolSelected(DesignTool tool) { m_surface->setTool(tool); }

int32_t frmOUDoc::selectedCount() const
{
    auto selection = getSelectedObjects();
    return selection ? selection->getNumberOfObjects() : 0;
}

void frmOUDoc::selectAll() {}
void frmOUDoc::unselectAll() {}
bool frmOUDoc::canUndo() const { return false; }
bool frmOUDoc::canRedo() const { return false; }
bool frmOUDoc::undo() { return false; }
bool frmOUDoc::redo() { return false; }
bool frmOUDoc::isModified() const { return false; }
void frmOUDoc::markSaved() {}
bool frmOUDoc::cut() { return false; }
bool frmOUDoc::copy() { return false; }
bool frmOUDoc::paste() { return false; }
bool frmOUDoc::canPaste() const { return false; }
bool frmOUDoc::deleteSelection() { return false; }
bool frmOUDoc::duplicate() { return false; }
bool frmOUDoc::arrange(ArrangeCommand) { return false; }
bool frmOUDoc::align(int32_t, int32_t, AlignReference) { return false; }
bool frmOUDoc::group() { return false; }
bool frmOUDoc::ungroup() { return false; }
double frmOUDoc::zoom() const { return m_document->getZoomValue(); }
void frmOUDoc::setZoom(double) {}
void frmOUDoc::zoomIn() {}
void frmOUDoc::zoomOut() {}
void frmOUDoc::zoomToFit() {}

bool frmOUDoc::unloadRoutine() { return true; }

void frmOUDoc::closeEvent(QCloseEvent* event)
{
    if (unloadRoutine())
        event->accept();
    else
        event->ignore();
}

void frmOUDoc::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_surface->setFocus();
    emit activated(this);
}
