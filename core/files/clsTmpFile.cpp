/*
 * Obtains a temporary file when the object is built, lets it be renamed, and deletes it when the
 * object ends. m_path is the one piece of state: it is empty when construction failed, and the
 * methods that change the file then return false. Both renaming methods build a new path and hand
 * it to moveTo, which updates m_path after the rename has worked, so the destructor deletes the
 * file under its current name.
 */
#include "core/files/clsTmpFile.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modSystemDirectoryPathOperations.h"
#include "platform/runtime/rtError.h"

#include <QFile>

#include <cstdio>

clsTmpFile::clsTmpFile()
{
    try {
        QString folder = modSystemDirectoryPathOperations::getTempDirectory();
        if (folder.isEmpty()) {
            folder = modFilePathsCommon::getTempFolder();
            if (!modFilePathsCommon::ensureTempFolder())
                folder.clear();
        }
        if (!folder.isEmpty())
            m_path = modSystemDirectoryPathOperations::getTempFileName(folder, QStringLiteral("kvq"));
    } catch (...) {
        rt::clearError();
    }
}

clsTmpFile::~clsTmpFile()
{
    deleteFile();
}

QString clsTmpFile::getFileName() const
{
    return m_path;
}

bool clsTmpFile::changeExtension(const QString& newExtension)
{
    if (m_path.isEmpty() || newExtension.contains(QLatin1Char('/')) || newExtension.contains(QLatin1Char('\\')))
        return false;
    const QString name = modBasicFileOperations::getFileName(m_path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // With "/tmp/a/kvq1.tmp" the name is 8 long and its dot stands at 4, so 15 - 8 + 4 = 11
    // characters stay: "/tmp/a/kvq1".
    const QString stem = dot < 0 ? m_path : m_path.left(m_path.size() - name.size() + dot);
    return moveTo(stem + QLatin1Char('.') + newExtension);
}

bool clsTmpFile::renameFile(const QString& newFileName)
{
    if (m_path.isEmpty() || !modBasicFileOperations::isValidFileName(newFileName, false))
        return false;
    return moveTo(modBasicFileOperations::getDirectoryPath(m_path) + newFileName);
}

bool clsTmpFile::deleteFile()
{
    if (m_path.isEmpty())
        return false;
    return modBasicFileOperations::deleteFileIfExists(m_path);
}

bool clsTmpFile::moveTo(const QString& newPath)
{
    try {
        // Moving onto itself would first delete the very file to be moved.
        if (newPath == m_path)
            return true;
        // Whatever already bears the new name is deleted first, read-only or not.
        modBasicFileOperations::deleteFileIfExists(newPath);
        if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(newPath).constData()) != 0)
            return false;
        m_path = newPath;
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}
