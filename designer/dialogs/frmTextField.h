#pragma once
// A text's properties: its rich text with data fields, style, outline,
// position and size. Ok is offered only while the text is not blank, and
// Apply refuses a blank text with a message.
#include "designer/dialogs/frmPropertyDialog.h"

class QCheckBox;
class jDimensions;
class jDrawProperties;
class jRTF;
class jTextTransformation;

class frmTextField : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmTextField(QWidget* owner = nullptr);

    jRTF* jRTF1 = nullptr;
    QCheckBox* chkDiscardBlankLines = nullptr;
    jTextTransformation* jTextTransformation1 = nullptr;
    jDrawProperties* jDrawProperties1 = nullptr;
    jDimensions* jDimensions1 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    void savePanelPreferences() override;
    bool valuesAreValid() override;

private:
    void jRTF1_textChange(const QString& text);
};
