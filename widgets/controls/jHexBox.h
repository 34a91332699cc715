#pragma once
// A colour typed or shown as "#" and six hexadecimal digits (red, green,
// blue). Only hexadecimal digits are taken: short input is padded with
// zeros on the right, so each digit keeps its place, and text holding
// anything else is refused. colorChanged follows each change the user
// makes; setColor and setHexColor raise nothing. Colours are 0x00BBGGRR.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;
class clsEventQueue;

class jHexBox : public QWidget {
    Q_OBJECT
public:
    explicit jHexBox(QWidget* parent = nullptr);
    ~jHexBox() override;

    void setColor(int32_t color);
    int32_t getColor() const;
    void setHexColor(const QString& text);
    // The digits shown, without "#".
    QString getHexColor() const;

    // The colour of a text: "#" optional, up to six digits padded on the
    // right; nothing for text with any other character or more than six digits.
    static std::optional<int32_t> parseHexColor(const QString& text);
    static QString formatHexColor(int32_t color);

    QLineEdit* txtHexRGB = nullptr;

signals:
    void colorChanged(int32_t color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void normalize();
    void txtHexRGB_Change();

    QString m_accepted = QStringLiteral("#000000");
    std::shared_ptr<clsEventQueue> m_queue;
};
