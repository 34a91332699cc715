#pragma once
// The design object of object type 2: ellipses and circles, open arcs,
// wedges, ring sectors and full rings. Angles are whole degrees from 3
// o'clock, anticlockwise on the page for direction 0 and clockwise for 1;
// the inner radius is a percentage of the outer radii. Equal angles with
// percentage 0 or 100 make a full ellipse, different angles with 100 an
// open arc; everything else is a pie (wedge, ring sector or ring).
// Stored as the block "Ellipse": "BoundingBox", "FillProperties",
// "DrawProperties", "ArcDirection", "ArcStartAngle", "ArcEndAngle",
// "InnerRadiusPercentage".
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "objects/shapes/clsBoxObject.h"

class clsDrawTarget;

class clsEllipse : public clsBoxObject {
public:
    QString className() const override { return QStringLiteral("clsEllipse"); }
    QString getSaveTag() const override { return QStringLiteral("Ellipse"); }
    QString getObjectIdentifier() const override { return QStringLiteral("ellipse"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    clsFillProperties& getFillProperties() { return m_fill; }
    const clsFillProperties& getFillProperties() const { return m_fill; }
    void setFillProperties(const clsFillProperties* fill);
    clsDrawProperties& getDrawProperties() { return m_draw; }
    const clsDrawProperties& getDrawProperties() const { return m_draw; }
    void setDrawProperties(const clsDrawProperties* draw);


    void setArcDirection(int32_t d) { m_direction = d; }
    int32_t getArcDirection() const { return m_direction; }
    // Brought into 0..359.
    void setArcStartAngle(int32_t a);
    int32_t getArcStartAngle() const { return m_start; }
    // 360 stays 360; anything else is brought into 0..359.
    void setArcEndAngle(int32_t a);
    int32_t getArcEndAngle() const { return m_end; }
    // Clamped into 0..100; not a number gives 0.
    void setInnerRadiusPercentage(double p);
    double getInnerRadiusPercentage() const { return m_percentage; }

    bool areArcAnglesEqual() const;
    bool isArc() const;
    bool isEllipse() const;
    bool isPie() const;

    // Arc geometry on any shape box with this object's angles.
    // The inner ellipse's box for a whole percentage.
    std::shared_ptr<clsBoundingBox> getInnerBoundingBox(const clsBoundingBox& box, int32_t percentage) const;
    // The centre, then arc points every 5 degrees from the start to the
    // end, then the end point; empty when the angles are equal.
    std::shared_ptr<clsControlPoints> getArcFan(const clsBoundingBox& box) const;
    // The radial side at an angle: the arc point, then the centre (0), the
    // same point (100) or the inner arc's point.
    std::shared_ptr<clsControlPoints> getPieEdge(const clsBoundingBox& box, int32_t angle, int32_t percentage,
                                                 int32_t direction) const;

    BoundingBoxPtr getUpdateArea() const override;
    bool isResizable() const override { return true; }

    // An open arc is hit within a band 200 mils wide along its line; every
    // other form within its shape, filled or not.
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    clsRegion getWin32Region() const override;
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;

    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    void correctColors(int32_t oldMask, int32_t newMask) override { m_fill.correctColors(oldMask, newMask); }
    // Fill first, then the outer and inner outlines and the radial edges.
    void drawPie(clsDrawTarget* target, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);
    // The outline of the box with this object's angles; False when nothing
    // was drawn (no radius, or the invisible line style).
    bool drawArc(clsDrawTarget* target, const clsBoundingBox& box);

    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;
    bool isPropertyTrue(int32_t id) const override { return id == pidGradientFill && m_fill.getFillStyle() == 1; }

private:
    int32_t roundedPercentage() const;
    clsRegion getWin32RegionForBounds(const clsBoundingBox& box) const;
    clsRegion getOutlineRegion() const;
    void fillPie(clsDrawTarget* target, int32_t fillPattern, int32_t fillColor);
    void drawPieEdge(clsDrawTarget* target, const clsBoundingBox& box, int32_t angle);
    bool drawGhostOutline(gdi::Surface* dc, const clsBoundingBox& box);
    void drawGhostPieEdge(gdi::Surface* dc, const clsBoundingBox& box, int32_t angle);

    clsFillProperties m_fill;
    clsDrawProperties m_draw;
    int32_t m_direction = 0;
    int32_t m_start = 0;
    int32_t m_end = 360;
    double m_percentage = 0.0;
};
