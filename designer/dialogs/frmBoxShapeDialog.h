#pragma once
// The rectangle and ellipse dialogs: their own first tab, then outline,
// fill and position and size, read from and written to the shape.
#include "designer/dialogs/frmPropertyDialog.h"
#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jFillProperties.h"
#include "widgets/controls/jDimensions.h"

class frmBoxShapeDialog : public frmPropertyDialog {
    Q_OBJECT
public:
    frmBoxShapeDialog(QWidget* owner, int32_t objectType, int32_t helpContextId);

    jDrawProperties* jDrawProperties1 = nullptr;
    jFillProperties* jFillProperties1 = nullptr;
    jDimensions* jDimensions1 = nullptr;

protected:
    // The outline, fill and dimensions tabs, after the dialog's own.
    void addCommonTabs();
    void savePanelPreferences() override;

    template <class Shape>
    void writeCommonTabs(const Shape& shape)
    {
        jDrawProperties1->writeValuesToUI(shape.getDrawProperties());
        jFillProperties1->writeValuesToUI(shape.getFillProperties());
        jDimensions1->setValues(displayUnit(), shape.getBoundingBox().get());
    }

    template <class Shape>
    void readCommonTabs(Shape& shape)
    {
        jDrawProperties1->readValuesFromUI(shape.getDrawProperties());
        jFillProperties1->readValuesFromUI(shape.getFillProperties());
        const clsBoundingBox& box = jDimensions1->getBounds();
        shape.setLeft(box.getXMin());
        shape.setTop(box.getYMin());
        shape.setWidth(box.getWidth());
        shape.setHeight(box.getHeight());
    }
};
