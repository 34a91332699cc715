#pragma once
// Drives the cells of a filter or sort grid as a user does: the cell made
// current, Enter to open its editor, an entry chosen or text typed, then
// Enter (or another key) to leave it.
#include "records/query/jCriteriaGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace criteriaGridDriver {

inline QWidget* openEditor(jCriteriaGrid* grid)
{
    for (QWidget* w : grid->viewport()->findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)) && w->isVisible())
            return w;
    return nullptr;
}

inline QWidget* openCell(jCriteriaGrid* grid, int row, int column)
{
    grid->setFocus();
    grid->setCurrentCell(row, column);
    if (!openEditor(grid))
        QTest::keyClick(grid, Qt::Key_Return);
    return openEditor(grid);
}

inline void choose(jCriteriaGrid* grid, int row, int column, const QString& text, Qt::Key finish = Qt::Key_Return)
{
    QWidget* editor = openCell(grid, row, column);
    ASSERT_NE(editor, nullptr) << row << "," << column;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const int at = list->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        list->setCurrentIndex(at);
    } else {
        auto* box = qobject_cast<QLineEdit*>(editor);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QTest::keyClick(editor, finish);
    // The view commits and closes the editor in a queued call.
    QCoreApplication::processEvents();
}

} // namespace criteriaGridDriver
