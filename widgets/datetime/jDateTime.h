#pragma once
// A date part and a time part side by side; the date-time kind (0 both,
// 1 date only, 2 time only) decides which is shown. getValue combines the
// shown parts into one date-time value. A date and a time typed together
// into the date box, both parts shown, fill both parts.
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class jDate;
class jTime;

class jDateTime : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kHeightTwips = 315;
    static constexpr int32_t kMinimumWidthTwips = 2700;
    static constexpr int32_t kGapTwips = 90;

    explicit jDateTime(QWidget* parent = nullptr);

    void setEnabledState(bool enabled);
    bool getEnabledState() const { return isEnabled(); }
    void setValue(const QVariant& value);
    QVariant getValue() const;
    void setDateTimeOption(int32_t kind);
    int32_t getDateTimeOption() const { return m_kind; }
    void setBackgroundColor(int32_t color);
    int32_t getBackgroundColor() const { return m_backgroundColor; }
    void setBackColor(int32_t color);
    int32_t getBackColor() const;
    void setForeColor(int32_t color);
    int32_t getForeColor() const;
    void setLocked(bool locked);
    bool getLocked() const;
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    bool isPropertyChanged() const { return m_changed; }

    jDate* jDate1 = nullptr;
    jTime* jTime1 = nullptr;

signals:
    void dateTimeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    int32_t m_kind = 0;
    bool m_showDate = true;
    bool m_showTime = true;
    int32_t m_backgroundColor = static_cast<int32_t>(0x8000000Fu);
    bool m_changed = false;
};
