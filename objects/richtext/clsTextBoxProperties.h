#pragma once
// The text-box layout: the rich text poured into a box of fixed size,
// wrapped at the box's width when word wrap is on, aligned to the top,
// middle or bottom, turned in quarter turns (any other angle turns about
// the box's top-left corner). With FitToBox the font sizes of substituted
// text wider than the box are reduced. Stored as "TextBoxProperties".
#include "objects/richtext/infTextLayout.h"

class clsTextBoxProperties : public infTextLayout {
public:
    clsTextBoxProperties() { initializeObject(); }
    QString className() const override { return QStringLiteral("clsTextBoxProperties"); }

    TextDrawResult draw(clsDrawContext& context, const QString& textRTF, int32_t x, int32_t y) override;
    TextDrawResult drawDocument(clsDrawContext& context, const rtf::Document& text, int32_t x, int32_t y) override;
    bool modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset, int32_t yMaxOffset,
                QString& textRTF) override;
    // Reduces every font size so that the widest unwrapped line comes to
    // about 95 % of the line extent, when it is wider than that extent;
    // never enlarges. True when the text was changed.
    bool fitToBox(QString& textRTF) const;
    // The box size is the outer bounds' size; the text is not measured.
    bool computeCoordinates(const QString& textRTF, clsBoundingBox& outerBounds) override;
    std::shared_ptr<clsBoundingBox> getBoundingBox() const override;
    std::shared_ptr<clsPoint> getRefPoint() const override;
    // Where the top-left corner of the unrotated text goes: by angle 90
    // bottom-left, 180 bottom-right, 270 top-right, else top-left.
    std::shared_ptr<clsPoint> getStartPoint() const;
    // The length along a line and across the lines.
    int32_t getLineExtent() const;
    int32_t getAcrossExtent() const;
    // The offset that aligns the text vertically, turned with the text.
    void getVerticalOffset(const QString& textRTF, int32_t& dx, int32_t& dy) const;
    void getVerticalOffset(const rtf::Document& text, int32_t& dx, int32_t& dy) const;

    void setAngle(double v) override { m_angle = v; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int32_t v) override { m_hAlign = v; }
    int32_t getHAlign() const override { return m_hAlign; }
    void setVAlign(int32_t v) override { m_vAlign = v; }
    int32_t getVAlign() const override { return m_vAlign; }
    void setWordWrap(bool v) { m_wordWrap = v; }
    bool getWordWrap() const { return m_wordWrap; }
    void setFitToBox(bool v) { m_fitToBox = v; }
    bool getFitToBox() const { return m_fitToBox; }
    void setBoxWidth(double v) { m_boxWidth = v; }
    double getBoxWidth() const { return m_boxWidth; }
    void setBoxHeight(double v) { m_boxHeight = v; }
    double getBoxHeight() const { return m_boxHeight; }

    void initializeObject();
    void assignObject(const clsTextBoxProperties& other);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("TextBoxProperties"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

private:
    double m_angle = 0.0;
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 0;
    bool m_wordWrap = true;
    bool m_fitToBox = true;
    double m_boxWidth = 1.0;
    double m_boxHeight = 1.0;
};
