#pragma once
// The layers window: a modeless tool window listing the layers of the
// active document window's current side, top layer first, with their
// visibility; a click on the box shows or hides a layer, a click on a row
// makes it the current layer.
#include <QDialog>
#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;
class frmOUDoc;

class frmLayers : public QDialog {
    Q_OBJECT
public:
    explicit frmLayers(QWidget* parent = nullptr);
    // Fills the list from the window (none: empty and disabled).
    void refresh(frmOUDoc* window);

signals:
    void closedByUser();
    void documentChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void itemChanged(QTreeWidgetItem* item, int column);

    QTreeWidget* m_list = nullptr;
    QPointer<frmOUDoc> m_window;
    bool m_filling = false;
};
