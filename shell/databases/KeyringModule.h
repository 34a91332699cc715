#pragma once
// The entry points of the keyring module "quillory-keyring.so": the code
// that links the desktop keyring library (Secret Service, KWallet), loaded
// by the database passwords on first use so that starting a program does
// not load it. Each call runs one keyring job and waits for it, up to
// timeoutMs, so that a keyring that never answers cannot hang the program.
#include <QString>

// How a keyring job ended.
enum KeyringOutcome : int {
    KeyringDone = 0,     // the job succeeded
    KeyringNotFound = 1, // the keyring answered: no such entry
    KeyringFailed = 2,   // no keyring, a refusal, an error or no answer in time
};

// Reads the entry's text into text.
using KeyringRead = int (*)(const QString& service, const QString& key, int timeoutMs, QString* text);
// Writes the entry's text.
using KeyringWrite = int (*)(const QString& service, const QString& key, const QString& text, int timeoutMs);
// Deletes the entry.
using KeyringDelete = int (*)(const QString& service, const QString& key, int timeoutMs);

inline constexpr char kKeyringModule[] = "quillory-keyring.so";
inline constexpr char kKeyringRead[] = "quillory_keyring_read";
inline constexpr char kKeyringWrite[] = "quillory_keyring_write";
inline constexpr char kKeyringDelete[] = "quillory_keyring_delete";
