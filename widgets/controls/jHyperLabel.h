#pragma once
// A line of text that acts as a link: a hand cursor over it, underlined
// while the mouse is over it, and labelClicked when the left button is
// pressed and released on it (a press or release elsewhere raises nothing).
// cmdAccessor, reached by the keyboard, raises the same event. While the
// mouse is over the link the frame holds it, so that leaving the link (or
// releasing the button away from it) still reaches the frame.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class clsCursorControl;
class QFrame;
class QLabel;
class QPushButton;

class jHyperLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kDefaultBackColor = static_cast<int32_t>(0x8000000Fu);

    explicit jHyperLabel(QWidget* parent = nullptr);

    void setKvqText(const QString& text);
    QString getKvqText() const;
    void setKvqBackColor(int32_t color);
    int32_t getKvqBackColor() const { return m_backColor; }
    QList<QWidget*> getControls() const;
    void setMouseCursor(const QPixmap& picture);
    void enableUI(bool enabled);
    bool isUnderlined() const;

    bool isPropertyChanged() const { return m_changed; }

    QFrame* fraHyperLabel = nullptr;
    QLabel* lblHyperText = nullptr;
    QPushButton* cmdAccessor = nullptr;

signals:
    void labelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUnderline(bool on);
    bool isInsideFrame(const QPointF& point) const;
    int roomForUnderline() const;
    void fitToLabel();

    int32_t m_backColor = kDefaultBackColor;
    bool m_pressed = false;
    bool m_changed = false;
    clsCursorControl* m_cursorControl = nullptr;
};
