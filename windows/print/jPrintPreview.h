#pragma once
// One page of a document's print job as the print engine draws it. The
// page is rendered once per page or side into an image at the screen's
// resolution, at most 12 inches on its longer side; zooming and scrolling
// only scale that image. A page that fails to render is shown as failed,
// never as the page before it.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class clsDocument;
class clsPrintJobState;
class frmPrintProgress;
class jHyperLabel;

class jPrintPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kZooms[] = {5, 10, 25, 50, 75, 100, 200};

    explicit jPrintPreview(QWidget* parent = nullptr);
    ~jPrintPreview() override;

    // Binds the document and renders its first page at the fitting zoom.
    void setDocument(const std::shared_ptr<clsDocument>& document);
    int32_t currentPage() const { return m_page; }
    int32_t pageCount() const { return m_pages; }
    int32_t currentSide() const { return m_side; }
    // The tool bar as wide as its buttons in the shown language need, so
    // that none is put away behind its end.
    void keepToolbarWhole();
    bool isPageFailed() const { return m_failed; }
    const QImage& pageImage() const { return m_image; }
    // The record numbers of the first and last label of the page; 0
    // without a document.
    int32_t getStartRecord() const { return recordAtPageEnd(false); }
    int32_t getEndRecord() const { return recordAtPageEnd(true); }

    bool goToPage(int32_t page);
    void setSide(int32_t side);
    void zoomInPreview();
    void zoomOutPreview();
    int32_t zoomPercent() const;

signals:
    void previewChanged();
    void closePreview();

private:
    void generatePreview();
    void updatePrintAsGraphicsWarning();
    void jHyperLabel_AutoFix_Click();
    bool redrawPage();
    void displayPreview();
    void selectFitZoom();
    void updateToolbar();
    void txtPageNumber_Validate();
    int32_t recordAtPageEnd(bool last) const;

    QToolBar* tlbProperties = nullptr;
    QAction* actFront = nullptr;
    QAction* actBack = nullptr;
    QAction* actPrevious = nullptr;
    QAction* actNext = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actZoomIn = nullptr;
    QLineEdit* txtPageNumber = nullptr;
    QLabel* lblPages = nullptr;
    QComboBox* cboPercent = nullptr;
    QPushButton* cmdClose = nullptr;
    QScrollArea* scrPreview = nullptr;
    // The bitmap-method warning and its fix; shown while the document needs it.
    QWidget* fraPrintAsGraphics = nullptr;
    QLabel* lblPrintAsGraphicsNote = nullptr;
    jHyperLabel* jHyperLabel_AutoFix = nullptr;
    QLabel* picPreview = nullptr;
    frmPrintProgress* m_progress = nullptr;

    std::shared_ptr<clsDocument> m_document;
    // The pictures decoded for the pages drawn so far, kept for the others.
    std::shared_ptr<clsPrintJobState> m_pictures;
    QImage m_image;
    // Screen pixels per inch of the image at 100 %.
    double m_imageDpi = 100;
    int32_t m_page = 1;
    int32_t m_pages = 1;
    int32_t m_side = 0;
    bool m_failed = false;
    bool m_locked = false;
};
