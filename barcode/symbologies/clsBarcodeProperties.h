#pragma once
// The appearance of a linear barcode: back and fore colour, angle, bar
// reduction, bar ratio, bar width option and bar width, the EAN/UPC add-on
// and its text format, the anchor kept when the box is refitted, and the
// readable-text properties it owns. Stored as the block "BarcodeProperties";
// blocks of the earlier release are read through their old keys.
#include "barcode/symbologies/clsHRTextProperties.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsBarcodeProperties {
public:
    clsBarcodeProperties();

    int32_t getBackColor() const { return m_backColor; }
    void setBackColor(int32_t v) { m_backColor = v; }
    int32_t getForeColor() const { return m_foreColor; }
    void setForeColor(int32_t v) { m_foreColor = v; }
    void setAngle(double v) { m_angle = v; }
    double getAngle() const { return m_angle; }
    // Kept between 0 and 100; a negative value or not a number gives 0.
    void setBarReduction(double v);
    double getBarReduction() const { return m_barReduction; }
    double getBarRatio() const { return m_barRatio; }
    void setBarRatio(double v) { m_barRatio = v; }
    int32_t getBarWidthOption() const { return m_barWidthOption; }
    void setBarWidthOption(int32_t v) { m_barWidthOption = v; }
    double getBarWidth() const { return m_barWidth; }
    // Kept between 1 and 200.
    void setBarWidth(double v);
    // The add-on: 0 none, 1 two digits, 2 five digits.
    void setEan13Ext(int32_t v) { m_extension = v; }
    int32_t getEan13Ext() const { return m_extension; }
    void setEan13ExtApplyFormat(bool v) { m_extApplyFormat = v; }
    bool getEan13ExtApplyFormat() const { return m_extApplyFormat; }
    void setEan13ExtFormat(const QString& v) { m_extFormat = v; }
    QString getEan13ExtFormat() const { return m_extFormat; }
    void setHAlign(int32_t v) { m_hAlign = v; }
    int32_t getHAlign() const { return m_hAlign; }
    void setVAlign(int32_t v) { m_vAlign = v; }
    int32_t getVAlign() const { return m_vAlign; }
    // Shares the given object; none makes a new one with defaults, handed
    // back through the argument.
    void setHRTextProperties(std::shared_ptr<clsHRTextProperties>& properties);
    clsHRTextProperties* getHRTextProperties() const { return m_text.get(); }

    // A back colour equal to the old mask colour becomes the new one, any
    // other back colour and the fore colour are made unreserved.
    void correctColors(int32_t oldMask, int32_t newMask);

    QString getSaveTag() const { return QStringLiteral("BarcodeProperties"); }
    QString writeObject() const;
    void readObject(const QString& buffer);
    // Every field through the setters, then a deep copy of the text.
    void assignObject(const clsBarcodeProperties& other);

private:
    int32_t m_backColor;
    int32_t m_foreColor;
    double m_angle;
    double m_barReduction;
    double m_barRatio;
    int32_t m_barWidthOption;
    double m_barWidth;
    int32_t m_extension;
    bool m_extApplyFormat = false;
    QString m_extFormat = QStringLiteral("$??");
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 0;
    std::shared_ptr<clsHRTextProperties> m_text;
};
