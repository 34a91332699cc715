#include "records/forms/jRecordFrame.h"

#include "records/forms/jRecordItem.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

jRecordFrame::jRecordFrame(jRecordItem* item, QWidget* parent) : QWidget(parent), m_item(item)
{
    setObjectName(QStringLiteral("fraField_") + item->columnName());
    auto* layout = new QVBoxLayout(this);
    // Room for the selection border around the caption and input.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(1);
    layout->addWidget(item->lblFieldName);
    layout->addWidget(item->widget(), 1);
}

void jRecordFrame::setBorder(Border border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void jRecordFrame::paintEvent(QPaintEvent*)
{
    if (m_border == Border::None)
        return;
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    switch (m_border) {
    case Border::Unselected: p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine)); break;
    case Border::Selected: p.setPen(QPen(palette().color(QPalette::Highlight), 2)); break;
    case Border::Primary: p.setPen(QPen(palette().color(QPalette::Highlight).darker(160), 3)); break;
    case Border::None: break;
    }
    p.drawRect(r.adjusted(1, 1, -1, -1));
}
