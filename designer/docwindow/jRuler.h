#pragma once
// One ruler of the document window, graduated in the document's display
// unit and scrolled with the canvas: its zero lies on the page's edge. A
// line marks the pointer's position.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

class jDesignSurface;

class jRuler : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDepth = 22;

    jRuler(Qt::Orientation orientation, jDesignSurface* surface, QWidget* parent = nullptr);

    void setDisplayUnit(int32_t unit);
    int32_t displayUnit() const { return m_unit; }
    // Where the canvas starts against the ruler, in pixels (scrolling).
    void setOffset(int pixels);
    // The pointer's position in document mils.
    void setMarker(int32_t mils);
    // The major step in document mils and in display units as last drawn.
    double majorStepMils() const;
    double majorStepUnits() const;
    QSize sizeHint() const override;
    // The document mil under the ruler's pixel, and back.
    double milsAt(double pixel) const;
    double pixelAt(double mils) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The graduation, drawn once per scroll, zoom, unit or size: moving the
    // pointer only repaints the marker's strips from it.
    void renderGraduation();
    QRect markerStrip(int32_t mils) const;
    int length() const;

    Qt::Orientation m_orientation;
    jDesignSurface* m_surface;
    int32_t m_unit = 0;
    int m_offset = 0;
    int32_t m_marker = 0;
    QPixmap m_graduation;
    double m_graduationScale = 0;
    bool m_graduationValid = false;
};
