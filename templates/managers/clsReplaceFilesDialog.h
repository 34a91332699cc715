#pragma once
// The template managers' "Confirm replace" as the template messages ask
// for it: a fresh dialog per question, shown modally over the active
// window, its answer read back.
#include "texts/infReplaceFilesDialog.h"

class clsReplaceFilesDialog : public infReplaceFilesDialog {
public:
    int32_t askReplaceFiles(const QString& message, const QString& question, const QString& title) override;
};
