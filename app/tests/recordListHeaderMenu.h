#pragma once
// Opens the header menu of a record list's column, as a right click on
// its header does, and takes the menu's first item ("Field Format...").
// The dialog the item opens is for the caller to answer.
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void chooseFirstHeaderMenuItem(jDBEditor* editor, const QString& column)
{
    QHeaderView* header = editor->jRecordList1->horizontalHeader();
    const int section = editor->listModel()->columnOfName(column);
    ASSERT_GE(section, clsRecordPageModel::kFirstDataColumn) << column.toStdString();
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &click);
}
