#pragma once
// The design object of object types 1 and 3: a rectangle with optionally
// rounded corners (RDW by RDH mils), a plain, hatched or gradient fill and
// an outline. Also the frame of images and text boxes. Stored as the block
// "Rectangle": its "BoundingBox", "FillProperties" and "DrawProperties"
// blocks, then "RDW" and "RDH".
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/infDesignObject.h"

class clsRectangle : public infDesignObject {
public:
    QString className() const override { return QStringLiteral("clsRectangle"); }
    QString getSaveTag() const override { return QStringLiteral("Rectangle"); }
    QString getObjectIdentifier() const override { return QStringLiteral("rectangle"); }
    QString writeObject() const override;
    // The current block, or an older release's text with its "COORDI" box;
    // a "Roundness" percentage overrides RDW and RDH.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    clsFillProperties& getFillProperties() { return m_fill; }
    const clsFillProperties& getFillProperties() const { return m_fill; }
    // Copies the values; no object copies a new one's defaults.
    void setFillProperties(const clsFillProperties* fill);
    clsDrawProperties& getDrawProperties() { return m_draw; }
    const clsDrawProperties& getDrawProperties() const { return m_draw; }
    void setDrawProperties(const clsDrawProperties* draw);

    void setLeft(int32_t v) { m_box.setX(v); }
    int32_t getLeft() const { return m_box.getX(); }
    void setTop(int32_t v) { m_box.setY(v); }
    int32_t getTop() const { return m_box.getY(); }
    void setWidth(int32_t v) { m_box.setWidth(v); }
    int32_t getWidth() const { return m_box.getWidth(); }
    void setHeight(int32_t v) { m_box.setHeight(v); }
    int32_t getHeight() const { return m_box.getHeight(); }
    // Never below 0.
    void setRDW(int32_t v) override { m_rdw = std::max(0, v); }
    int32_t getRDW() const override { return m_rdw; }
    void setRDH(int32_t v) override { m_rdh = std::max(0, v); }
    int32_t getRDH() const override { return m_rdh; }

    BoundingBoxPtr getBoundingBox() const override { return std::make_shared<clsBoundingBox>(m_box); }
    BoundingBoxPtr getUpdateArea() const override;
    ControlPointsPtr getControlPoints() const override { return m_box.getControlPoints(); }
    void move(int32_t dx, int32_t dy) override;
    void modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void resize(int32_t width, int32_t height) override;
    void rescale(double xScale, double yScale) override;
    bool isResizable() const override { return true; }

    // The whole box, filled or not, with no tolerance.
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    // The rounded rectangle in mils: each edge rounded from edge + 0.5.
    clsRegion getWin32Region() const override;
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;

    // The stored colours are never changed by drawing.
    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    void showGhostImage(QWidget* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    // The fill colour only.
    void correctColors(int32_t oldMask, int32_t newMask) override { m_fill.correctColors(oldMask, newMask); }

    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;
    bool isPropertyTrue(int32_t id) const override { return id == pidGradientFill && m_fill.getFillStyle() == 1; }

private:
    clsBoundingBox m_box;
    clsFillProperties m_fill;
    clsDrawProperties m_draw;
    int32_t m_rdw = 0;
    int32_t m_rdh = 0;
};
