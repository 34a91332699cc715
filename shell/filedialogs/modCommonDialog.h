#pragma once
// One procedure per kind of file choice. Dialogs start in the workstation's
// working directory when no folder is given, and the folder of a chosen file
// becomes the new working directory.
#include "shell/filedialogs/clsCommonDialog.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class frmCommonDialog;
class clsCommonDialogControl;

namespace modCommonDialog {

// Shows the Open dialog for the object; True when OK was accepted.
bool showOpenDialog(clsCommonDialog* dialogObject);

// The dialog's current folder (no trailing separator).
QString getDialogFolderPath(const frmCommonDialog* dialog);
// The names in the file name box: several as "a" "b"; each joined to the
// folder when withFolder is set, except a name that is a full path already.
QStringList getSelectedFiles(const frmCommonDialog* dialog, bool withFolder);
QStringList splitFileNameBox(const QString& text);
// Repaints the previews of the current dialog.
void paintDialogPreviews(frmCommonDialog* dialog);

// The shared plain Open/Save dialog settings (they persist between uses).
clsCommonDialogControl& getCommonDialogControl();

// Filters are "description|patterns|..." texts.
QString browseForFile(const QString& title, const QString& initialFolder, const QString& filter);
QString browseForSaveAs(const QString& title, const QString& initialFolder, const QString& filter,
                        const QString& defaultFileName, const QString& defaultExtension);

QString resolveInitialFolder(const QString& folder);
std::shared_ptr<FileCollection> browseForDesignFiles(const QString& initialFolder, const QString& title,
                                                     QWidget* owner, bool multipleSelection);
std::shared_ptr<FileCollection> browseForTemplateFiles(const QString& initialFolder, QWidget* owner);
QString browseForImage(const QString& currentImagePath, const QImage& currentPicture, const QString& initialFolder,
                       QWidget* owner);
QString browseAndObtainImagePath(const QString& currentImagePath, const QImage& currentPicture,
                                 const QString& initialFolder, QWidget* owner);
QImage browseAndLoadImage(const QString& currentImagePath, const QImage& currentPicture, const QString& initialFolder,
                          QWidget* owner, QString& chosenPath);

} // namespace modCommonDialog
