#pragma once
// An editable box for a time of day that offers the whole hours. The value
// is the empty value or a time on the zero date; leaving the box reads what
// was typed or chosen, and dateTimeChanged follows a change by the user.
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

    QComboBox* cboTime = nullptr;

public slots:
    void cboTime_LostFocus();

signals:
    void dateTimeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QVariant m_value;
    int32_t m_foreColor = 0;
    int32_t m_backColor = static_cast<int32_t>(0x80000005u);
    bool m_changed = false;
};
