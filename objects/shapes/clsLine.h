#pragma once
// The design object of object type 0: a straight segment between two end
// points in any direction, drawn with an outline pen. Its box is derived
// from the end points. Stored as the block "Line": "X1", "Y1", "X2", "Y2"
// and the "DrawProperties" block.
#include "document/clsDrawProperties.h"
#include "document/infDesignObject.h"

class clsLine : public infDesignObject {
public:
    QString className() const override { return QStringLiteral("clsLine"); }
    QString getSaveTag() const override { return QStringLiteral("Line"); }
    QString getObjectIdentifier() const override { return QStringLiteral("line"); }
    QString writeObject() const override;
    // The current block, or an older text whose "COORDI" item holds
    // X1|X2|Y1|Y2.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    clsDrawProperties& getDrawProperties() { return m_draw; }
    const clsDrawProperties& getDrawProperties() const { return m_draw; }
    void setDrawProperties(const clsDrawProperties* draw);
    void setX1(int32_t v) { m_x1 = v; }
    int32_t getX1() const override { return m_x1; }
    void setY1(int32_t v) { m_y1 = v; }
    int32_t getY1() const override { return m_y1; }
    void setX2(int32_t v) { m_x2 = v; }
    int32_t getX2() const override { return m_x2; }
    void setY2(int32_t v) { m_y2 = v; }
    int32_t getY2() const override { return m_y2; }

    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override;
    ControlPointsPtr getControlPoints() const override;
    void move(int32_t dx, int32_t dy) override;
    // Adds the offsets to X1, Y1, X2, Y2; nothing is swapped.
    void modify(int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    // The end point with the smaller coordinate stays; on ties end point 1
    // moves.
    void resize(int32_t width, int32_t height) override;
    void rescale(double xScale, double yScale) override;
    bool isResizable() const override { return true; }

    // Within the ellipse |P1 P| + |P P2| <= |P1 P2| + 20.
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    clsRegion getWin32Region() const override;
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;

    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dx1, int32_t dy1, int32_t dx2,
                        int32_t dy2) override;
    void correctColors(int32_t oldMask, int32_t newMask) override { m_draw.correctColors(oldMask, newMask); }

    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;

private:
    std::optional<clsBoundingBox> derivedBox() const;

    int32_t m_x1 = 0;
    int32_t m_x2 = 0;
    int32_t m_y1 = 0;
    int32_t m_y2 = 0;
    clsDrawProperties m_draw;
};
