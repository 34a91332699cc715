#include "widgets/controls/jDataLabel.h"
