#pragma once
// System and temporary folders, unique temporary file names, a few folder
// tests, and the check of a destination folder chosen by the user.
#include <QString>
#include <cstdint>

namespace modSystemDirectoryPathOperations {

// The trimmed name with each of < > : * ? " / \ | replaced, cut to 231
// characters; "" for an empty name.
QString getValidFileName(const QString& name, const QString& replacement);

bool doesFileDirectoryExist(const QString& filePath);
bool isShortFileName(const QString& path);

// There is no Windows system folder here: both give "" (the Windows folder
// falls back to $WINDIR when that is set).
QString getSystemDirectory();
QString getWindowsDirectory();

// The user's private temporary folder under the system's temporary
// location, created with owner-only permissions; "" when it cannot be made
// private to this user.
QString getTempDirectory();

// Creates a new empty file "<first 3 of prefix><hex>.tmp" in the folder,
// readable by its owner only, and returns its path; "" on failure.
QString getTempFileName(const QString& folder, const QString& prefix);

// The trimmed path without trailing separator when it names a folder,
// otherwise the program folder.
QString getValidDirectoryPath(const QString& path);

// Checks a destination folder chosen by the user (the path is trimmed and
// loses its trailing separator in place), offers to create it when
// missing, and either explains why it cannot be used (False) or, with
// resetOnFailure, makes it the program folder and says so (True).
bool rectifyDirectoryPath(QString& path, bool offerToCreate, bool resetOnFailure);

} // namespace modSystemDirectoryPathOperations
