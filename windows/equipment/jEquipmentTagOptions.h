#pragma once
// The Company Setup page of the equipment ID tag generator: whether tags
// are proposed, whether a proposed tag may be changed, and the sequence.
// Works on copies: the generator handed in is never changed.
#include "visitor/settings/clsSerialAssetTag.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class jVFSerialNumber;

class jEquipmentTagOptions : public QWidget {
    Q_OBJECT
public:
    explicit jEquipmentTagOptions(QWidget* parent = nullptr);

    // nullptr shows a new generator's values.
    void initializeUI(const clsSerialAssetTag* generator);
    // A new generator with the page's values.
    std::shared_ptr<clsSerialAssetTag> getSerialAssetTag();
    // The sequence's entries are accepted (or kept by the user when asked).
    bool isInputValid();

    QCheckBox* chkUseAutoName = nullptr;
    QCheckBox* chkAllowOverwrite = nullptr;
    jVFSerialNumber* jvfsnTagSequence = nullptr;

private:
    void refreshEnabled();
};
