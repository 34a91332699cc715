/*
 * Shows one sheet as a picture of numbered cells and turns presses and drags on it into a range of
 * cell numbers. The event filter on the picture label keeps the pressed cell as the anchor,
 * getCellAtPosition turns pixels into a cell through the template's grid, and selectionChanged
 * carries the ordered range to the host. The highlight changes when the host answers with
 * selectCells. Settings given to setPageSettings are not drawn at once, so a call that redraws has
 * to follow.
 */
#include "windows/print/jPageCellSelector.h"

#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsStdPicture.h"
#include "texts/modL10.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The largest picture, in mils, and the shadow band it draws beside the sheet.
constexpr int32_t kMaxWidth = 2400;
constexpr int32_t kMaxHeight = 2400;
constexpr double kShadow = 200;

} // namespace

jPageCellSelector::jPageCellSelector(QWidget* parent) : QGroupBox(QStringLiteral("Select Specific Label(s)"), parent)
{
    setObjectName(QStringLiteral("fraCellSelector"));
    imgPagePreview = new QLabel(this);
    imgPagePreview->setObjectName(QStringLiteral("imgPagePreview"));
    imgPagePreview->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    imgPagePreview->installEventFilter(this);
    auto* box = new QVBoxLayout(this);
    box->addWidget(imgPagePreview, 0, Qt::AlignCenter);
}

void jPageCellSelector::setVerticalMajor(bool on)
{
    m_verticalMajor = on;
    refreshPreview();
}

void jPageCellSelector::setBackSide(bool on)
{
    m_backSide = on;
    refreshPreview();
}

void jPageCellSelector::selectCells(int32_t startCell, int32_t endCell)
{
    m_first = startCell;
    m_last = endCell;
    refreshPreview();
}

void jPageCellSelector::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshPreview();
}

// Draws the sheet again from the stored state, and leaves the old picture when there are no
// settings or no picture comes back. A disabled control passes -1 for both ends, while m_first and
// m_last are kept for when it is enabled again.
void jPageCellSelector::refreshPreview()
{
    if (!m_settings)
        return;
    const bool on = isEnabled();
    const PicturePtr picture = m_settings->generatePagePreview(true, on ? m_first : -1, on ? m_last : -1,
                                                               m_verticalMajor, m_backSide, kMaxWidth, kMaxHeight);
    if (!picture)
        return;
    imgPagePreview->setPixmap(QPixmap::fromImage(picture->image()));
    imgPagePreview->setFixedSize(picture->image().size());
}

int32_t jPageCellSelector::getCellAtPosition(const QPoint& point) const
{
    const auto tpl = m_settings ? m_settings->getTemplateInfo() : nullptr;
    if (!tpl || imgPagePreview->width() <= 0 || imgPagePreview->height() <= 0)
        return -1;
    const int32_t rows = tpl->getRows();
    const int32_t columns = tpl->getColumns();
    const double across = tpl->getHorizontalPitch();
    const double down = tpl->getVerticalPitch();
    if (rows < 1 || columns < 1 || across <= 0 || down <= 0)
        return -1;
    // Pixels become mils over the sheet plus its shadow band: with a page 8500 mils wide and a
    // picture of 300 pixels, x = 150 gives 150 * 8700 / 300 = 4350.
    const double x = point.x() * (tpl->getPageWidth() + kShadow) / imgPagePreview->width();
    const double y = point.y() * (tpl->getPageHeight() + kShadow) / imgPagePreview->height();
    // On the back the grid starts at the sheet's right margin.
    const double left = m_backSide ? tpl->getRightMargin() : tpl->getLeftMargin();
    // A point in a margin or outside the picture is clamped to an edge cell, so a drag past the
    // grid still gives a cell.
    const int32_t c = std::clamp(int32_t(std::floor((x - left) / across)), 0, columns - 1);
    const int32_t r = std::clamp(int32_t(std::floor((y - tpl->getTopMargin()) / down)), 0, rows - 1);
    return cellNumber(r, c, rows, columns, m_verticalMajor, m_backSide);
}

int32_t jPageCellSelector::cellNumber(int32_t row, int32_t column, int32_t rows, int32_t columns,
                                      bool verticalMajor, bool backSide)
{
    // Example with 10 rows and 3 columns, row 1, column 0: the front gives 1 * 3 + 0 + 1 = 4, the
    // back mirrors the column to 2 and gives 6, and vertical major on the front gives 0 * 10 + 1 +
    // 1 = 2.
    const int32_t printed = backSide ? columns - 1 - column : column;
    return verticalMajor ? printed * rows + row + 1 : row * columns + printed + 1;
}

bool jPageCellSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgPagePreview)
        return QGroupBox::eventFilter(watched, event);
    // Greyed, the picture only shows the numbers: no press picks a cell.
    if (!isEnabled()) {
        m_anchor = -1;
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_anchor = getCellAtPosition(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (m_anchor >= 0)
            emit selectionChanged(m_anchor, m_anchor);
        return true;
    }
    case QEvent::MouseMove: {
        if (m_anchor < 0)
            return false;
        const int32_t cell = getCellAtPosition(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Dragging backwards gives an ordered range too: anchor 7 and cell 3 report 3 to 7.
        if (cell >= 0)
            emit selectionChanged(std::min(m_anchor, cell), std::max(m_anchor, cell));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_anchor = -1;
        return true;
    default:
        return false;
    }
}
