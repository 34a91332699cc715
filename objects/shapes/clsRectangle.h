#pragma once
// The design object of object types 1 and 3: a rectangle with optionally
// rounded corners (RDW by RDH mils), a plain, hatched or gradient fill and
// an outline. Also the frame of images and text boxes. Stored as the block
// "Rectangle": its "BoundingBox", "FillProperties" and "DrawProperties"
// blocks, then "RDW" and "RDH".
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "objects/shapes/clsBoxObject.h"

class clsRectangle : public clsBoxObject {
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

    // Never below 0.
    void setRDW(int32_t v) override { m_rdw = std::max(0, v); }
    int32_t getRDW() const override { return m_rdw; }
    void setRDH(int32_t v) override { m_rdh = std::max(0, v); }
    int32_t getRDH() const override { return m_rdh; }

    BoundingBoxPtr getUpdateArea() const override;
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
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    // The fill colour only.
    void correctColors(int32_t oldMask, int32_t newMask) override { m_fill.correctColors(oldMask, newMask); }

    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;
    bool isPropertyTrue(int32_t id) const override { return id == pidGradientFill && m_fill.getFillStyle() == 1; }

private:
    clsFillProperties m_fill;
    clsDrawProperties m_draw;
    int32_t m_rdw = 0;
    int32_t m_rdh = 0;
};
