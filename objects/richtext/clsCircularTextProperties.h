#pragma once
// The circular layout: the rich text set along an ellipse that fills the
// object's box, a text of several lines forming concentric rings. The
// ellipse is centred at (Rx, Ry) of the object's box; the start angle is
// 0 at three o'clock and grows counter-clockwise. Direction 0 runs
// counter-clockwise with the tops of the letters toward the centre, any
// other value clockwise with the tops outward. Stored as the block
// "CircularTextProperties".
#include "objects/richtext/infTextLayout.h"

class clsCircularTextProperties : public infTextLayout {
public:
    QString className() const override { return QStringLiteral("clsCircularTextProperties"); }

    TextDrawResult draw(clsDrawContext& context, const QString& textRTF, int32_t x, int32_t y) override;
    TextDrawResult drawDocument(clsDrawContext& context, const rtf::Document& text, int32_t x, int32_t y) override;
    // Only the ellipse changes; the font sizes stay.
    bool modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset, int32_t yMaxOffset,
                QString& textRTF) override;
    // Rx = Width / 2, Ry = Height / 2; a perfect circle takes the longer.
    bool computeCoordinates(const QString& textRTF, clsBoundingBox& outerBounds) override;
    // (0, 0, round(2 Rx), round(2 Ry)): the box handed to computeCoordinates
    // (the longer side both ways for a perfect circle).
    std::shared_ptr<clsBoundingBox> getBoundingBox() const override;
    std::shared_ptr<clsPoint> getRefPoint() const override;

    void setAngle(double v) override { m_angle = v; }
    double getAngle() const override { return m_angle; }
    void setHAlign(int32_t v) override { m_hAlign = v; }
    int32_t getHAlign() const override { return m_hAlign; }
    void setVAlign(int32_t v) override { m_vAlign = v; }
    int32_t getVAlign() const override { return m_vAlign; }
    void setSpacing(double v) { m_spacing = v; }
    double getSpacing() const { return m_spacing; }
    void setDirection(int32_t v) { m_direction = v; }
    int32_t getDirection() const { return m_direction; }
    void setRx(double v) { m_rx = v; }
    double getRx() const { return m_rx; }
    void setRy(double v) { m_ry = v; }
    double getRy() const { return m_ry; }
    void setRd(double v) { m_rd = v; }
    double getRd() const { return m_rd; }
    void setSymmetric(bool v) { m_symmetric = v; }
    bool getSymmetric() const { return m_symmetric; }

    void assignObject(const clsCircularTextProperties& other);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("CircularTextProperties"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

private:
    double m_angle = 0.0;
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 0;
    double m_spacing = 0.0;
    int32_t m_direction = 1;
    double m_rx = 0.0;
    double m_ry = 0.0;
    double m_rd = 0.0;
    bool m_symmetric = true;
};
