#include "core/container/modCipherSettings.h"

namespace modCipherSettings {
namespace {

QString& current()
{
    static QString phrase = defaultPassPhrase();
    return phrase;
}

} // namespace

QString defaultPassPhrase() { return QString::fromUtf16(kDefaultPassPhrase); }

QString passPhrase() { return current(); }

void setPassPhrase(const QString& phrase)
{
    current() = phrase.isEmpty() ? defaultPassPhrase() : phrase;
}

void resetPassPhrase() { current() = defaultPassPhrase(); }

} // namespace modCipherSettings
