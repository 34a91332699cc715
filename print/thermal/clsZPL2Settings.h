#pragma once
// The name the command writers use for the ZPL2 printer settings.
#include "print/thermal/clsZPL2.h"

using clsZPL2Settings = clsZPL2;
