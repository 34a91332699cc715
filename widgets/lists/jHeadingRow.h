#pragma once
// A heading row whose columns fitted to their headings take the room the
// heading's letters are drawn in, which in some scripts (a Devanagari vowel
// sign at a word's end) runs past the text's advance: the plain heading row
// fits the advance and the last letter is cut at the column's edge.
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

class jHeadingRow : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (orientation() != Qt::Horizontal || !model())
            return size;
        const QString text = model()->headerData(logicalIndex, orientation()).toString();
        const QFontMetrics metrics(font());
        const int advance = metrics.horizontalAdvance(text);
        const int ink = std::max(advance, metrics.boundingRect(text).width());
        // The style's own room around the text stays on both sides of the ink.
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const int around = std::max(2 * margin, size.width() - advance);
        size.setWidth(std::max(size.width(), ink + around));
        return size;
    }
};
