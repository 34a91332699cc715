#pragma once
// One colour in three models at once: red, green and blue (0 to 255), hue
// (0 to 360) with saturation and value (percent), cyan, magenta, yellow and
// black (percent), and the hexadecimal box. Typing into one model rewrites
// the others and raises colorChanged with hue, saturation and value;
// setColor raises nothing. Values out of range are clamped and what the
// boxes show is what getColor returns.
#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;
class clsEventQueue;
class jHexBox;

class jColorBoxes : public QWidget {
    Q_OBJECT
public:
    explicit jColorBoxes(QWidget* parent = nullptr);
    ~jColorBoxes() override;

    void getColor(double& hue, double& saturation, double& value) const;
    // The hue is taken modulo 360, saturation and value clamped to 0..1.
    void setColor(double hue, double saturation, double value);

    std::array<QLineEdit*, 3> txtRGB{};
    std::array<QLineEdit*, 3> txtHSV{};
    std::array<QLineEdit*, 4> txtCMYK{};
    jHexBox* jHexBox1 = nullptr;

signals:
    void colorChanged(double hue, double saturation, double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRGB(double red, double green, double blue);
    void showHSV();
    void showCMYK(double cyan, double magenta, double yellow, double black);
    void showHex(double red, double green, double blue);
    void processTextRGBChange();
    void processTextHSVChange();
    void processTextCMYKChange();
    void processTextHexChange();
    enum class Model { RGB, HSV, CMYK, Hex };
    void showOtherModels(Model typed, double red, double green, double blue);

    double m_hue = 120;
    double m_saturation = 0.8;
    double m_value = 0.8;
    std::shared_ptr<clsEventQueue> m_eventQueue;
    std::shared_ptr<clsEventQueue> m_editQueue;
};
