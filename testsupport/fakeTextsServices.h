#pragma once
// Explicit fakes of the texts layer's services for tests: plain values a
// test sets. installTextsFakes() puts fresh ones in place (a test program's
// environment does it before every test program runs; a test that needs
// other answers changes the installed values or installs again).
#include "texts/infDialogLauncher.h"
#include "texts/infProgramIdentity.h"
#include "texts/infTextsSession.h"
#include "texts/modServices.h"

#include <functional>
#include <memory>

namespace testfakes {

class ProgramIdentity : public infProgramIdentity {
public:
    QString name = QStringLiteral("Quillory");
    int32_t kind = 2;
    QString cardProgram = QStringLiteral("Tessary");
    QString downloadsPage;
    bool operatorInterface = false;

    QString programName() const override { return name; }
    int32_t buildKind() const override { return kind; }
    QString cardProgramName() const override { return cardProgram; }
    QString downloadsPageAddress() const override { return downloadsPage; }
    bool isOperatorInterface() const override { return operatorInterface; }
};

class TextsSession : public infTextsSession {
public:
    bool ready = false;
    int32_t language = 0;
    QString userName;
    std::function<int32_t(const QWidget&)> help;
    std::function<QString(int32_t)> reportField;
    std::function<void()> release;

    bool isApplicationReady() const override { return ready; }
    int32_t preferredLanguage() const override { return language; }
    QString loggedInUserName() const override { return userName; }
    int32_t helpContext(const QWidget& form) const override { return help ? help(form) : 0; }
    QString reportFieldCaption(int32_t n) const override { return reportField ? reportField(n) : QString(); }
    void releaseCursorControl() override
    {
        if (release)
            release();
    }
};

// The dialog launcher: each dialog answers through the function a test
// sets (a lower layer's test opens its own form there), else neutrally.
class DialogLauncher : public infDialogLauncher {
public:
    std::function<QVariant(const QVariant&, QWidget*)> dateSelector;
    std::function<bool(const QString&, const QStringList&)> launchProcess;
    std::function<bool(clsDropDownLists*, QWidget*)> dropDownListsSetup;
    std::function<bool(clsDropDownLists*, const QString&, QWidget*)> dropDownListProperties;
    std::function<bool(const QString&, QWidget*)> contentsForFile;
    std::function<bool(const QString&, QWidget*)> signaturePadSettings;
    std::function<QString(QWidget*)> specialChar;
    std::function<QString(const QString&, QWidget*)> uccAIList;
    std::function<std::shared_ptr<clsVFSerialNumber>(const std::shared_ptr<clsVFSerialNumber>&, bool, QWidget*)>
        serialNumberOptions;
    std::function<bool(int32_t, QWidget*)> userList;
    std::function<int32_t(const std::shared_ptr<clsDocument>&, QWidget*)> saveDPI;
    std::function<bool(int32_t&, QWidget*)> addImageOptions;
    std::function<bool(const QString&, const std::function<bool(const QString&)>&, QWidget*)> verifyPassword;
    std::function<int32_t(int32_t, QWidget*)> userSetup;
    std::function<bool(int32_t, clsAdminAccFunctionalGroup&, QWidget*)> groupSetup;
    std::function<bool(int32_t, QWidget*)> groupList;
    std::function<bool(const QString&, const QString&, QWidget*)> signature;

    QVariant showDateSelector(const QVariant& date, QWidget* owner) override
    {
        return dateSelector ? dateSelector(date, owner) : QVariant();
    }
    bool showLaunchProcess(const QString& program, const QStringList& arguments) override
    {
        return launchProcess && launchProcess(program, arguments);
    }
    bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* owner) override
    {
        return dropDownListsSetup && dropDownListsSetup(lists, owner);
    }
    bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& name, QWidget* owner) override
    {
        return dropDownListProperties && dropDownListProperties(lists, name, owner);
    }
    bool showContentsForFileDialog(const QString& path, QWidget* owner) override
    {
        return contentsForFile && contentsForFile(path, owner);
    }
    bool showSignaturePadSettingsDialog(const QString& device, QWidget* owner) override
    {
        return signaturePadSettings && signaturePadSettings(device, owner);
    }
    QString showInsertSpecialCharDialog(QWidget* owner) override { return specialChar ? specialChar(owner) : QString(); }
    QString showUccAIListDialog(const QString& identifier, QWidget* owner) override
    {
        return uccAIList ? uccAIList(identifier, owner) : QString();
    }
    std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                     bool subsequent, QWidget* owner) override
    {
        return serialNumberOptions ? serialNumberOptions(field, subsequent, owner) : field;
    }
    bool showUserListDialog(int32_t userID, QWidget* owner) override { return userList && userList(userID, owner); }
    int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override
    {
        return saveDPI ? saveDPI(document, owner) : 0;
    }
    bool showAddImageOptionsDialog(int32_t& source, QWidget* owner) override
    {
        return addImageOptions && addImageOptions(source, owner);
    }
    bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check,
                                  QWidget* owner) override
    {
        return verifyPassword && verifyPassword(path, check, owner);
    }
    int32_t showUserDialog(int32_t userID, QWidget* owner) override { return userSetup ? userSetup(userID, owner) : 0; }
    bool showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner) override
    {
        return groupSetup && groupSetup(groupID, stored, owner);
    }
    bool showFunctionalGroupListDialog(int32_t groupID, QWidget* owner) override
    {
        return groupList && groupList(groupID, owner);
    }
    bool captureSignature(const QString& device, const QString& path, QWidget* owner) override
    {
        return signature && signature(device, path, owner);
    }
};

inline std::shared_ptr<DialogLauncher>& launcherSlot()
{
    static std::shared_ptr<DialogLauncher> p;
    return p;
}

inline std::shared_ptr<ProgramIdentity>& identitySlot()
{
    static std::shared_ptr<ProgramIdentity> p;
    return p;
}

inline std::shared_ptr<TextsSession>& sessionSlot()
{
    static std::shared_ptr<TextsSession> p;
    return p;
}

inline void installTextsFakes()
{
    identitySlot() = std::make_shared<ProgramIdentity>();
    sessionSlot() = std::make_shared<TextsSession>();
    launcherSlot() = std::make_shared<DialogLauncher>();
    modServices::Service<infProgramIdentity>::install(identitySlot());
    modServices::Service<infDialogLauncher>::install(launcherSlot());
    modServices::Service<infTextsSession>::install(sessionSlot());
}

// The installed fakes (installed first when a test removed them).
inline ProgramIdentity& identity()
{
    if (!identitySlot() || modServices::Service<infProgramIdentity>::find() != identitySlot().get())
        installTextsFakes();
    return *identitySlot();
}

inline TextsSession& session()
{
    if (!sessionSlot() || modServices::Service<infTextsSession>::find() != sessionSlot().get())
        installTextsFakes();
    return *sessionSlot();
}

inline DialogLauncher& dialogLauncher()
{
    if (!launcherSlot() || modServices::Service<infDialogLauncher>::find() != launcherSlot().get())
        installTextsFakes();
    return *launcherSlot();
}

} // namespace testfakes
