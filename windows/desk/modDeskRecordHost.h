#pragma once
// The desk's part in the Records tab's record actions: the watch list asked
// before a new person is added, the alerts of the records acted on (the
// action waits until the receptionist has acknowledged them), the person
// log of each record added, changed, deleted or printed, the deleted
// people's own rules and alerts removed with them, and printing the chosen
// records with the group's badge design.
#include "visitor/checkin/clsCheckInOut.h"
#include "visitor/groups/clsCardholderGroupBinding.h"

#include <cstdint>
#include <functional>
#include <memory>

class QMainWindow;
class infRecordEditorHost;
class jDBEditor;
class jHVMessenger;

namespace modDeskRecordHost {

// The host of the desk window's record editor, whose alerts show in the
// messenger; group, desk and location are read at each action.
std::unique_ptr<infRecordEditorHost> make(QMainWindow* window, jDBEditor* editor, jHVMessenger* messenger,
                                          std::function<CardholderGroupPtr()> group,
                                          std::function<clsCheckInOut()> desk, std::function<int32_t()> location);

} // namespace modDeskRecordHost
