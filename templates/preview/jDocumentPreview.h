#pragma once
// One side of a design document as it prints for the current record of the
// document's database, drawn to fit the control, with a link under it that
// switches between the front and the back of a double-sided design.
//
// allowExpansion off keeps a label that fits at its own size and shrinks a
// larger one; on, the label always fills the room, keeping its shape.
// fitToContent makes the control take the picture's size (eveResized).
//
// A host that lets the user move and size the preview (the record form's
// layout editor) turns on its eight selection handles and takes the mouse
// from the control: presses, moves and releases on the control or the
// picture in the control's coordinates, and moves and releases over a
// handle in the handle's own coordinates with the handle's number (1 to 8
// clockwise from the top-left corner). A host that lets the mouse pass
// through the control finds the handle under the pointer with selectorAt.
#include "document/clsDocument.h"
#include "graphics/clsDesignContext.h"
#include "widgets/controls/clsSelectors.h"

#include <QVariantMap>
#include <QWidget>
#include <array>

class QLabel;
class jHyperLabel;
class jPreviewSelector;

class jDocumentPreview : public QWidget {
    Q_OBJECT
public:
    explicit jDocumentPreview(QWidget* parent = nullptr);

    bool getAllowExpansion() const { return m_allowExpansion; }
    void setAllowExpansion(bool allow);
    bool getFitToContent() const { return m_fitToContent; }
    void setFitToContent(bool fit);
    // The hosting form's stored "kvqAllowExpansion" and "kvqFitToContent"
    // (both false unless stored); a setter marks its property changed.
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;
    bool isPropertyChanged() const { return m_changed; }

    // Takes the document on the front side; the link is shown only for a
    // double-sided design.
    void initializeData(const DocumentPtr& document, bool draw = true);
    void destroyData();
    // Draws again; with fit to content on, the width (else the height) may
    // grow to the picture's.
    void refreshDocumentPreview(bool adjustWidth = false, bool adjustHeight = false);
    DesignSide getDesignSide() const { return m_side; }
    // Whether refreshDocumentPreview shows the selection handles; off at
    // creation.
    void setSelectorVisibility(bool visible);
    bool getSelectorVisibility() const { return selectors.isShown(); }
    // Handle 1..8; null for another number or after destroyData.
    QWidget* selector(int index) const;

    static constexpr int kSelectorCount = clsSelectors::kCount;
    static constexpr int kSelectorSize = clsSelectors::kSide;

    // The sizing handle at a point of the control, 1 to 8, or 0 for none
    // (also while the handles are hidden).
    int32_t selectorAt(const QPoint& point) const;
    // Where handle 1 to 8 stands in the control.
    QRect selectorRect(int32_t handle) const;

    QLabel* picPreview = nullptr;
    jHyperLabel* jHyperLabel_DesignSide = nullptr;
    // Where the handles stand, how they look and whether they show.
    clsSelectors selectors = clsSelectors::recordForm();

signals:
    void Clicked();
    // buttons: the button pressed or released, or those held while moving.
    void MouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF pos);
    void MouseUp(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF pos);
    void SelectorMouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF pos);
    void SelectorMouseUp(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPointF pos);
    void eveResized();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setDesignSide(DesignSide side);
    void displayDocumentPreview(bool adjustWidth, bool adjustHeight);
    void drawPreview(bool adjustWidth, bool adjustHeight);
    void placeSelectors();

    DocumentPtr m_document;
    DesignSide m_side = DesignSide::front;
    bool m_allowExpansion = false;
    bool m_fitToContent = false;
    bool m_drawing = false;
    bool m_changed = false;
    std::array<jPreviewSelector*, kSelectorCount> m_selectors{};
};
