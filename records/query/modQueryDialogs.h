#pragma once
// What the Filter Setup and Sort Setup dialogs share: handing Enter and
// Escape to the grid while one of its cells is being edited.
#include <QObject>
#include <QString>

class QPushButton;

namespace modQueryDialogs {

void setDefaultButton(QPushButton* ok, bool isDefault);
// While an editor of the criteria editor is open, Enter and Escape belong
// to it; when the grid has the focus, Enter opens a cell (Ok is no longer
// the default). editor emits editModeChanged(bool) and flexGridGotFocus().
template <class Editor>
void followEditMode(Editor* editor, QPushButton* ok)
{
    QObject::connect(editor, &Editor::editModeChanged, editor, [ok](bool on) { setDefaultButton(ok, !on); });
    QObject::connect(editor, &Editor::flexGridGotFocus, editor, [ok] { setDefaultButton(ok, false); });
}

} // namespace modQueryDialogs
