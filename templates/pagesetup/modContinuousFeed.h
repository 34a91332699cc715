#pragma once
// Continuous label stock on an ordinary printer: which papers hold a whole
// number of labels of a height one above the other, how many, and the one
// column template that prints them. Lengths are mils.
#include <QList>
#include <QSizeF>
#include <QString>
#include <cstdint>

class clsTemplateInfo;

namespace modContinuousFeed {

struct Paper {
    int16_t number = 0;
    QString name;
    QSizeF size;
};

// A paper fits when it is at least as wide as the label and its height is
// within 2.5 % (of the paper height) of a whole number of labels, at least
// one; never for a label height that rounds to no mils.
bool fitsLabels(const QSizeF& paper, double labelWidth, double labelHeight);
// The papers that fit, in the order given.
QList<Paper> papersFor(const QList<Paper>& papers, double labelWidth, double labelHeight);
// Labels down the paper: both lengths rounded to whole mils, the quotient
// cut; 0 for a label height that rounds to 0.
int32_t labelsDown(double paperHeight, double labelHeight);
// One column of labels with no margins or gaps on a portrait page of the
// paper; false (nothing changed) for a label height that rounds to 0.
bool setContinuousFeedLayout(clsTemplateInfo& tpl, double labelWidth, double labelHeight, const QSizeF& paper);

} // namespace modContinuousFeed
