#pragma once
// A database image's properties: where the picture comes from (a picture
// column, or a path composed of text and field tags) and the image tabs.
// Ok and Apply refuse a text without a field, and a binary column combined
// with anything else. While the data source cannot be reached only the
// chooser (with its message) and the border stay; Ok, the other tabs and
// the help links return once the source works again.
#include "designer/dialogs/frmImageDialogBase.h"

class jHyperlink;
class jSelectDBField;

class frmDBImage : public frmImageDialogBase {
    Q_OBJECT
public:
    explicit frmDBImage(QWidget* owner = nullptr);

    void disableApply(bool disabled) override;
    // The database text the chooser gives, without surrounding blanks.
    QString getDBTextFromUI() const;

    jSelectDBField* jSelectDBField1 = nullptr;
    // Help on the two ways of naming the picture, beside the chooser.
    jHyperlink* jHyperlink1 = nullptr;
    jHyperlink* jHyperlink2 = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;
    bool valuesAreValid() override;

private:
    void refreshUIForDBError();

    bool m_applyDisabled = false;
    bool m_dbErrorShown = false;
};
