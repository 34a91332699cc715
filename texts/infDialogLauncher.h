#pragma once
// The dialog launcher as the layers below it reach it: one method per modal
// dialog those layers open. The launcher creates a fresh dialog per call,
// hands it its data, reads the result back and destroys it again; a failure
// is reported under the launcher's name (or not at all, for the quiet ones)
// and the caller gets the neutral result given here.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class clsAdminAccFunctionalGroup;
class clsDocument;
class clsDropDownLists;
class clsVFSerialNumber;

class infDialogLauncher {
public:
    static constexpr const char* serviceName = "infDialogLauncher";
    virtual ~infDialogLauncher() = default;

    // Select Date... opened on the date (today when empty): the chosen date,
    // an empty value when not accepted or on a failure.
    virtual QVariant showDateSelector(const QVariant& date, QWidget* owner) = 0;
    // Starts the program (the ID-card program editing a design) and waits in
    // a small modal window until it has ended: true then; false when nothing
    // could be started.
    virtual bool showLaunchProcess(const QString& program, const QStringList& arguments) = 0;
    // Drop-Down Lists Setup over the lists, which the dialog itself changes
    // on OK: true after OK; false otherwise, without a word on a failure.
    virtual bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* owner) = 0;
    // Drop-Down List Properties of the named list ("" for a new one), which
    // the dialog itself stores in the lists on OK: true after OK.
    virtual bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName,
                                                  QWidget* owner) = 0;
    // The viewer of a file's text: false when there is no such file.
    virtual bool showContentsForFileDialog(const QString& path, QWidget* owner) = 0;
    // Signature Pad Settings of the named pad: true after OK (the dialog
    // stores the settings itself).
    virtual bool showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner) = 0;
    // Insert Special Character: the chosen character as a "[[mnemonic]]"
    // tag; empty when nothing was chosen or on a failure.
    virtual QString showInsertSpecialCharDialog(QWidget* owner) = 0;
    // The application identifier list opened on the identifier given: the
    // chosen identifier; empty when nothing was chosen or on a failure.
    virtual QString showUccAIListDialog(const QString& identifier, QWidget* owner) = 0;
    // Serial Number Options of the field: the edited field when accepted,
    // else the very field given.
    virtual std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(
        const std::shared_ptr<clsVFSerialNumber>& field, bool showSubsequentTermOptions, QWidget* owner) = 0;
    // User Accounts with the account given selected first: true when the
    // account setup was changed.
    virtual bool showUserListDialog(int32_t userIDToSelect, QWidget* owner) = 0;
    // The resolution of a design saved as a picture, offered at the one
    // given: the chosen one; 0 when not accepted, -1 on a failure.
    // The resolution a design side is saved as a picture at: 0 when
    // cancelled or without a design, -1 when the dialog failed.
    virtual int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) = 0;
    // The source of a new image (0 a file, 4 a database field, 5 the user at
    // print time): true when one was chosen, then written to source only.
    virtual bool showAddImageOptionsDialog(int32_t& source, QWidget* owner) = 0;
    // The password asked before the design file at path opens; check tells
    // whether what the user typed is the design's password. True when it
    // was entered; false on Cancel or a failure.
    virtual bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check,
                                          QWidget* owner) = 0;
    // User Setup of the account (0: a new one), which stores the account
    // itself: the stored account's ID when confirmed, else 0.
    virtual int32_t showUserDialog(int32_t userID, QWidget* owner) = 0;
    // User Group Properties of the group (0: a new one), which stores the
    // group itself: confirmed, the stored group is copied into stored.
    virtual bool showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner) = 0;
    // User Groups with the group given selected first: true when the groups
    // were changed.
    virtual bool showFunctionalGroupListDialog(int32_t groupIDToSelect, QWidget* owner) = 0;
    // The named pad's signature written to the picture file: true after OK.
    virtual bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner) = 0;
};
