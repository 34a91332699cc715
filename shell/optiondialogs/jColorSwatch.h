#pragma once
// A colour swatch: shows one colour (0x00BBGGRR) and, when clicked, opens
// the colour dialog on it and shows the colour chosen there.
#include <QToolButton>
#include <cstdint>

class jColorSwatch : public QToolButton {
    Q_OBJECT
public:
    explicit jColorSwatch(QWidget* parent = nullptr);

    int32_t getBackColor() const { return m_color; }
    void setBackColor(int32_t color);

public slots:
    void jColorSwatch_Click();

private:
    int32_t m_color = 0;
};
