/*
 * Puts messages about files, folders and the installation on screen, or hands their wording back
 * to the caller. Most procedures give show a catalogue key, a box style, a title and the values to
 * fill in; a body that is fetched or joined here first goes to showFinished instead. The confirm
 * procedures compare the answer with mb::Yes, so every other answer comes out as false, while the
 * two save questions return the raw answer. The procedures only tell or ask: acting on the answer
 * is left to the caller.
 */
#include "texts/modMSGFile.h"

#include "texts/modCatalogue.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGFileKeys.h"
#include "texts/modTextsHost.h"

#include <QCoreApplication>
#include <QDir>

namespace modMSGFile {
namespace {

using modCatalogue::show;
using modCatalogue::showFinished;
using modCatalogue::text;

// Joins the parts of the texts built in this file. It is set up during static initialization, so
// another file's static initializers must not rely on those texts.
const QString kBreak = QStringLiteral("\r\n");

// Copies a key into a QString for a title parameter. It looks nothing up, so the title is still a
// key when show or showFinished receives it.
QString t(QStringView key) { return key.toString(); }

// The text after the last dot of the file name, without the dot.
QString extensionOf(const QString& path)
{
    // The folders are cut off first, so that a dot in a folder name is not taken for the
    // extension: in C:\data.old\ITEMS the last slash is at 11, the name is ITEMS and the result is
    // empty. Without a slash both searches give -1 and mid(0) keeps the whole path.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts, so a.b.dbf gives dbf. A name without a dot and a name ending in
    // one both give an empty text.
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

void showNoFileSpecifiedMessage(const QString& title) { show(key::noFileSpecified, mb::Exclamation, title); }

void showInvalidFileFormatMessage(const QString& title) { show(key::invalidFileFormat, mb::Exclamation, title); }

bool confirmContinueWithInvalidFileFormat(const QString& title)
{
    return show(key::continueWithInvalidFileFormat, mb::YesNo | mb::Exclamation, title) == mb::Yes;
}

void showFileNotFoundInDialogMessage(const QString& fileName, const QString& title)
{
    show(key::fileNotFoundInDialog, mb::Exclamation, title, {fileName});
}

bool confirmReplaceExistingFile(const QString& path, const QString& title)
{
    // With No as the default, pressing Enter at once leaves the existing file alone.
    return show(key::replaceExistingFile, mb::YesNo | mb::Exclamation | mb::DefaultButton2, title, {path}) == mb::Yes;
}

void showInvalidFileExtensionMessage(const QString& fileName, const QString& title)
{
    show(key::invalidFileExtension, mb::Exclamation, title, {fileName});
}

void showInvalidTemplateFilesMessage(const QString& fileList)
{
    // Trimming serves the test only; the list is shown with the spacing the caller gave it.
    if (!fileList.trimmed().isEmpty())
        show(key::invalidTemplateFiles, mb::Exclamation, t(key::titleInvalidTemplateFiles), {fileList});
}

void showInvalidTemplateFileNamesMessage(const QString& templateList)
{
    if (!templateList.trimmed().isEmpty())
        show(key::invalidTemplateFileNames, mb::Exclamation, t(key::titleInvalidFileNames), {templateList});
}

void showUnableToOpenDocumentsMessage(const QString& documentList)
{
    // The program name is the first value and the list the second, an order the catalogue text
    // depends on.
    if (!documentList.trimmed().isEmpty())
        show(key::unableToOpenDocuments, mb::Critical, QString(), {modTextsHost::programName(), documentList});
}

void showFileNotFoundMessage(const QString& path)
{
    show(key::fileNotFound, mb::Critical, t(key::titleFileNotFound), {path});
}

void showUnknownFileFormatMessage(const QString& path)
{
    show(key::unknownFileFormat, mb::OKOnly, t(key::titleUnknownFileFormat), {path});
}

void showCouldNotOpenFileMessage(const QString& path)
{
    show(key::couldNotOpenFile, mb::Critical, t(key::titleFileOpen), {path});
}

void showErrorOpeningDocumentMessage(const QString& path)
{
    show(key::errorOpeningDocument, mb::Critical, t(key::titleDocumentOpen), {path});
}

int32_t askSaveChangesToDocument(const QString& documentCaption)
{
    // The raw answer goes back because a bool would merge No with Cancel. A caller should test for
    // the exact value: 0 is neither of them and must not be taken as leave to discard the changes.
    return show(key::saveChangesToDocument, mb::YesNoCancel | mb::Question, t(key::titleConfirmation),
                {documentCaption});
}

int32_t askSaveChangesToDesign()
{
    return show(key::saveChangesToDesign, mb::YesNoCancel | mb::Question, t(key::titleConfirmation));
}

void showErrorSavingFileMessage(const QString& path)
{
    show(key::errorSavingFile, mb::Exclamation, t(key::titleErrorSavingFile), {path});
}

void showReadOnlyFileMessage(const QString& path)
{
    show(key::readOnlyFile, mb::Exclamation, t(key::titleErrorSavingFile), {path});
}

void showAccessDeniedSavingMessage(const QString& path)
{
    show(key::accessDeniedSaving, mb::Exclamation, t(key::titleErrorSavingFile), {path});
}

// The foreground flag asks for the box to be brought in front of other windows.
void showFileInUseMessage() { show(key::fileInUse, mb::SetForeground | mb::Exclamation, QString()); }

void showFileOpenInThisProgramMessage(const QString& path)
{
    // On Windows this turns C:/Labels/A into C:\Labels\A. The other boxes here that name a file
    // show the path as it was passed.
    show(key::fileOpenInThisProgram, mb::Exclamation, QString(), {QDir::toNativeSeparators(path)});
}

QString getMessageInvalidFilePath(const QString& path) { return text(key::invalidFilePath, {path}); }

void showInvalidFilePathMessage(const QString& path)
{
    // The body already has its path filled in, so it goes to showFinished and not to show, which
    // takes a key. Taking it from the getter keeps the box and the returned text the same.
    showFinished(getMessageInvalidFilePath(path), mb::OKOnly, t(key::titleInvalidFilePath));
}

QString getMessageTextFilePathInvalidCharacters() { return text(key::textFilePathInvalidCharacters); }

void showTextFilePathInvalidCharactersMessage()
{
    showFinished(getMessageTextFilePathInvalidCharacters(), mb::OKOnly, QString());
}

QString getMessageDBaseFileHint(const QString& path)
{
    // Built here without the catalogue, so a change of wording is made in this line. The path
    // stands on a line of its own, and each double break leaves an empty line after the part
    // before it.
    return QStringLiteral("Please make sure the dBASE file name is present ") + QStringLiteral("in the mentioned path:") +
           kBreak + path + kBreak + kBreak + QStringLiteral("The file name must not exceed 8 characters ") +
           QStringLiteral("excluding the file extension.") + kBreak + kBreak +
           QStringLiteral("Also make sure that there are no invalid ") +
           QStringLiteral("characters present in the file name.");
}

QString getMessageTextFileHint(const QString& path)
{
    return QStringLiteral("Please make sure the Text file name is present in the mentioned path:") + kBreak + path +
           kBreak + kBreak + QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
}

QString getMessageFoxProFileHint(const QString& path)
{
    QString hint = QStringLiteral("Please make sure the FoxPro file name is present in the mentioned path:") + kBreak +
                   path + kBreak + kBreak +
                   QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
    // The comparison is made in lower case, so ITEMS.DBF and items.dbf both get the extra words
    // about free tables; a path with another extension, or none, does not.
    if (extensionOf(path).toLower() == QStringLiteral("dbf"))
        hint += QStringLiteral(" and") + kBreak + QStringLiteral("the free table file is not part of the Visual ") +
                QStringLiteral("FoxPro Database.");
    return hint;
}

void showDatabaseAccessDeniedMessage(const QString& databaseName)
{
    show(key::databaseAccessDenied, mb::OKOnly, t(key::titleAccessDenied), {databaseName});
}

void showSampleDatabaseMissingMessage()
{
    show(key::sampleDatabaseMissing, mb::Information, t(key::titleSampleDatabaseNotFound));
}

QString getMessageNoDestinationDirectory() { return text(key::noDestinationDirectory); }

QString getMessageDirectoryPathInvalidCharacters() { return text(key::directoryPathInvalidCharacters); }

QString getMessageDirectoryDoesNotExist() { return text(key::directoryDoesNotExist); }

bool confirmCreateDirectory()
{
    // The statement, an empty line and the question are joined into one body. The statement is the
    // same entry getMessageDirectoryDoesNotExist returns, so editing it changes both. True only
    // means that the user agreed; the directory is still to be made by the caller.
    const QString body =
        text(key::directoryDoesNotExist) + kBreak + kBreak + text(key::createDirectoryQuestion) + kBreak + kBreak;
    return showFinished(body, mb::YesNo | mb::Question, t(key::titleInvalidDirectoryPath)) == mb::Yes;
}

void showDirectoryPathMessage(const QString& text, const QString& title)
{
    // The parameter text hides the catalogue function of the same name here, so a key cannot be
    // looked up in this body without renaming it.
    showFinished(text, mb::Information, title);
}

void showPathResetMessage(const QString& callerText, const QString& title)
{
    // applicationDirPath needs the application object to exist already. The upper-case form is
    // made for display only.
    const QString appPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toUpper();
    // No space or break is put between the two parts, so any gap has to come from the texts
    // themselves.
    showFinished(callerText + text(key::pathReset, {appPath}), mb::Information, title);
}

void showHelpFileNotFoundMessage() { show(key::helpFileNotFound, mb::OKOnly, t(key::titleHelpFileNotFound)); }

void showMailProgramNotStartedMessage(const QString& address)
{
    show(key::mailProgramNotStarted, mb::OKOnly | mb::Information, QString(), {address});
}

bool confirmRunAutoRepairForMissingFiles(const QString& fileList)
{
    // Here the file list comes first and the program name second, the reverse of
    // showUnableToOpenDocumentsMessage.
    return show(key::runAutoRepair, mb::YesNo | mb::Critical, t(key::titleProblemWithInstallation),
                {fileList, modTextsHost::programName()}) == mb::Yes;
}

void showDamagedDocumentMessage(const QString& filePath)
{
    show(key::damagedDocument, mb::OKOnly | mb::Critical, t(key::titleDamagedDocument), {filePath});
}

bool confirmSaveOverDamagedDocument(const QString& filePath)
{
    // Like confirmReplaceExistingFile, this keeps a hasty Enter from overwriting the file.
    return show(key::saveOverDamagedDocument, mb::YesNo | mb::Exclamation | mb::DefaultButton2,
                t(key::titleDamagedDocument), {filePath}) == mb::Yes;
}

void showInvalidInstallationMessage()
{
    // The name is needed twice, in the title and in the body. This title has a place to fill, so
    // it is resolved with text first, where the other titles are passed on as keys.
    const QString name = modTextsHost::programName();
    show(key::invalidInstallation, mb::Critical, text(key::titleInvalidInstallation, {name}), {name});
}

} // namespace modMSGFile
