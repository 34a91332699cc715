#pragma once
// A temporary file that exists, empty at first, exactly as long as the
// object: it lives in the user's private temporary folder and is deleted
// when the object ends.
#include <QString>

class clsTmpFile {
public:
    clsTmpFile();
    ~clsTmpFile();
    clsTmpFile(const clsTmpFile&) = delete;
    clsTmpFile& operator=(const clsTmpFile&) = delete;

    // The full path of the file ("" when none could be created).
    QString getFileName() const;
    // Gives the file the new extension (without dot); False when it could
    // not be moved, in which case file and path stay as they were.
    bool changeExtension(const QString& newExtension);
    // Gives the file a new name in the same folder; a name with a folder
    // part is refused.
    bool renameFile(const QString& newFileName);
    bool deleteFile();

private:
    bool moveTo(const QString& newPath);

    QString m_path;
};
