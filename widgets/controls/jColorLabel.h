#pragma once
// A colour swatch. A click opens the colour dialog on the swatch's colour;
// choosing another colour takes it and raises colorChanged. Cancel, or the
// colour already shown, changes nothing and raises nothing. Colours are
// 0x00BBGGRR or a system colour (0x80000000 + index).
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class clsEventQueue;

class jColorLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kDefaultBackColor = static_cast<int32_t>(0x80000012u);
    static constexpr int32_t kMinimumTwips = 240;

    explicit jColorLabel(QWidget* parent = nullptr);
    ~jColorLabel() override;

    void setKvqToolTipText(const QString& text);
    QString getKvqToolTipText() const;
    void setEnabledState(bool enabled);
    bool getEnabledState() const { return isEnabled(); }
    void setBackColor(int32_t color);
    int32_t getBackColor() const { return m_color; }
    void setKvqAccessKeys(const QString& keys);
    QString getKvqAccessKeys() const { return m_accessKeys; }
    void setKvqFixedSingleBorder(bool border);
    bool getKvqFixedSingleBorder() const;

    // The design-time property store: "Enabled", "BackColor",
    // "kvqToolTipText", "kvqAccessKeys", "kvqFixedSingleBorder".
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;
    bool isPropertyChanged() const { return m_changed; }

    QLabel* lblColor = nullptr;

    // Shows the colour dialog on the swatch's colour (one that is no colour,
    // a system colour, opens it on pure blue): the colour the swatch takes,
    // or nothing when a system colour stays as it is.
    static std::optional<int32_t> showColorDialog(QWidget* parent, int32_t color);

public slots:
    void lblColor_Click();

signals:
    void colorChanged(int32_t color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintSwatch();
    void placeSwatch();

    int32_t m_color = kDefaultBackColor;
    QString m_accessKeys;
    bool m_changed = false;
    std::shared_ptr<clsEventQueue> m_eventQueue;
};
