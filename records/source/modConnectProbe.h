#pragma once
// Reaching a data source without freezing the window that asked: the
// connection is tried on a worker thread while a progress box with Cancel
// shows, and texts about a failed connection are cleared of credentials
// before a user sees them.
#include <QString>
#include <QStringList>

class QWidget;
class clsZDOAddress;

namespace modConnectProbe {

struct Result {
    bool reached = false;
    bool cancelled = false;
    // The driver's reason, scrubbed of the password.
    QString error;
};

// The kinds that may reach a server or a driver that can wait long: file
// DSNs, DSNs and connection strings.
bool needsProbe(const clsZDOAddress& address);

// Opens and closes a connection to the address's source with the password
// on a worker thread. Cancel returns at once (cancelled, not reached); the
// attempt then ends in the background and its result is dropped.
Result probe(const clsZDOAddress& address, const QString& password, QWidget* parent);

// The text with every given secret and every password pair of a
// connection string ("PWD=...", "Password=...") masked.
QString scrubCredentials(const QString& text, const QStringList& secrets);

} // namespace modConnectProbe
