#include "templates/pagesetup/modPageLayout.h"

#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"

#include <cmath>

namespace modPageLayout {

int32_t toWholeMils(double mils)
{
    const double r = std::nearbyint(mils);
    return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : int32_t(r);
}

void swapPageLayout(clsTemplateInfo& info, int32_t orientation)
{
    if (orientation == info.getPageOrientation() || (orientation != 1 && orientation != 2))
        return;
    const auto clip = info.getClipObjects();
    const auto outline = info.getOutlineObject();
    const double labelWidth = outline ? outline->getLabelWidth() : 0;
    const double labelHeight = outline ? outline->getLabelHeight() : 0;
    const double right = info.getRightMargin();
    const double bottom = info.getBottomMargin();
    // To landscape the page turns counter-clockwise (its right edge comes
    // to the top), back to portrait clockwise.
    const bool toLandscape = orientation == 2;
    const double left = toLandscape ? info.getTopMargin() : bottom;
    const double top = toLandscape ? right : info.getLeftMargin();

    const double pageWidth = info.getPageWidth();
    info.setPageWidth(info.getPageHeight());
    info.setPageHeight(pageWidth);
    const int32_t rows = info.getRows();
    info.setRows(info.getColumns());
    info.setColumns(rows);
    const double rowSeparation = info.getRowSeparation();
    info.setRowSeparation(info.getColumnSeparation());
    info.setColumnSeparation(rowSeparation);
    info.setLeftMargin(left);
    info.setTopMargin(top);

    for (int32_t i = 1; clip && i <= clip->getNumberOfObjects(); ++i) {
        const auto o = clip->getObjectItem(i);
        const double x = o->getLabelXPos();
        const double y = o->getLabelYpos();
        const double w = o->getLabelWidth();
        const double h = o->getLabelHeight();
        const int32_t rdw = o->getLabelRDW();
        const int32_t rdh = o->getLabelRDH();
        o->setLabelWidth(h);
        o->setLabelHeight(w);
        if (i > 1) {
            o->setLabelXPos(toLandscape ? y : labelHeight - y - h);
            o->setLabelYpos(toLandscape ? labelWidth - x - w : x);
        }
        o->setLabelRDW(rdh);
        o->setLabelRDH(rdw);
    }
    info.setPageOrientation(orientation);
}

} // namespace modPageLayout
