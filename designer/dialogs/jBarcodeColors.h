#pragma once
// The colour tab of the barcode dialogs: the bar colour and, when "Back
// Color" is ticked, a background colour; unticked means no background
// (the reserved colour), and the background swatch is then hidden.
#include <QWidget>
#include <cstdint>

class QCheckBox;
class jColorLabel;

class jBarcodeColors : public QWidget {
    Q_OBJECT
public:
    explicit jBarcodeColors(QWidget* parent = nullptr);

    void writeColors(int32_t foreColor, int32_t backColor);
    int32_t foreColor() const;
    int32_t backColor() const;

    jColorLabel* jBarcodeColorLabel = nullptr;
    QCheckBox* chkBackColor = nullptr;
    jColorLabel* jBarcodeBackColorLabel = nullptr;
};
