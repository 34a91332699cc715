#pragma once
// The interactive message box over QMessageBox.
#include "texts/infMessageBox.h"

class clsQtMessageBox : public infMessageBox {
public:
    int32_t show(const QString& text, int32_t style, const QString& title) override;
};
