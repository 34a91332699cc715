#pragma once
// Two option records of the visitor front end kept as blocks of switches:
// which areas it shows and whether scanned input is masked ("DisplayOptions"),
// and the check-in and check-out switches ("CheckInOutSettings").
#include "visitor/settings/clsFlagBlock.h"

inline constexpr std::size_t kDisplayOptionCount = 6;
inline constexpr std::size_t kCheckInOutSettingCount = 3;

inline constexpr std::array<FlagRow, kDisplayOptionCount> kDisplayOptionRows{{
    {u"ShowScan", true},
    {u"ShowEnroll", true},
    {u"ShowRecords", true},
    {u"ShowEquipment", true},
    {u"ShowLogs", true},
    {u"MaskScanInput", false},
}};

inline constexpr std::array<FlagRow, kCheckInOutSettingCount> kCheckInOutSettingRows{{
    {u"IsCheckOutEnabled", true},
    {u"IsAutoCheckInOutEnabled", false},
    {u"IsEquipmentTrackingEnabled", true},
}};

class clsHalvernDisplayOptions : public clsFlagBlock<kDisplayOptionCount> {
public:
    enum Option : std::size_t { ShowScan, ShowEnroll, ShowRecords, ShowEquipment, ShowLogs, MaskScanInput };

    clsHalvernDisplayOptions() : clsFlagBlock(kDisplayOptionRows) {}
    QString className() const override { return QStringLiteral("clsHalvernDisplayOptions"); }
    QString getSaveTag() const override { return QStringLiteral("DisplayOptions"); }
    // How many of the five areas are shown (the mask does not count).
    int getNumberOfOptionsAvailable() const
    {
        int n = 0;
        for (std::size_t i = ShowScan; i <= ShowLogs; ++i)
            n += value(i) ? 1 : 0;
        return n;
    }
};

class clsCheckInOutSettings : public clsFlagBlock<kCheckInOutSettingCount> {
public:
    enum Setting : std::size_t { IsCheckOutEnabled, IsAutoCheckInOutEnabled, IsEquipmentTrackingEnabled };

    clsCheckInOutSettings() : clsFlagBlock(kCheckInOutSettingRows) {}
    QString className() const override { return QStringLiteral("clsCheckInOutSettings"); }
    QString getSaveTag() const override { return QStringLiteral("CheckInOutSettings"); }
    // Assigning from no record gives the defaults.
    void assignDefaults() { resetToDefaults(); }
};
