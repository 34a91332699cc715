#pragma once
// Which days of the week are this location's weekend: seven tick boxes,
// one per day, in the system's week order (the first box is the system's
// first day of the week). Each box knows its weekday number, 1 Sunday to
// 7 Saturday, in its "weekday" property.
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class clsOptionsCalendar;

class jWeekdaySettings : public QWidget {
    Q_OBJECT
public:
    explicit jWeekdaySettings(QWidget* parent = nullptr);

    QLabel* lblWeekend = nullptr;
    // Boxes 1 to 7 (index 0 unused).
    std::array<QCheckBox*, 8> chkWeekend{};

    // Names the boxes and ticks the weekend days of the options (nullptr:
    // names only).
    void initializeUI(const clsOptionsCalendar* options);
    // Ticks the box of each weekend day; never unticks one.
    void writeValuesToUI(const clsOptionsCalendar* options);
    // The ticked days, in box order, become the weekend. False (reported,
    // the weekend unchanged) when it cannot be stored.
    bool savePreferences(clsOptionsCalendar* options);
    // The weekday number box i (1 to 7) stands for.
    int32_t weekdayOfBox(int i) const;
};
