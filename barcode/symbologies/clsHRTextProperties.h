#pragma once
// The human-readable text of a linear barcode: its font, whether it is
// shown, what it adds to the data (check character, start/stop characters),
// its style, placement and alignment, and an optional format mask. Stored
// as the block "HRTextProperties"; blocks of the earlier release (without
// that element) are read through their old keys.
#include <QString>
#include <cstdint>

class clsHRTextProperties {
public:
    clsHRTextProperties();

    // An empty name is ignored.
    void setFontName(const QString& name);
    QString getFontName() const { return m_fontName; }
    // A size of 0 or less is ignored; others are rounded half to even.
    void setFontSize(float size);
    float getFontSize() const { return static_cast<float>(m_fontSize); }
    bool isTextDisplayed() const { return m_displayed; }
    void setTextDisplayed(bool v) { m_displayed = v; }
    void setShowCheckdigit(bool v) { m_showCheckDigit = v; }
    bool getShowCheckdigit() const { return m_showCheckDigit; }
    void setShowStartStopBit(bool v) { m_showStartStop = v; }
    bool getShowStartStopBit() const { return m_showStartStop; }
    void setTextStyle(int32_t v) { m_style = v; }
    int32_t getTextStyle() const { return m_style; }
    // 1 below the bars, any other value above them.
    void setTextPlacement(int32_t v) { m_placement = v; }
    int32_t getTextPlacement() const { return m_placement; }
    // 0 left, 1 centred, 2 right, 3 spread character by character.
    void setTextAlignment(int32_t v) { m_alignment = v; }
    int32_t getTextAlignment() const { return m_alignment; }
    void setApplyTextFormat(bool v) { m_applyFormat = v; }
    bool getApplyTextFormat() const { return m_applyFormat; }
    void setTextFormat(const QString& v) { m_format = v; }
    QString getTextFormat() const { return m_format; }

    // The height of the sample text "gM" in the text font, in mils.
    int32_t computeTextHeight() const;

    QString getSaveTag() const { return QStringLiteral("HRTextProperties"); }
    QString writeObject() const;
    // The buffer holds the element somewhere (the appearance block, say).
    void readObject(const QString& buffer);
    // Field by field through the setters, so an empty name or size of 0 in
    // the source keeps this object's value.
    void assignObject(const clsHRTextProperties& other);

private:
    int32_t m_fontSize;
    QString m_fontName;
    bool m_displayed = true;
    bool m_showCheckDigit = true;
    bool m_showStartStop = true;
    int32_t m_style = 1;
    int32_t m_alignment = 1;
    int32_t m_placement = 1;
    bool m_applyFormat = false;
    QString m_format = QStringLiteral("(??^x)???????????????????");
};
