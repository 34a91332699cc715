#pragma once
// "Boolean Field Format": caption, visibility and read-only flag, the
// caption and data appearance, and the Boolean auto-update rule.
#include "records/format/frmZDOColumnFormat.h"

class jAutoUpdateBoolean;

class frmZDOColumnFormatBoolean : public frmZDOColumnFormat {
    Q_OBJECT
public:
    explicit frmZDOColumnFormatBoolean(QWidget* parent = nullptr);
    jAutoUpdateBoolean* jAUBoolean = nullptr;
};
