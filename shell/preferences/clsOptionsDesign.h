#pragma once
// The drawing options of a user: outline, fill and font that new design
// objects start with, and the sixteen custom colours of the colour dialog.
// Block "OptionsDrawing": DrawWidth, DrawPattern, FillPattern, PenColor,
// FillColor, FontName, FontSize, CustomColor0 .. CustomColor15.
// The setters' rules hold on every path, reading and copying included.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <array>
#include <cstdint>

class clsOptionsDesign : public infPersistent {
public:
    clsOptionsDesign();

    QString className() const override { return QStringLiteral("clsOptionsDesign"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsDrawing"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false. A stored number too
    // large for its field ends the read and is reported.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given copies a new record (so DrawWidth becomes 1.0).
    void assignObject(const clsOptionsDesign* other);

    // Not above 0 (or not a number) becomes 1.0.
    void setDrawWidth(double value);
    double getDrawWidth() const { return m_drawWidth; }
    // Outside 0 to 4 becomes 0.
    void setDrawPattern(int32_t value);
    int32_t getDrawPattern() const { return m_drawPattern; }
    // Outside 0 to 7 becomes 0.
    void setfillPattern(int32_t value);
    int32_t getfillPattern() const { return m_fillPattern; }
    void setPenColor(int32_t color);
    int32_t getPenColor() const { return m_penColor; }
    void setFillColor(int32_t color);
    int32_t getFillColor() const { return m_fillColor; }
    // Empty becomes "Arial".
    void setFontName(const QString& name);
    QString getFontName() const { return m_fontName; }
    void setFontSize(int32_t size) { m_fontSize = size; }
    // 8 for a stored size not above 0.
    int32_t getFontSize() const { return m_fontSize > 0 ? m_fontSize : 8; }
    // Indexes 0 to 15; others are ignored (getter: 0).
    void setCustomColor(int32_t index, int32_t color);
    int32_t getCustomColor(int32_t index) const;

private:
    void readAll(const QString& buffer);

    double m_drawWidth = 0.0;
    int32_t m_drawPattern = 0;
    int32_t m_fillPattern = 0;
    int32_t m_penColor = 0;
    int32_t m_fillColor = 0xFFFFFF;
    QString m_fontName = QStringLiteral("Arial");
    int32_t m_fontSize = 8;
    std::array<int32_t, 16> m_customColors{};
};
