#pragma once
// One side of a design document as it prints for the current record of the
// document's database, drawn to fit the control, with a link under it that
// switches between the front and the back of a double-sided design.
//
// allowExpansion off keeps a label that fits at its own size and shrinks a
// larger one; on, the label always fills the room, keeping its shape.
// fitToContent makes the control take the picture's size (eveResized).
// With its selectors visible the control shows eight sizing handles just
// inside its edge (1 to 8 clockwise from the top-left corner); its host
// finds the handle under the pointer with selectorAt.
#include "document/clsDocument.h"
#include "graphics/clsDesignContext.h"

#include <QWidget>

class QLabel;
class jHyperLabel;

class jDocumentPreview : public QWidget {
    Q_OBJECT
public:
    explicit jDocumentPreview(QWidget* parent = nullptr);

    bool getAllowExpansion() const { return m_allowExpansion; }
    void setAllowExpansion(bool allow);
    bool getFitToContent() const { return m_fitToContent; }
    void setFitToContent(bool fit);

    // Takes the document on the front side; the link is shown only for a
    // double-sided design.
    void initializeData(const DocumentPtr& document, bool draw = true);
    void destroyData();
    // Draws again; with fit to content on, the width (else the height) may
    // grow to the picture's.
    void refreshDocumentPreview(bool adjustWidth = false, bool adjustHeight = false);
    DesignSide getDesignSide() const { return m_side; }

    void setSelectorVisibility(bool visible);
    bool getSelectorVisibility() const { return m_selectorsVisible; }
    // The sizing handle at a point of the control, 1 to 8, or 0 for none
    // (also while the handles are hidden).
    int32_t selectorAt(const QPoint& point) const;
    // Where handle 1 to 8 stands in the control.
    QRect selectorRect(int32_t handle) const;

    QLabel* picPreview = nullptr;
    jHyperLabel* jHyperLabel_DesignSide = nullptr;

signals:
    void Clicked();
    void eveResized();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setDesignSide(DesignSide side);
    void displayDocumentPreview(bool adjustWidth, bool adjustHeight);

    DocumentPtr m_document;
    DesignSide m_side = DesignSide::front;
    bool m_allowExpansion = false;
    bool m_fitToContent = false;
    bool m_drawing = false;
    bool m_selectorsVisible = false;
    QWidget* m_selectors = nullptr;
};
