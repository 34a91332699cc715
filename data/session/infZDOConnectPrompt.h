#pragma once
// What a data connection asks of the user, through the program: the
// password of a source that needs a login (passwords are never stored in
// documents), and whether a session that came in a document may connect to
// a server or data-source name this workstation has not connected to
// before. The program remembers the sources the user accepted.
#include <QString>
#include <optional>

class clsZDOAddress;

class infZDOConnectPrompt {
public:
    static constexpr const char* serviceName = "infZDOConnectPrompt";
    virtual ~infZDOConnectPrompt() = default;
    // nullopt when the user cancels.
    virtual std::optional<QString> askPassword(const clsZDOAddress& address) = 0;
    // The server refused the login with the password askPassword gave:
    // the next connection asks for it again instead of using it.
    virtual void passwordRefused(const clsZDOAddress& address) { (void)address; }
    // sourceKey names the server or data source ("DSN=payroll").
    virtual bool approveNewSource(const QString& sourceKey) = 0;
    // The user's own choice (not a document's) connected to the source:
    // a document naming it later connects without asking.
    virtual void sourceUsed(const QString& sourceKey) { (void)sourceKey; }
};
