#pragma once
// The days of the week on which an access rule applies: "Everyday",
// "Weekdays", "Weekends" or "Selected Days" (the days option 0 to 3 of the
// rule) above the seven weekdays, numbered 1 (Sunday) to 7 (Saturday) and
// listed from the first day of the week of this computer.
#include <QList>
#include <QWidget>
#include <cstdint>

class QComboBox;
class QListWidget;

class jDaysSelector : public QWidget {
    Q_OBJECT
public:
    explicit jDaysSelector(QWidget* parent = nullptr);
    // Shows the option and exactly the given days.
    void writeValuesToUI(int32_t daysOption, const QList<int32_t>& days);
    void readValuesFromUI(int32_t& daysOption, QList<int32_t>& days) const;
    bool isAnyDaySelected() const;

    QComboBox* cboDaysOptions = nullptr;
    QListWidget* lstDays = nullptr;

private:
    void applyOption();
    void selectDays(const QList<int32_t>& days);
};
