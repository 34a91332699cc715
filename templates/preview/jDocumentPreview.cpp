#include "templates/preview/jDocumentPreview.h"

#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "designer/surface/modDocumentPreview.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "widgets/controls/jHyperLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>

namespace {

// The gap between the picture and the link (30 twips).
constexpr int kGap = 2;
// The room that fit to content lifts (10000 mils at the screen's scale).
constexpr int kLifted = 10000;
// A sizing handle's side.
constexpr int kSelector = 7;

// The eight handles drawn over the picture; the pointer passes through to
// the control's host.
class clsSelectorOverlay : public QWidget {
public:
    explicit clsSelectorOverlay(jDocumentPreview* preview) : QWidget(preview), m_preview(preview)
    {
        setObjectName(QStringLiteral("picSelector"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0, 192, 192));
        p.setBrush(Qt::white);
        for (int32_t h = 1; h <= 8; ++h)
            p.drawRect(m_preview->selectorRect(h).adjusted(0, 0, -1, -1));
    }

private:
    jDocumentPreview* m_preview;
};

DesignPtr currentDesign(const DocumentPtr& document)
{
    auto designs = document ? std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns()) : nullptr;
    return designs ? designs->getCurrentDesign() : nullptr;
}

} // namespace

jDocumentPreview::jDocumentPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDocumentPreview"));
    picPreview = new QLabel(this);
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
}

void jDocumentPreview::setSelectorVisibility(bool visible)
{
    m_selectorsVisible = visible;
    if (visible && !m_selectors)
        m_selectors = new clsSelectorOverlay(this);
    if (m_selectors) {
        m_selectors->setGeometry(rect());
        m_selectors->setVisible(visible);
        m_selectors->raise();
    }
}

QRect jDocumentPreview::selectorRect(int32_t handle) const
{
    // Centred on the rectangle half a handle inside the edge.
    const int left = 0;
    const int right = width() - kSelector;
    const int top = 0;
    const int bottom = height() - kSelector;
    const int middleX = (width() - kSelector) / 2;
    const int middleY = (height() - kSelector) / 2;
    static constexpr int kColumn[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    static constexpr int kRow[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    if (handle < 1 || handle > 8)
        return {};
    const int xs[3] = {left, middleX, right};
    const int ys[3] = {top, middleY, bottom};
    return QRect(xs[kColumn[handle - 1]], ys[kRow[handle - 1]], kSelector, kSelector);
}

int32_t jDocumentPreview::selectorAt(const QPoint& point) const
{
    if (!m_selectorsVisible)
        return 0;
    for (int32_t h = 1; h <= 8; ++h)
        if (selectorRect(h).contains(point))
            return h;
    return 0;
}

void jDocumentPreview::setAllowExpansion(bool allow)
{
    m_allowExpansion = allow;
    displayDocumentPreview(false, false);
}

void jDocumentPreview::setFitToContent(bool fit)
{
    m_fitToContent = fit;
    displayDocumentPreview(false, false);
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
    jHyperLabel_DesignSide->setVisible(design && design->getDoubleSided() && modApp::isDoubleSidedAllowed());
    setDesignSide(DesignSide::front);
    if (draw)
        displayDocumentPreview(false, false);
}

void jDocumentPreview::destroyData() { m_document.reset(); }

void jDocumentPreview::refreshDocumentPreview(bool adjustWidth, bool adjustHeight)
{
    displayDocumentPreview(adjustWidth, adjustHeight);
}

void jDocumentPreview::displayDocumentPreview(bool adjustWidth, bool adjustHeight)
{
    if (!m_document || m_drawing)
        return;
    QScopedValueRollback<bool> drawing(m_drawing, true);
    // The first record when the database's recordset stands on none.
    if (const auto session = m_document->getZDOSession(); session && m_document->isLinkedWithDB())
        if (infZDORecordset* rs = session->getRecordset();
            rs && rs->containsRecords() && !rs->isPointingToValidRecord())
            rs->setAbsolutePosition(1);
    const int linkHeight = jHyperLabel_DesignSide->isVisibleTo(this) ? jHyperLabel_DesignSide->sizeHint().height() : 0;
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
    const QSize link = jHyperLabel_DesignSide->sizeHint();
    jHyperLabel_DesignSide->setGeometry(picPreview->x() + picPreview->width() - link.width(),
                                        picPreview->y() + picPreview->height() + kGap, link.width(), link.height());
}

void jDocumentPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

void jDocumentPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_selectors) {
        m_selectors->setGeometry(rect());
        m_selectors->raise();
    }
    displayDocumentPreview(false, false);
}
