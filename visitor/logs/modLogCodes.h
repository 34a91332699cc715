#pragma once
// The action and result codes of the person and equipment logs (tables
// defAction and defResult) and the flag values that carry the check-in and
// loan state.
#include <cstdint>

enum class LogAction : int32_t {
    AddRecord = 0,
    ModifyRecord = 1,
    DeleteRecord = 2,
    PrintRecord = 3,
    CheckIn = 4,
    CheckOut = 5,
    CheckInOnly = 6,
    CheckOutAuto = 7,
    CheckInRepeated = 8,
    CheckInEquipment = 9,
    CheckOutEquipment = 10,
    PrintReport = 11,
};

enum class LogResult : int32_t { Succeeded = 1, Failed = 2 };

namespace modLogFlags {
// logPerson.FlagID: the check-in entry of a cardholder who is in now.
inline constexpr int32_t kCheckedIn = 1;
// logEquipment.FlagID: an external item inside now; an internal item out now.
inline constexpr int32_t kExternalInside = 1;
inline constexpr int32_t kInternalOut = 2;
} // namespace modLogFlags
