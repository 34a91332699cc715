// Feeds arbitrary bytes, as the text of a licence barcode and as the lines
// OCR read from a passport's zone, to their readers. Beyond the sanitizers
// it checks that a reading that fails says why, that a reading gives only
// text fields, that every date it gives is a real date, and that a zone's
// fields carry no filler characters.
#include "images/idscan/modAamva.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modMrz.h"
#include "testsupport/fuzzSupport.h"

#include <QDate>

#include <cstdint>

using fuzzsupport::check;

namespace {

void checkReading(const IdDocumentData& data, bool zone)
{
    check(data.read || !data.error.isEmpty());
    if (!data.read)
        check(data.fields.isEmpty());
    for (auto it = data.fields.cbegin(); it != data.fields.cend(); ++it) {
        check(it.key() >= 0 && it.key() <= modIdDocumentTable::kLastTextField);
        check(!it.value().isEmpty());
        if (it.key() == modIdDocumentTable::DateOfBirth || it.key() == modIdDocumentTable::Expiration
            || it.key() == modIdDocumentTable::IssueDate)
            check(QDate::fromString(it.value(), Qt::ISODate).isValid());
        if (zone)
            check(!it.value().contains(QLatin1Char('<')));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    checkReading(modAamva::parse(text), false);
    checkReading(modMrz::parse(text.split(QLatin1Char('\n'))), true);
    return 0;
}
