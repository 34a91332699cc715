#pragma once
// The pass phrase from which the key of enciphered document items is made.
// It is a setting of the installation: every station that exchanges
// documents or company files must use the same value, and the default is the
// value existing files were written with. Start-up sets it from the
// settings store's "CipherPassPhrase" when that is set.
#include <QString>

namespace modCipherSettings {

inline constexpr char16_t kDefaultPassPhrase[] = u"Zq8wE";

QString defaultPassPhrase();
QString passPhrase();
// An empty pass phrase would encipher every value to nothing, so it puts the
// default back instead.
void setPassPhrase(const QString& phrase);
void resetPassPhrase();

} // namespace modCipherSettings
