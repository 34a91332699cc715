#pragma once
// Start and end angles of an arc (whole degrees, 0 to 360) with a preview
// of the arc, ring segment or pie: inner radius 100 percent draws a plain
// arc, 0 a pie. Direction 1 mirrors the angles in the preview.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;
class jSpinText;

class jArcPreview : public QWidget {
public:
    explicit jArcPreview(QWidget* parent = nullptr);
    void setArc(int32_t start, int32_t end, int32_t direction, int32_t innerRadius);
    // The angles drawn, after mirroring.
    std::pair<int32_t, int32_t> drawnAngles() const;
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t m_start = 0;
    int32_t m_end = 0;
    int32_t m_direction = 0;
    int32_t m_inner = 100;
};

class jArcSpan : public QWidget {
    Q_OBJECT
public:
    explicit jArcSpan(QWidget* parent = nullptr);
    ~jArcSpan() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setArcSpan(int32_t startAngle, int32_t endAngle);
    void getArcSpan(int32_t& startAngle, int32_t& endAngle) const;
    void setArcDirection(int32_t direction);
    void setInnerRadius(int32_t percentage);
    int32_t getInnerRadius() const { return m_inner; }
    void refreshArcPreview();

    jSpinText* jstArcStart = nullptr;
    jSpinText* jstArcEnd = nullptr;
    jArcPreview* picPreview = nullptr;

private:
    int32_t m_direction = 0;
    int32_t m_inner = 100;
    std::shared_ptr<clsEventQueue> m_queue;
};
