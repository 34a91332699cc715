#pragma once
// The Print Preview window: the preview control above a status bar that
// names the records the page prints. Keys + and - zoom, Escape closes.
#include <QDialog>
#include <memory>

class QLabel;
class clsDocument;
class jPrintPreview;

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    void setDocument(const std::shared_ptr<clsDocument>& document);
    jPrintPreview* preview() const { return jPrintPreview1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateStatus();

    jPrintPreview* jPrintPreview1 = nullptr;
    QLabel* lblStatus = nullptr;
    std::shared_ptr<clsDocument> m_document;
};
