#pragma once
// A text box claims Ctrl+Z for undoing its typing even with nothing typed
// to undo, so a window's Cancel item (Ctrl+Z) never came from the field of
// a record being changed, where the focus stands. While the box has
// nothing to undo, the key is left to the window's Cancel; after typing it
// undoes the typing first.
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

class clsCancelOnUndoKey : public QObject {
public:
    // Watches the text boxes of the window for as long as the window lives.
    clsCancelOnUndoKey(QWidget* window, QAction* cancel);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPointer<QAction> m_cancel;
};
