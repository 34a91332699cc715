/*
 * Serves barcodes whose data may take values from database records: it loads that data from an
 * older block, shows it as a line of text and words a refusal. For a refusal, refusedRecord builds
 * a list that namingRecord completes with the reason and hands to the catalogue, so the two must
 * agree on the list's length and order. Nothing is kept between calls.
 */
#include "barcode/object/modBarcodeFields.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphics.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsOldCompositeField.h"
#include "platform/runtime/rtVariant.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCatalogue.h"

namespace modBarcodeFields {

bool holdsFieldTag(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1String("<<"));
    // The search starts past the opening pair: "<<ID>>" opens at 0 and closes at 4, while ">>ID<<"
    // has no close after its "<<".
    return open >= 0 && text.indexOf(QLatin1String(">>"), open + 2) > open;
}

void readOldData(QStringView buffer, clsCompositeField& field)
{
    // Emptied first, so nothing the field held before mixes with what the old block gives.
    field.assignObject(clsCompositeField());
    if (modBufferIO::isElementPresent(buffer, u"VariableData")) {
        clsOldCompositeField old(field);
        modBufferIO::readOldVariableData(buffer, old);
        return;
    }
    field.setCompositeText(modBufferIO::readText(buffer, u"FixedInputData"));
}

void drawDataThumbnail(clsDrawContext& context, const QString& text)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return;
    modGraphics::kvqDrawTokenStr(target.get(), rt::roundToInt32(target->currentX()), rt::roundToInt32(target->currentY()), 0.0,
                                 text, static_cast<int32_t>(target->foreColor()));
}

QVariantList refusedRecord(clsDrawContext& context, const QString& staticData)
{
    // Without a tag the data is the same for every record, so no record is named.
    if (!context.isLinkedWithDB() || !holdsFieldTag(staticData))
        return {};
    const QVariantList place{QString::number(context.getSequencePos(clsDrawContext::soRecord))};
    const auto& records = context.getDataSet().getRecords();
    // The record's key (as the table declares it), else its first column
    // holding text.
    const auto document = context.getDocument();
    const auto session = document ? document->getZDOSession() : nullptr;
    if (const ZDOXColumnListPtr all = session ? session->getCommand()->getZDOXColumnList() : nullptr)
        if (const auto keys = all->getPrimaryColumnList(); keys && keys->getNumberOfColumns() > 0) {
            const QString column = keys->getColumnAtIndex(1)->getColumnName();
            const QVariant value = records->getFieldValue(column);
            // A null key value ends the search here: the place goes back alone, and the text
            // columns below are not tried.
            return value.isNull() ? place : place + QVariantList{column, value.toString()};
        }
    for (const QString& column : records->getFieldNames())
        if (const QVariant value = records->getFieldValue(column);
            value.typeId() == QMetaType::QString && !value.toString().trimmed().isEmpty())
            return place + QVariantList{column, value.toString()};
    return place;
}

QString namingRecord(const QString& why, QVariantList record)
{
    if (record.isEmpty())
        return why;
    namespace texts = modBarcodeTexts::key;
    record << why;
    // Two entries are place and reason, as in "7" and why; a column and its value make four, which
    // takes the keyed text.
    return modCatalogue::text(record.size() == 2 ? texts::recordBarcodeRefused : texts::recordBarcodeRefusedKeyed,
                              record);
}

} // namespace modBarcodeFields
