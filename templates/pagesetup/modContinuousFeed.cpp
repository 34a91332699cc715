#include "templates/pagesetup/modContinuousFeed.h"

#include "document/clsTemplateInfo.h"

#include <cmath>

namespace modContinuousFeed {

bool fitsLabels(const QSizeF& paper, double labelWidth, double labelHeight)
{
    if (std::round(labelHeight) <= 0 || paper.height() <= 0 || paper.width() < labelWidth)
        return false;
    const double n = std::round(paper.height() / labelHeight);
    return n >= 1 && std::abs(paper.height() - n * labelHeight) / paper.height() <= 0.025;
}

QList<Paper> papersFor(const QList<Paper>& papers, double labelWidth, double labelHeight)
{
    QList<Paper> out;
    for (const Paper& p : papers)
        if (fitsLabels(p.size, labelWidth, labelHeight))
            out << p;
    return out;
}

int32_t labelsDown(double paperHeight, double labelHeight)
{
    const double label = std::round(labelHeight);
    if (label <= 0)
        return 0;
    return static_cast<int32_t>(std::round(paperHeight) / label);
}

bool setContinuousFeedLayout(clsTemplateInfo& tpl, double labelWidth, double labelHeight, const QSizeF& paper)
{
    const int32_t rows = labelsDown(paper.height(), labelHeight);
    if (rows <= 0)
        return false;
    tpl.setLeftMargin(0);
    tpl.setTopMargin(0);
    tpl.setRowSeparation(0);
    tpl.setColumnSeparation(0);
    tpl.setColumns(1);
    tpl.setPageWidth(paper.width());
    tpl.setPageHeight(paper.height());
    tpl.setRows(rows);
    tpl.getOutlineObject()->setLabelWidth(labelWidth);
    tpl.getOutlineObject()->setLabelHeight(labelHeight);
    tpl.setPageOrientation(1);
    return true;
}

} // namespace modContinuousFeed
