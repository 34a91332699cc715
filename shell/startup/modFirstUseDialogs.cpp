#include "shell/startup/modFirstUseDialogs.h"

namespace modFirstUseDialogs {
namespace {

bool& wanted()
{
    static bool value = true;
    return value;
}

} // namespace

bool areWanted() { return wanted(); }
void setWanted(bool value) { wanted() = value; }

} // namespace modFirstUseDialogs
