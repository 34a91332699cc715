#pragma once
// A small question-mark button beside a field: a click opens the help at
// its context id (0 opens the help at its default topic).
#include <QVariantMap>
#include <QLabel>
#include <cstdint>

class jHyperlink : public QLabel {
    Q_OBJECT
public:
    explicit jHyperlink(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setContextId(int32_t id) { m_contextId = id; }
    int32_t getContextId() const { return m_contextId; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int32_t m_contextId = 0;
};
