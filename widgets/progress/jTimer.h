#pragma once
// An invisible timer control: Timer fires every Interval milliseconds while
// it is enabled. An interval of 0 never fires.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QTimer;

class jTimer : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kSizeTwips = 500;

    explicit jTimer(QWidget* parent = nullptr);
    ~jTimer() override;

    void setTimerEnabled(bool enabled);
    bool getTimerEnabled() const { return m_enabled; }
    void setInterval(int32_t milliseconds);
    int32_t getInterval() const { return m_interval; }
    // "Enabled" (default True) then "Interval" (default 0).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;
    bool isPropertyChanged() const { return m_changed; }

    QTimer* Timer1 = nullptr;

signals:
    void Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();

    bool m_enabled = false;
    int32_t m_interval = 0;
    bool m_changed = false;
};
