#pragma once
// One side of a design document as it prints for the current record of the
// document's database, drawn to fit the control, with a link under it that
// switches between the front and the back of a double-sided design.
//
// allowExpansion off keeps a label that fits at its own size and shrinks a
// larger one; on, the label always fills the room, keeping its shape.
// fitToContent makes the control take the picture's size (eveResized).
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
};
