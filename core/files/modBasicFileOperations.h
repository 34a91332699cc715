#pragma once
// The file-system vocabulary of both programs: path texts, existence and
// attribute tests, copy and delete, directory creation, opening addresses
// in the desktop's handler, whole-file reading and writing, the current
// directory and the clean-up of leftover temporary files.
//
// Paths accept "\" and "/" alike as separators on input; the file system
// is reached with "/" (toFileSystemPath). Trimming removes blanks only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QSaveFile;

namespace modBasicFileOperations {

// The attribute bits the programs test, with the Windows values that stored
// data and callers use.
enum Attribute : int32_t {
    attrReadOnly = 1,
    attrDirectory = 16,
    attrNormal = 128,
};

inline constexpr int32_t kInvalidHandle = -1;

// The path with every "\" turned into "/".
QString toFileSystemPath(const QString& path);

// Path texts (no file-system access).
// "\" and "/" are both separators; the position of the last one, -1 when
// the path has none.
bool isPathSeparator(QChar c);
qsizetype lastPathSeparator(const QString& path);
QString getFileName(const QString& path);
QString getDirectoryPath(const QString& path);
// Removes one trailing separator; a path that is only one separator (the
// root) is kept.
QString removeTrailingBackslash(const QString& path);
// The extension of the last path component, trimmed and in lower case.
QString getFileExtension(const QString& path);
QString removeFileExtension(const QString& path);
QString stripExtension(const QString& name);
bool isValidFileName(const QString& name, bool takeNameFromPath);
QString escapeAmpersands(const QString& text);
QString unescapeAmpersands(const QString& text);
bool isWebAddress(const QString& path);
bool isTopLevelPath(const QString& path);

// File-system queries.
bool doesFileExist(const QString& path);
bool doesDirectoryExist(const QString& path);
bool isFileReadOnly(const QString& path);
// A search handle for a path or a pattern with "*" and "?" in its last
// component (matched without regard to case); kInvalidHandle when nothing
// matches. Close it with findClose.
int32_t findFirstFile(const QString& pathOrPattern);
bool findClose(int32_t handle);
int32_t getFileAttributes(const QString& path);
bool setFileAttributes(const QString& path, int32_t attributes);
bool isReadOnlyAttribute(int32_t attributes);
bool isDirectoryAttribute(int32_t attributes);
bool isNotDirectoryAttribute(int32_t attributes);
bool isValidHandle(int32_t handle);

// Copies over an existing target (atomically: a failed copy leaves the old
// target). Fails for a read-only target, a folder, or a file onto itself.
bool copyFileAPI(const QString& sourcePath, const QString& targetPath);
// Deletes a file; a folder or a read-only file is not deleted.
bool deleteFileAPI(const QString& path);
bool deleteFileIfExists(const QString& path);
// Deletes this user's "$$*.*" and "untitl*.kvq" files in the program's
// temporary folder; files that cannot be deleted are skipped.
void deleteTemporaryFiles();
bool createDirectoryPath(const QString& path);

// Opens a web or mailto address (or an existing local file) in the
// desktop's handler, with the program folder as working folder. Only the
// default verb ("" or "open") and no parameters are supported. Returns a
// value above 32 on success, else -1.
int32_t shellExecute(int64_t windowHandle, const QString& operation, const QString& file,
                     const QString& parameters, int32_t showCommand);
// Starts a program detached with an argument list; replaced in tests.
using ProcessLauncher =
    std::function<bool(const QString& program, const QStringList& arguments, const QString& workingFolder)>;
void setProcessLauncher(ProcessLauncher launcher);

// Whole-file reading and writing.
QByteArray readFileBytes(const QString& pathOrAddress);
QByteArray readLocalFileBytes(const QString& path);
QByteArray readWebFileBytes(const QString& address);
// Replaces the file's content atomically; False (and the old file kept)
// when it cannot be written completely, or when it is read-only. The bytes
// go into a new file beside it that takes its name: a link at the name is
// replaced, never written through (its target stays as it was); a file
// replaced keeps its mode.
// Finishes an atomic write: flushes what is buffered and renames the file
// into place only when every byte reached the disk; otherwise the old file
// stays and the result is false.
bool commitSaveFile(QSaveFile& file);
// Before it writes, removes this user's leftovers of the file (see
// removeSaveLeftovers). A failure leaves its cause (the system's text, such
// as "No space left on device") for lastWriteError.
bool writeBytesToFile(const QString& path, const QByteArray& bytes);
// For a file the program makes again whenever it is missing or does not
// read as it should (a cache of what the program has elsewhere): the bytes
// written whole under a temporary name beside path and renamed over it,
// without waiting for the disk to hold them (a power cut may leave the file
// missing or short, which its reader takes as no file); a link at path is
// replaced, as writeBytesToFile replaces it. False, with path unchanged,
// when the write fails.
bool writeRemakeableFile(const QString& path, const QByteArray& bytes);
// Why the last failed writeBytesToFile of this thread failed; empty when
// the cause is not known.
QString lastWriteError();
// The same cause as one sentence in the user's language where the system
// tells it (a full disk, a file past the size limit, no permission, a
// read-only disk); else lastWriteError.
QString lastWriteCause();
// An atomic save writes "<name>.XXXXXX" beside the file and renames it into
// place; a program killed in between leaves it there. Removes such files
// of this user, older than a minute (a save in progress elsewhere is not
// disturbed); the count removed.
int removeSaveLeftovers(const QString& path);
// A write beyond the process's file-size limit then fails with an error
// the save reports, instead of the signal ending the program. Called by
// every whole-file write; the programs call it at start-up too.
void ignoreFileSizeSignal();
// The permission bits a new file gets under this process's umask
// (0666 less the umask): what a file written through a temporary one
// (made 0600) is given before it takes its name.
uint32_t newFileMode();
// Writes the text in Windows-1252.
bool writeTextToFile(const QString& path, const QString& text);

// The process's current directory.
QString getCurrentDirectory();
void setCurrentDirectory(const QString& path);
void rectifyCurrentDirectory();

} // namespace modBasicFileOperations
