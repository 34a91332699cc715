#pragma once
// A user's barcode settings: symbology, extension, Code 128 code set, bar
// geometry, readable-text font and the UCC/EAN-128 application identifier.
// Block "OptionsBarcode": Symbology, Ean13Ext, FontName, FontSize,
// Code128CodeSet, BarRatio, BarWidth, BarWidthOption, BarReduction, AI.
// Keys whose absence would give an unusable barcode (font, size, ratio,
// width, identifier) read as the initial values when missing.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsBarcode : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsBarcode"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsBarcode"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsBarcode* other);

    void setSymbology(int32_t v) { m_symbology = v; }
    int32_t getSymbology() const { return m_symbology; }
    // 0 none, 1 two digits, 2 five digits.
    void setEan13Ext(int32_t v) { m_ean13Ext = v; }
    int32_t getEan13Ext() const { return m_ean13Ext; }
    void setFontName(const QString& v) { m_fontName = v; }
    QString getFontName() const { return m_fontName; }
    void setFontSize(int32_t v) { m_fontSize = v; }
    int32_t getFontSize() const { return m_fontSize; }
    // 0 auto, 1 A, 2 B, 3 C.
    void setCode128CodeSet(int32_t v) { m_code128CodeSet = v; }
    int32_t getCode128CodeSet() const { return m_code128CodeSet; }
    void setBarRatio(double v) { m_barRatio = v; }
    double getBarRatio() const { return m_barRatio; }
    // Narrowest bar in mils.
    void setBarWidth(double v) { m_barWidth = v; }
    double getBarWidth() const { return m_barWidth; }
    // 0 auto, 1 fixed.
    void setBarWidthOption(int32_t v) { m_barWidthOption = v; }
    int32_t getBarWidthOption() const { return m_barWidthOption; }
    // Percent, clamped into 0 to 100 (not a number gives 0).
    void setBarReduction(double v);
    double getBarReduction() const { return m_barReduction; }
    void setAI(const QString& v) { m_ai = v; }
    QString getAI() const { return m_ai; }

private:
    int32_t m_symbology = 0;
    int32_t m_ean13Ext = 0;
    QString m_fontName = QStringLiteral("Arial");
    int32_t m_fontSize = 8;
    int32_t m_code128CodeSet = 0;
    double m_barRatio = 3.0;
    double m_barWidth = 10.0;
    int32_t m_barWidthOption = 0;
    double m_barReduction = 0.0;
    QString m_ai = QStringLiteral("00");
};
