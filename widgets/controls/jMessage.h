#pragma once
// A banner shown in place of content a window cannot present yet: a title,
// a message and an optional action button, centred in the control. The
// host attaches an action code to the button and learns of a click through
// buttonClicked.
#include <QFont>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

class jMessage : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kMinimumWidthTwips = 5115;
    static constexpr int32_t kGapTwips = 90;

    explicit jMessage(QWidget* parent = nullptr);

    void setKvqShowButton(bool show);
    bool getKvqShowButton() const { return m_showButton; }
    QList<QWidget*> getControls() const;
    void setMessage(const QString& title, const QString& message);
    QString getMessage() const;
    bool containsMessage() const;
    void setButtonCaption(const QString& caption);
    QString getButtonCaption() const;
    void enableButton(bool enabled);
    void setActionCode(int32_t code) { m_actionCode = code; }
    int32_t getActionCode() const { return m_actionCode; }

    // "kvqShowButton", default True.
    void writeProperties(QVariantMap& bag) const;
    bool isPropertyChanged() const { return m_changed; }

    // Places the texts and the button now; the setters do it once the
    // banner is shown (or its size is asked for).
    void arrangeControls();
    // The size of the title, message and button's frame, placed first when
    // a change waits for the banner to show.
    QSize contentSize();

    // As wide as the control's smallest width, as tall as its frame.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QFrame* fraMessage = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdButton = nullptr;

signals:
    void buttonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arrangeWhenShown();

    bool m_showButton = true;
    int32_t m_actionCode = 0;
    bool m_changed = false;
    bool m_pending = false;
    // The button takes the size of its caption when the banner is next
    // placed (its caption may change again before then).
    bool m_sizeButton = true;
    QSize m_needs;
    // What the last placing measured: placing again with the same texts,
    // fonts and room measures nothing (the window places its banner several
    // times on its way to the first frame, each time in a new height).
    struct Measured {
        int room = 0;
        QString title, message;
        QFont titleFont, messageFont;
        QSize titleSize, messageSize;
        bool operator==(const Measured&) const = default;
    };
    Measured measuredNow() const;
    std::optional<Measured> m_measured;
};
