#pragma once
// The plain Open and Save As dialog, driven through properties that keep
// their values between uses, as one shared instance.
#include <QString>
#include <cstdint>

class QWidget;

class clsCommonDialogControl {
public:
    // The flags of the platform's Open and Save dialogs that are honoured.
    enum Flag : int32_t {
        flagOverwritePrompt = 0x2,
        flagHideReadOnly = 0x4,
        flagNoReadOnlyReturn = 0x8000,
        flagFileMustExist = 0x1000,
        flagLongNames = 0x200000,
    };

    QString DialogTitle;
    QString InitDir;
    // "description|patterns|description|patterns"
    QString Filter;
    // 1-based; after an accepted dialog, the filter the user chose.
    int32_t FilterIndex = 0;
    QString DefaultExt;
    int32_t Flags = 0;
    QString FileName;
    // When set, Cancel raises the cancel error (32755).
    bool CancelError = false;
    QWidget* Owner = nullptr;

    void ShowOpen();
    void ShowSave();

private:
    void show(bool save);
};
