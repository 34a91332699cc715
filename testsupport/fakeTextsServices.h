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

// The dialog launcher: the serial-number options answer through the
// function a test sets (a lower layer's test opens its own form there),
// else with the field given.
class DialogLauncher : public infDialogLauncher {
public:
    std::function<std::shared_ptr<clsVFSerialNumber>(const std::shared_ptr<clsVFSerialNumber>&, bool, QWidget*)>
        serialNumberOptions;

    std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                     bool subsequent, QWidget* owner) override
    {
        return serialNumberOptions ? serialNumberOptions(field, subsequent, owner) : field;
    }
    // UCC/EAN 128 Data: nothing entered.
    QString showUccAIDataDialog(const QString&, int32_t, QWidget*) override { return QString(); }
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
