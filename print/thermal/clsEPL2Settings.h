#pragma once
// The name the command writers use for the EPL2 printer settings.
#include "print/thermal/clsEPL2.h"

using clsEPL2Settings = clsEPL2;
