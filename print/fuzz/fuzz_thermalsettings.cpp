// Feeds arbitrary text (one character per byte, Windows-1252) to the
// label-printer settings readers as the printer settings hand them their
// block. Beyond the sanitizers it checks that a block read and not changed
// is written exactly as it stood in the text, that keys found outside the
// block (or a text without one) make a block written anew, that what is
// written reads as the same values, and that the values written after a
// change read back the same.
#include "platform/runtime/rtCodePage.h"
#include "print/thermal/clsEPL2.h"
#include "print/thermal/clsZPL2.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

template <class Settings, class Values>
void roundTrip(const QString& text)
{
    Settings s;
    s.readObject(text);
    const QString asRead = s.writeObject();
    // The block alone, as it stands in the text, holds every value read:
    // it is written as it was. Otherwise the keys came from outside it and
    // the block is written anew.
    const QString block = modThermalSettingsIO::blockAsRead(text, s.getSaveTag());
    Settings fromBlock;
    fromBlock.readObject(block);
    if (static_cast<const Values&>(fromBlock) == static_cast<const Values&>(s))
        check(asRead == block);
    else
        check(!asRead.isEmpty() && asRead != block);
    Settings again;
    again.readObject(asRead);
    check(static_cast<const Values&>(again) == static_cast<const Values&>(s));
    s.setPrintMode(modThermalPrintMode::fromStored(modThermalPrintMode::toStored(s.getPrintMode()) ^ 1));
    Settings back;
    back.readObject(s.writeObject());
    check(static_cast<const Values&>(back) == static_cast<const Values&>(s));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = rt::cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    roundTrip<clsEPL2, clsEPL2Values>(text);
    roundTrip<clsZPL2, clsZPL2Values>(text);
    return 0;
}
