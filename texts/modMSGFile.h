#pragma once
// The messages of files, paths, directories, documents and the
// installation. Each procedure owns one box or one text.
#include <QString>
#include <cstdint>

namespace modMSGFile {

// File dialog checks.
void showNoFileSpecifiedMessage(const QString& title);
void showInvalidFileFormatMessage(const QString& title);
bool confirmContinueWithInvalidFileFormat(const QString& title);
void showFileNotFoundInDialogMessage(const QString& fileName, const QString& title);
void showInvalidFileExtensionMessage(const QString& fileName, const QString& title);
// Before a Save As dialog replaces a file: Yes/No, No the default; True
// for Yes.
bool confirmReplaceExistingFile(const QString& path, const QString& title);

// Templates; nothing is shown for a blank list.
void showInvalidTemplateFilesMessage(const QString& fileList);
void showInvalidTemplateFileNamesMessage(const QString& templateList);

// Documents, open and save.
void showUnableToOpenDocumentsMessage(const QString& documentList);
void showFileNotFoundMessage(const QString& path);
void showUnknownFileFormatMessage(const QString& path);
void showCouldNotOpenFileMessage(const QString& path);
void showErrorOpeningDocumentMessage(const QString& path);
// 6 Yes, 7 No, 2 Cancel; 0 when no box could be shown.
int32_t askSaveChangesToDocument(const QString& documentCaption);
int32_t askSaveChangesToDesign();
void showErrorSavingFileMessage(const QString& path);
void showReadOnlyFileMessage(const QString& path);
void showAccessDeniedSavingMessage(const QString& path);
void showFileInUseMessage();
// Saving onto a file another window of this program has open.
void showFileOpenInThisProgramMessage(const QString& path);

// File paths and data-source files.
QString getMessageInvalidFilePath(const QString& path);
void showInvalidFilePathMessage(const QString& path);
QString getMessageTextFilePathInvalidCharacters();
void showTextFilePathInvalidCharactersMessage();
// The three hints stay in English.
QString getMessageDBaseFileHint(const QString& path);
QString getMessageTextFileHint(const QString& path);
QString getMessageFoxProFileHint(const QString& path);
void showDatabaseAccessDeniedMessage(const QString& databaseName);
void showSampleDatabaseMissingMessage();

// Directories.
QString getMessageNoDestinationDirectory();
QString getMessageDirectoryPathInvalidCharacters();
QString getMessageDirectoryDoesNotExist();
bool confirmCreateDirectory();
void showDirectoryPathMessage(const QString& text, const QString& title);
void showPathResetMessage(const QString& text, const QString& title);

// Installation and help.
void showHelpFileNotFoundMessage();
// No mail program could be started to write to the support address.
void showMailProgramNotStartedMessage(const QString& address);
bool confirmRunAutoRepairForMissingFiles(const QString& fileList);
void showInvalidInstallationMessage();
// A document opened with parts missing (its blocks cut or their sizes
// wrong): critical, OK, titled "Damaged Document".
void showDamagedDocumentMessage(const QString& filePath);
// Before such a document is saved over its own file: Yes/No, No the
// default; True for Yes.
bool confirmSaveOverDamagedDocument(const QString& filePath);

} // namespace modMSGFile
