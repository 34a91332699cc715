#pragma once
// "Confirm replace", the question the template messages ask while more
// files follow, so that one answer can stand for all of them. The template
// managers own the dialog; the composition root installs it.
#include <QString>
#include <cstdint>

class infReplaceFilesDialog {
public:
    static constexpr const char* serviceName = "infReplaceFilesDialog";
    virtual ~infReplaceFilesDialog() = default;
    // One of modTextsDialogs::ReplaceAnswer (closing the dialog answers
    // Cancel); 5 without a box when a text is blank, 6 on a failure.
    virtual int32_t askReplaceFiles(const QString& message, const QString& question, const QString& title) = 0;
};
