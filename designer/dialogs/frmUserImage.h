#pragma once
// A prompted image's properties: the fill-in field through which the
// operator supplies the picture at print time (its name, unique among the
// document's fill-in fields and never empty, and how often it is asked)
// and the image tabs. The field is edited on a copy until Ok or Apply.
#include "designer/dialogs/frmImageDialogBase.h"

class infFillInField;
class jVFFillIn;

class frmUserImage : public frmImageDialogBase {
    Q_OBJECT
public:
    explicit frmUserImage(QWidget* owner = nullptr);

    // True while an object already in the document is edited (its own
    // field name is then no clash); the launcher enables Apply for that.
    void disableApply(bool disabled) override;

    jVFFillIn* jVFFillIn1 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    bool valuesAreValid() override;

private:
    bool m_editMode = false;
    std::shared_ptr<infFillInField> m_field;
};
