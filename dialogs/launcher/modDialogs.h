#pragma once
// The dialog launcher: the launchers of the dialogs of the layers below the
// window tier (preferences, fields, templates, images, the designer's
// dialogs) that the window tier opens. Each follows the protocol of
// shell/launch/modLaunch.h; an edited record is copied into the caller's
// object, which keeps its identity.
#include "graphics/clsStdPicture.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include "dialogs/launcher/modDialogTypes.h"
#include "shell/launch/modLaunch.h"

#include <exception>
#include <optional>

class frmProcessProgress;
class clsImageAttributes;
class clsObject;
class clsVFSerialNumber;
class frmMain;
class frmOUDoc;
class infRichTextBox;
class infReportRows;
class clsAdminAccFunctionalGroup;

namespace modDialogs {

// Image Preview of a picture value: the new value when a changed picture
// was accepted, else an empty text.
QVariant showImagePreviewDialog(const QVariant& image, QWidget* owner);
// The progress window of a long task, on the caller's own form (the caller
// runs the task on its start signal and hides the form when done).
void showProcessProgressDialog(frmProcessProgress& dialog, const QString& title, const QString& message,
                               const QString& progressCaption);
// Log in: true when a user logged in.
bool showLoginDialog();

// The editor of a variable field by its kind (1 database field, only with
// a document; 2 serial number; 3 date; 4 time; 5 fill-in; any other: none,
// false). Without a descriptor (or list) the editor puts a new one, with a
// name unique in the list, into the caller's variable, which keeps it also
// on Cancel; the list itself does not grow. Confirmed, the edited copy is
// copied into the descriptor the variable then holds and the result is true.
bool showVFDialog(int32_t kind, ItemDescListPtr& list, ItemDescPtr& descriptor, clsDocument* document,
                  QWidget* owner);
bool showVFDatabaseDialog(clsDocument* document, ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner);
bool showVFSerialNumberDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner);
bool showVFDateDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner);
bool showVFTimeDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner);
bool showVFFillInDialog(ItemDescListPtr& list, ItemDescPtr& descriptor, QWidget* owner);

// Choose Color for a colour 0x00BBGGRR (no colour starts at blue): the
// chosen colour, or on Cancel the one given, made safe for display. accepted,
// when given, tells whether the user chose.
int32_t showColorsDialog(QWidget* owner, int32_t color, bool* accepted = nullptr);
// Insert Symbol at the box's selection; Cancel changes nothing.
void showInsertSymbolDialog(infRichTextBox& box);
// Insert DB Field: a field tag or empty; dataSourceChanged is written
// whether or not a field was chosen.
QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner);
// Database Source for the document: true when its data source changed.
bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

// The gap for spacing the selection (direction 0 horizontal, else
// vertical), in whole mils; nothing on Cancel.
std::optional<int32_t> showInterspacingDialog(QWidget* owner, int32_t direction, int32_t displayUnit);

// Page Setup for the window's document. The edited layout is checked
// first: a layout without a label size, before or after, changes nothing
// and is reported. An accepted change applies the page settings, the
// printer and the designs rescaled to the new label size as one undo step
// and marks the document modified. True when anything changed.
// In the operator interface it is the operator's page setup instead.
bool showPageSetupDialog(frmOUDoc* window, QWidget* owner);
// Page Setup of the operator's card: accepted, the page settings and the
// printer are taken and the designs rescaled to the new label size, with no
// undo step and without marking the card changed.
bool showPageSetupDialogForOperatorEdition(const std::shared_ptr<clsDocument>& document, QWidget* owner);

// The template library of the user's own products; the dialog stores its
// changes in the catalogue itself.
void showCustomTemplateManagerDialog(QWidget* owner);

// The picture editor on a copy of the picture: the edited picture, none on
// Cancel. Accepted, the editor's settings are copied into the attributes
// given (when given). A failure gives none without a message.
PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes,
                                 QWidget* owner);
// A picture from a device: from the named one at once when it is listed
// and the choice need not be shown, else through Capture Image. With
// afterCapture 1 the picture then goes through the editor (crop on); none
// when nothing came or the editor was cancelled. Failures are silent.
PicturePtr showCaptureImageDialog(const QString& device, bool showDevices, int32_t afterCapture, QWidget* owner);
// Captures (and edits, when asked) a picture and writes it: to the target
// path with the format's extension (0 .bmp, 1 .jpg, 2 .png, 3 .tif) added
// unless it ends in it, or, when the target has no usable file name, where
// the user chooses. The path of the file written; empty when nothing was
// captured, the user cancelled or the file could not be written.
QString captureImageToFile(const QString& target, int32_t format, const QString& device, bool showDevices,
                           bool edit, QWidget* owner);
// The target path with the image format's extension added when it does
// not already end in it (without regard to case).
QString addImageFileExtension(const QString& path, int32_t format);

// Document Properties of the window's document: true when they changed.
bool showDocumentPropertiesDialog(frmOUDoc* window, QWidget* owner);
// Database Setup of the window's document (the dialog checks the user's
// right to set up a data source). A new source or a changed column format
// marks the design modified; its records are read again and the design
// repainted either way.
void showDatabaseSetupDialog(frmOUDoc* window, QWidget* owner);

// About: true once the box has been closed.
bool showAboutDialog(QWidget* owner);
// The new-document wizard: true when it built a document, now shown in a
// new window of the main window.
bool showNewDocumentDialog(frmMain* main);
// The welcome screen, shown again until the user creates or opens a
// document or cancels.
void showWelcomeDialog(frmMain* main, bool offerStartUpOption);
// Tip of the Day.
void showTooltipDialog(QWidget* owner);
// Software Update; the dialog starts its search when it opens.
void showSoftwareUpdateDialog(QWidget* owner);
// Options, filled from the preference records. Confirmed with a document
// window given, the window's grid takes the user's grid options at once.
void showOptionsDialog(frmOUDoc* window, QWidget* owner);

// Grid Properties of the window's document (none: nothing shown). Apply
// and Ok give the document the dialog's grid and repaint the window; the
// document is not marked changed.
void showGridPropertiesDialog(frmOUDoc* window, QWidget* owner);
// Magnetic Stripe of the window's document (none: nothing shown).
// Confirmed, the document is marked changed, its stripe takes the edited
// tracks and the window is repainted; no undo step is recorded.
bool showMagStripeDialog(frmOUDoc* window, QWidget* owner);
// The manager of the catalogue's standard products.
void showStandardTemplateManagerDialog(QWidget* owner);

// The dialog of the layers below the launcher (see infDialogLauncher).
// Serial Number Options: the edited field when accepted, else the field given.
std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                 bool showSubsequentTermOptions, QWidget* owner);

} // namespace modDialogs
