#pragma once
// An editable box for a time of day that offers the whole hours. The value
// is the empty value or a time on the zero date; leaving the box (or Enter)
// reads what was typed or chosen, and dateTimeChanged follows a change by
// the user. A time is typed in any form the user's language reads ("5:30
// PM", "17:30:45"), or as digits alone ("9", "930", "173045": hours, then
// minutes and seconds in pairs). A text that is no time is refused with a
// message naming it, the box shows its value again, and Enter does not go
// on to the window. Keys sent to the control go to its box.

#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QComboBox;

class jTime : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kHeightTwips = 315;
    static constexpr int32_t kMinimumWidthTwips = 1305;

    explicit jTime(QWidget* parent = nullptr);
    ~jTime() override;

    void setEnabledState(bool enabled);
    bool getEnabledState() const { return isEnabled(); }
    void initializeTime(const QVariant& value) { setTime(value); }
    void setTime(const QVariant& value);
    QVariant getTime() const { return m_value; }
    void setForeColor(int32_t color);
    int32_t getForeColor() const { return m_foreColor; }
    void setBackColor(int32_t color);
    int32_t getBackColor() const { return m_backColor; }
    void setLocked(bool locked);
    bool getLocked() const;
    QFont getFont() const;
    void setFontAttributes(bool bold, bool italic);
    bool isPropertyChanged() const { return m_changed; }

    // The 24 whole hours the list offers.
    static QStringList hourEntries();
    // A typed text as the stored value (empty for a blank text); false when
    // it is no time of day.
    static bool readTypedTime(const QString& text, QVariant& value);

    QComboBox* cboTime = nullptr;

public slots:
    void cboTime_LostFocus();

signals:
    void dateTimeChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Reads the box; false when its text was refused.
    bool takeTyped();

    QVariant m_value;
    // The last key the box itself was given: one it passes on to this
    // control is not handed back to it.
    const QEvent* m_boxKey = nullptr;
    int32_t m_foreColor = 0;
    int32_t m_backColor = static_cast<int32_t>(0x80000005u);
    bool m_changed = false;
};
