#pragma once
// The layers window: a modeless tool window over the active document
// window. Its Layers tab lists the layers of the current side, top layer
// first, with their visibility and opacity; a click on the box shows or
// hides a layer, a click on a row makes it the current layer, its name can
// be edited, and its toolbar adds, deletes, raises and lowers layers. Its
// Objects tab lists the current layer's objects with a thumbnail, selects
// them as the canvas does and runs the main window's object commands.
// Every change is one step of the document's edit history.
#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QSlider;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class clsLayer;
class frmOUDoc;

class frmLayers : public QDialog {
    Q_OBJECT
public:
    explicit frmLayers(QWidget* parent = nullptr);
    // Fills both tabs from the window (none: empty and disabled).
    void refresh(frmOUDoc* window);

    QTabWidget* tabLayers = nullptr;
    QTreeWidget* grdLayerList = nullptr;
    QLineEdit* txtOpacityVal = nullptr;
    QSlider* sldOpacity = nullptr;
    QToolBar* tlbLayersList = nullptr;
    QTreeWidget* grdObjects = nullptr;
    QToolBar* tlbObjects = nullptr;
    QLabel* lblLayerName = nullptr;
    QLabel* lblObjectMessage = nullptr;
    // The toolbars' buttons by their keys ("ADD LAYER", "OBJECT
    // PROPERTIES", ...).
    QAction* button(const QString& key) const;
    // Opens the Print Condition dialog for the layer at the position (1 is
    // the top row); Ok records the new condition as one step.
    void editPrintability(int32_t position);

signals:
    void closedByUser();
    void documentChanged();
    // An object command of the main window: "EditProperties",
    // "EditDelete", "EditMoveOneUp" or "EditMoveOneDown".
    void commandRequested(const QString& command);
    // A right click on the objects: the main window's Edit menu there.
    void editMenuRequested(const QPoint& globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does: it stays away.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class LayersKeyPreview;
    // The window sees every key typed in it before the focused control
    // does. Escape closes it; F1, Tab, the keys of the rename box and of
    // the opacity controls, and the keys the lists act on themselves stay
    // in the window; any other key goes to the design. True when the key
    // was taken.
    bool previewKey(QWidget* receiver, QKeyEvent* key);
    void installKeyPreview();
    // Activates the main window and, for a key without Shift, Ctrl or Alt,
    // hands the whole key stroke to the canvas.
    void forwardKeyToMainWindow(const QKeyEvent& key);
    // The opacity box's number applied to the layer: its leading digits, 0
    // for an empty box, a number above 100 put back as "100".
    void applyOpacityBox();
    // The opacity box and the slider pass a key they do not use on to the
    // design when it is let go, after the box's number was taken.
    bool opacityKey(QWidget* control, QKeyEvent* key);
    QWidget* makeLayersTab();
    QWidget* makeObjectsTab();
    void fillLayers();
    // Widens the layer list so that each layer's name shows whole.
    void showLayerNamesWhole();
    void fillObjects();
    void enableButtons();
    void itemChanged(QTreeWidgetItem* item, int column);
    // A left click on an object's row, with the keys held then.
    void objectPressed(QTreeWidgetItem* item, Qt::KeyboardModifiers keys);
    // The objects list takes clicks: a visible current layer with objects.
    bool objectsClickable() const;
    void runLayerCommand(const QString& key);
    // Changes one layer as one step of the edit history; the change answers
    // false when it changed nothing.
    bool changeLayer(int32_t position, const std::function<bool(clsLayer&)>& change);
    // True when a layer of the side has the name, in any letter case.
    bool layerNameTaken(const QString& name) const;
    // Sets the current layer's opacity (0 to 100) as one step of the edit
    // history and shows it in the slider and the box.
    void applyOpacity(int value);
    // Takes a name being typed in the rename box as the layer's name, as
    // leaving the box would, before the list is rebuilt under it.
    void commitLayerRename();
    // The open rename box of the current layer, if any.
    QWidget* renameBox() const;

    QPointer<frmOUDoc> m_window;
    bool m_filling = false;
    // Set while a list reports a change of one of its items: a refresh then
    // waits, since it would delete the item being changed.
    bool m_inItemChange = false;
    // The key event last previewed and the control it was typed in: the
    // same event passed on to that control's parents is not seen again.
    const QEvent* m_previewedEvent = nullptr;
    QPointer<QWidget> m_previewedReceiver;
    // The layer list was reached by the keyboard (Tab or an access key):
    // its arrows then pick a layer. Reached by the mouse, the arrows go on
    // to the design and move its objects.
    bool m_listByKeys = false;
    // While a key is handed to the design: it is not looked at again.
    bool m_forwarding = false;
};
