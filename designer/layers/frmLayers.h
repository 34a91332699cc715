#pragma once
// The layers window: a modeless tool window listing the layers of the
// active document window's current side, top layer first, with their
// visibility and opacity; a click on the box shows or hides a layer, a
// click on a row makes it the current layer, and its name can be edited.
#include <QDialog>
#include <QPointer>
#include <functional>

class QSpinBox;
class QTreeWidget;
class clsLayer;
class QTreeWidgetItem;
class frmOUDoc;

class frmLayers : public QDialog {
    Q_OBJECT
public:
    explicit frmLayers(QWidget* parent = nullptr);
    // Fills the list from the window (none: empty and disabled).
    void refresh(frmOUDoc* window);

    QTreeWidget* grdLayerList = nullptr;
    QSpinBox* spnOpacity = nullptr;

signals:
    void closedByUser();
    void documentChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void itemChanged(QTreeWidgetItem* item, int column);
    // Changes one layer as one step of the edit history; the change answers
    // false when it changed nothing.
    bool changeLayer(int32_t position, const std::function<bool(clsLayer&)>& change);

    QPointer<frmOUDoc> m_window;
    bool m_filling = false;
    // Set while the list reports a change of one of its items: a refresh
    // then waits, since it would delete the item being changed.
    bool m_inItemChange = false;
};
