#pragma once
// A small question-mark button beside a field: a click opens the help at
// its context id (0 opens the help at its default topic).
#include <QLabel>
#include <cstdint>

class jHyperlink : public QLabel {
    Q_OBJECT
public:
    explicit jHyperlink(QWidget* parent = nullptr);

    void setContextId(int32_t id) { m_contextId = id; }
    int32_t getContextId() const { return m_contextId; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int32_t m_contextId = 0;
};
