#pragma once
// The straight layout: one block of rich text turned by an angle, with
// extra character spacing and an optional horizontal stretch. It keeps the
// four corners of the turned block, measured from the text, so the text
// object reports its bounds without measuring again. Stored as the block
// "StraightTextProperties".
#include "objects/richtext/clsRTFCtrlPts.h"
#include "objects/richtext/infTextLayout.h"

class clsStraightTextProperties : public infTextLayout {
public:
    QString className() const override { return QStringLiteral("clsStraightTextProperties"); }

    TextDrawResult draw(clsDrawContext& context, const QString& textRTF, int32_t x, int32_t y) override;
    TextDrawResult drawDocument(clsDrawContext& context, const rtf::Document& text, int32_t x, int32_t y) override;
    bool modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset, int32_t yMaxOffset,
                QString& textRTF) override;
    // Measures the text and turns its rectangle; the smallest X and Y of the
    // corners become 0. outerBounds is not used. False (corners kept) when
    // the text cannot be measured.
    bool computeCoordinates(const QString& textRTF, clsBoundingBox& outerBounds) override;
    bool computeCoordinates(const QString& textRTF);
    // The box around the corners, both ends counted.
    std::shared_ptr<clsBoundingBox> getBoundingBox() const override;
    // The anchor VAlign x 3 + HAlign + 1 of the 3 x 3 grid over the turned
    // block; (0, 0) for alignments outside 0 to 2.
    std::shared_ptr<clsPoint> getRefPoint() const override;

    void setAngle(double v) override { m_angle = v; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int32_t v) override { m_hAlign = v; }
    int32_t getHAlign() const override { return m_hAlign; }
    void setVAlign(int32_t v) override { m_vAlign = v; }
    int32_t getVAlign() const override { return m_vAlign; }
    void setSpacing(double v) { m_spacing = v; }
    double getSpacing() const { return m_spacing; }
    void setWidthScaling(double v) { m_widthScaling = v; }
    double getWidthScaling() const { return m_widthScaling; }
    void allowWidthScaling(bool v) { m_allowWidthScaling = v; }
    bool isWidthScalingAllowed() const { return m_allowWidthScaling; }
    clsRTFCtrlPts& getRTFCtrlPts() { return m_corners; }
    const clsRTFCtrlPts& getRTFCtrlPts() const { return m_corners; }

    void assignObject(const clsStraightTextProperties& other);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("StraightTextProperties"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

private:
    double m_angle = 0.0;
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 0;
    double m_spacing = 0.0;
    bool m_allowWidthScaling = false;
    double m_widthScaling = 1.0;
    clsRTFCtrlPts m_corners;
};
