/*
 * Copies a scan's results into an open record, led by the column attributes: a column takes part
 * when its scanner field number is zero or more. hasMappedField tells whether such a column
 * exists, fillRecord does the copying and returns the captions of what came out empty, and
 * showUnreadFields puts that list into one message. Nothing is kept between calls.
 */
#include "windows/scan/modScanToRecord.h"

#include "data/attributes/clsZDOColumnAttributesList.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modScannerScanShell.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordModify.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"

#include <QLineEdit>

namespace modScanToRecord {

bool hasMappedField(const clsZDOColumnAttributesList& columns)
{
    // The list counts from 1, so the loop includes the item count itself; a null entry is passed
    // over.
    for (int32_t i = 1; i <= columns.getNumberOfItems(); ++i)
        if (const auto attributes = columns.getColumnAttriubtesAtIndex(i); attributes && attributes->getScannerField() >= 0)
            return true;
    return false;
}

QStringList fillRecord(const infScanner& scanner, const clsZDOColumnAttributesList& columns, jRecordModify& record)
{
    using modIdDocumentTable::FirstName;
    using modIdDocumentTable::MiddleName;
    // A document's given names after the first (a passport's ANNA<MARIA)
    // are its middle name; where no column takes the middle name, the first
    // name's column takes them all, so none is lost.
    bool middleMapped = false;
    // Settled before the filling loop, since the first name's column may come ahead of the middle
    // name's. A mapping counts only when the record has a text entry for that column; without one
    // the middle name joins the first.
    for (int32_t i = 1; i <= columns.getNumberOfItems(); ++i)
        if (const auto attributes = columns.getColumnAttriubtesAtIndex(i);
            attributes && attributes->getScannerField() == MiddleName && record.entry(attributes->getColumnName()))
            middleMapped = true;
    const auto textOf = [&](int32_t field) {
        QString text = scanner.getTextData(field);
        // With ANNA and MARIA read and no entry for the middle name, the result is "ANNA MARIA";
        // with no first name read it is "MARIA", without a leading blank.
        if (field == FirstName && !middleMapped) {
            const QString middle = scanner.getTextData(MiddleName);
            if (!middle.isEmpty())
                text = text.isEmpty() ? middle : text + u' ' + middle;
        }
        return text;
    };
    QStringList unread;
    for (int32_t i = 1; i <= columns.getNumberOfItems(); ++i) {
        const auto attributes = columns.getColumnAttriubtesAtIndex(i);
        if (!attributes || attributes->getScannerField() < 0)
            continue;
        const int32_t field = attributes->getScannerField();
        const QString column = attributes->getColumnName();
        bool read = false;
        // The picture entry is asked for first, so a picture column never falls through to the
        // text branch, even when its image is missing.
        if (jPictureEntry* picture = record.pictureEntry(column)) {
            const modPictureFile::Picture image = scanner.getImageData(field);
            // No image and a null image both count as unread, and the entry keeps the picture it
            // had.
            if (image && !image->isNull()) {
                picture->setPicture(*image);
                read = true;
            }
        } else if (QLineEdit* entry = record.entry(column)) {
            const QString text = textOf(field);
            // An empty reading leaves the entry's present text alone and only reports the field.
            if (!text.isEmpty()) {
                entry->setText(text);
                read = true;
            }
        } else {
            // A mapped column without an entry in this record is skipped silently: it is not
            // reported, because nothing was tried.
            continue;
        }
        if (!read)
            unread << modCaptionsCommon::getIDDocumentFieldCaption(field);
    }
    return unread;
}

void showUnreadFields(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    modCLShare::showMessage(QStringLiteral("These fields could not be read:{\\n}{%s}"), mb::OKOnly | mb::Exclamation,
                            QString(), true, {captions.join(QStringLiteral(", "))});
}

} // namespace modScanToRecord
