#pragma once
// Drags with the mouse on the record layout dialog's form, as a user moves
// a field or the badge's preview there.
#include "records/forms/jRecordCustomize.h"
#include "records/forms/jRecordFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

inline void dragOnLayout(jRecordCustomize* e, const QPoint& from, const QPoint& by)
{
    const QPoint to = from + by;
    QTest::mousePress(e->picRecords, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), e->picRecords->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e->picRecords, &move);
    QTest::mouseRelease(e->picRecords, Qt::LeftButton, {}, to);
}
