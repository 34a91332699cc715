#include "templates/preview/jDocumentPreview.h"

#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "designer/surface/modDocumentPreview.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "widgets/controls/jHyperLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyle>

#include <functional>

// One selection handle: a small square that shows the sizing pointer of its
// place and reports the mouse moving over it and a button released on it.
class jPreviewSelector : public QWidget {
public:
    using Report = std::function<void(int index, QMouseEvent* event)>;

    jPreviewSelector(int index, jDocumentPreview* parent, Report report)
        : QWidget(parent), m_index(index), m_preview(parent), m_report(std::move(report))
    {
        setObjectName(QStringLiteral("picSelector%1").arg(index));
        setFixedSize(clsSelectors::kSide, clsSelectors::kSide);
        setMouseTracking(true);
        setCursor(clsSelectors::cursorOf(index));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_preview->selectors.paintHandle(p, rect());
    }
    // The handle keeps a press (and so the mouse until release) for itself.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { m_report(m_index, event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_report(m_index, event); }

private:
    int m_index;
    const jDocumentPreview* m_preview;
    Report m_report;
};

namespace {

// The gap between the picture and the link (30 twips).
constexpr int kGap = 2;
// The room that fit to content lifts (10000 mils at the screen's scale).
constexpr int kLifted = 10000;

// The card's picture: drawn as the card prints, also where the form around
// it is greyed (a record only looked at on the check-in panel), where a
// plain label would grey the picture with it.
class jCardPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap picture = pixmap();
        if (picture.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), picture.deviceIndependentSize().toSize(),
                                         contentsRect()),
                     picture);
    }
};

DesignPtr currentDesign(const DocumentPtr& document)
{
    auto designs = document ? clsCollDesigns::ofDocument(*document) : nullptr;
    return designs ? designs->getCurrentDesign() : nullptr;
}

} // namespace

jDocumentPreview::jDocumentPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDocumentPreview"));
    picPreview = new jCardPicture(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setAlignment(Qt::AlignCenter);
    picPreview->setAttribute(Qt::WA_TransparentForMouseEvents);
    jHyperLabel_DesignSide = new jHyperLabel(this);
    jHyperLabel_DesignSide->setObjectName(QStringLiteral("jHyperLabel_DesignSide"));
    jHyperLabel_DesignSide->hide();
    connect(jHyperLabel_DesignSide, &jHyperLabel::labelClicked, this, [this] {
        setDesignSide(m_side == DesignSide::front ? DesignSide::back : DesignSide::front);
        displayDocumentPreview(false, false);
    });
    setDesignSide(DesignSide::front);
    setMinimumSize(60, 60);
    setMouseTracking(true);
    for (int i = 0; i < kSelectorCount; ++i)
        m_selectors[i] = new jPreviewSelector(i + 1, this, [this](int index, QMouseEvent* event) {
            if (event->type() == QEvent::MouseMove)
                emit SelectorMouseMove(index, event->buttons(), event->modifiers(), event->position());
            else
                emit SelectorMouseUp(index, event->button(), event->modifiers(), event->position());
        });
}

QWidget* jDocumentPreview::selector(int index) const
{
    return index >= 1 && index <= kSelectorCount ? m_selectors[index - 1] : nullptr;
}

void jDocumentPreview::setSelectorVisibility(bool visible) { selectors.showSelectors(visible); }

void jDocumentPreview::placeSelectors()
{
    // Just inside the control's edge and in front of the picture.
    for (int i = 0; i < kSelectorCount; ++i) {
        if (!m_selectors[i])
            continue;
        m_selectors[i]->move(selectorRect(i + 1).topLeft());
        m_selectors[i]->setVisible(selectors.isShown());
        m_selectors[i]->raise();
    }
}

QRect jDocumentPreview::selectorRect(int32_t handle) const
{
    return clsSelectors::handleRect(size(), handle);
}

int32_t jDocumentPreview::selectorAt(const QPoint& point) const
{
    return selectors.handleAt(size(), point);
}

void jDocumentPreview::setAllowExpansion(bool allow)
{
    m_allowExpansion = allow;
    m_changed = true;
    displayDocumentPreview(false, false);
}

void jDocumentPreview::setFitToContent(bool fit)
{
    m_fitToContent = fit;
    m_changed = true;
    displayDocumentPreview(false, false);
}

void jDocumentPreview::readProperties(const QVariantMap& bag)
{
    m_allowExpansion = bag.value(QStringLiteral("kvqAllowExpansion"), false).toBool();
    m_fitToContent = bag.value(QStringLiteral("kvqFitToContent"), false).toBool();
    m_changed = false;
    displayDocumentPreview(false, false);
}

void jDocumentPreview::writeProperties(QVariantMap& bag) const
{
    bag.insert(QStringLiteral("kvqAllowExpansion"), m_allowExpansion);
    bag.insert(QStringLiteral("kvqFitToContent"), m_fitToContent);
}

void jDocumentPreview::setDesignSide(DesignSide side)
{
    m_side = side;
    jHyperLabel_DesignSide->setKvqText(side != DesignSide::front ? modCaptionsCommon::getCaptionShowFrontSide()
                                                 : modCaptionsCommon::getCaptionShowBackSide());
}

void jDocumentPreview::initializeData(const DocumentPtr& document, bool draw)
{
    m_document = document;
    const DesignPtr design = currentDesign(document);
    const bool linkWas = !jHyperLabel_DesignSide->isHidden();
    jHyperLabel_DesignSide->setVisible(design && design->getDoubleSided() && modApp::isDoubleSidedAllowed());
    setDesignSide(DesignSide::front);
    // A picture drawn with room for the side link (or without) is drawn
    // again when the link comes or goes, even where the caller draws later
    // or not at all: else the link lies under a picture that fills the
    // control, out of sight, where Tab still stops on it.
    const bool linkChanged = linkWas != !jHyperLabel_DesignSide->isHidden();
    if (draw || (linkChanged && !picPreview->pixmap().isNull()))
        displayDocumentPreview(false, false);
}

void jDocumentPreview::destroyData()
{
    m_document.reset();
    // The handles go with the data, for the rest of the control's life.
    for (jPreviewSelector*& handle : m_selectors) {
        delete handle;
        handle = nullptr;
    }
}

void jDocumentPreview::refreshDocumentPreview(bool adjustWidth, bool adjustHeight)
{
    displayDocumentPreview(adjustWidth, adjustHeight);
    placeSelectors();
}

void jDocumentPreview::displayDocumentPreview(bool adjustWidth, bool adjustHeight)
{
    if (!m_document || m_drawing)
        return;
    QScopedValueRollback<bool> drawing(m_drawing, true);
    try {
        drawPreview(adjustWidth, adjustHeight);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jDocumentPreview.displayDocumentPreview"), &e);
    }
}

void jDocumentPreview::drawPreview(bool adjustWidth, bool adjustHeight)
{
    // The first record when the database's recordset stands on none.
    if (const auto session = m_document->getZDOSession(); session && m_document->isLinkedWithDB())
        if (infZDORecordset* rs = session->getRecordset();
            rs && rs->containsRecords() && !rs->isPointingToValidRecord())
            rs->setAbsolutePosition(1);
    // The link keeps the size of its text (a fixed size: it has no layout,
    // so no size hint).
    const int linkHeight = jHyperLabel_DesignSide->isVisibleTo(this) ? jHyperLabel_DesignSide->height() : 0;
    int roomWidth = width();
    int roomHeight = height() - linkHeight - kGap;
    if (m_fitToContent && adjustWidth)
        roomWidth = kLifted;
    else if (m_fitToContent && adjustHeight)
        roomHeight = kLifted;
    const QImage picture = modDocumentPreview::generateDocumentPreview(
        m_document, m_side, roomWidth, roomHeight, palette().color(backgroundRole()), !m_allowExpansion);
    if (picture.isNull())
        return;
    if (m_fitToContent) {
        const QSize wanted(picture.width(), linkHeight + picture.height() + kGap);
        if (size() != wanted) {
            resize(wanted);
            emit eveResized();
        }
    }
    picPreview->setPixmap(QPixmap::fromImage(picture));
    picPreview->resize(picture.size());
    picPreview->move((width() - picture.width()) / 2, (height() - linkHeight - kGap - picture.height()) / 2);
    const QSize link = jHyperLabel_DesignSide->size();
    jHyperLabel_DesignSide->setGeometry(picPreview->x() + picPreview->width() - link.width(),
                                        picPreview->y() + picPreview->height() + kGap, link.width(), link.height());
}

// The picture lets the mouse through, so presses on it arrive here already
// in the control's coordinates.
void jDocumentPreview::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), event->modifiers(), event->position());
    QWidget::mousePressEvent(event);
}

void jDocumentPreview::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event->buttons(), event->modifiers(), event->position());
    QWidget::mouseMoveEvent(event);
}

void jDocumentPreview::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->modifiers(), event->position());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

void jDocumentPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    displayDocumentPreview(false, false);
    if (selectors.isShown())
        placeSelectors();
}
