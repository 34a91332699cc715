#pragma once
// Ctrl+Z in the field of a record being changed: it undoes what was typed
// there and the change goes on; pressed again it cancels the change.
#include "records/editor/jDBEditor.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

inline void expectCtrlZUndoesTheTypingThenCancels(jDBEditor* editor, QWidget* form)
{
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    QLineEdit* field = nullptr;
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (!field && box->isVisible() && !box->isReadOnly())
            field = box;
    ASSERT_TRUE(field);
    field->setFocus();
    const QString before = field->text();
    QTest::keyClick(field, Qt::Key_X);
    ASSERT_EQ(field->text(), before + u'x');
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), before);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
}
