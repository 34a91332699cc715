#pragma once
// A date box with a calendar button at its right. The value is the empty
// value or the short-date text of a date; leaving the box reads what was
// typed, and dateTimeChanged follows a change made by the user or the
// calendar (never one made by setDate). A typed text that is no date
// leaves the value empty and stays in the box for the host to refuse.
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

class jDate : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kHeightTwips = 315;
    static constexpr int32_t kMinimumWidthTwips = 1305;

    explicit jDate(QWidget* parent = nullptr);

    void setEnabledState(bool enabled);
    bool getEnabledState() const { return isEnabled(); }
    void initializeDate(const QVariant& value) { setDate(value); }
    void setDate(const QVariant& value);
    QVariant getDate() const { return m_value; }
    void setForeColor(int32_t color);
    int32_t getForeColor() const { return m_foreColor; }
    void setBackColor(int32_t color);
    int32_t getBackColor() const { return m_backColor; }
    void setLocked(bool locked);
    bool getLocked() const;
    QFont getFont() const;
    void setFontAttributes(bool bold, bool italic);

    bool isPropertyChanged() const { return m_changed; }

    QLineEdit* txtDate = nullptr;
    QToolButton* cmdSelectDate = nullptr;

public slots:
    void txtDate_LostFocus();
    void cmdSelectDate_Click();

signals:
    void dateTimeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateButton();

    QVariant m_value;
    int32_t m_foreColor = 0;
    int32_t m_backColor = static_cast<int32_t>(0x80000005u);
    bool m_changed = false;
};
