#pragma once
// The Print Preview window: the preview control above a status bar whose
// panels tell which records the page prints, how the copies are counted,
// what the grey dotted box means and whether the document needs the bitmap
// print method. Its title names the document. Ctrl with Page Down, "+" or
// "=" zooms in, Ctrl with Page Up or "-" zooms out, Escape closes; the
// window sees these keys before the control that has the focus.
#include <QDialog>
#include <memory>

class QLabel;
class QStatusBar;
class clsDocument;
class jPrintPreview;

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    void setDocument(const std::shared_ptr<clsDocument>& document);
    jPrintPreview* preview() const { return jPrintPreview1; }

    QStatusBar* StatusBar1 = nullptr;
    // The panels, in their order: "RECORDS", "COPIES", "GRAY BOX", "GRAPHICS".
    QLabel* panelRecords = nullptr;
    QLabel* panelCopies = nullptr;
    QLabel* panelGrayBox = nullptr;
    QLabel* panelGraphics = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void displayInformation();
    // 1 zoom in, -1 zoom out, 0 no zoom key.
    int zoomOf(int key, Qt::KeyboardModifiers modifiers) const;
    bool isWindowKey(int key, Qt::KeyboardModifiers modifiers) const;
    void Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    jPrintPreview* jPrintPreview1 = nullptr;
    std::shared_ptr<clsDocument> m_document;
};
