/*
 * Turns a buffer of old blocks into sized blocks under current names, and takes single old items
 * apart for the callers that read them. The conversion walks the blocks in order, renames each
 * through a fixed table and lets a registered upgrade service replace the snapshot and printer
 * settings blocks. The item readers raise a runtime error at a bad part and report it one level
 * up, while the conversion clears the error and gives a null string.
 */
#include "core/taggedtext/modBufferIOOldDocument.h"

#include "core/taggedtext/clsBlockReader.h"
#include "core/container/clsPictureData.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modOldBlockNamesTable.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <limits>

namespace modBufferIO {
namespace {

// A part of an old multi-value item as a whole number; raises and gives
// false when the part is missing or beyond 32 bits.
bool partNumber(const QList<QStringView>& parts, qsizetype index, int32_t& out)
{
    if (index >= parts.size()) {
        rt::raise(rt::errSubscript);
        return false;
    }
    // Rounding comes before the range check, so "2147483647.4" still fits; ties go to the even
    // neighbour, "2.5" to 2 and "3.5" to 4.
    const double r = rt::roundHalfEven(rt::val(parts[index].trimmed().toString()));
    // Written as a negated range test so that a NaN fails too; the cast below is undefined for a
    // value outside the range.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        rt::raise(rt::errOverflow);
        return false;
    }
    out = static_cast<int32_t>(r);
    return true;
}

// The parts are views into the buffer, which must outlive them. An empty item gives no parts at
// all, where a split would give one empty part, so its first number counts as missing.
QList<QStringView> itemParts(QStringView buffer, QStringView name)
{
    const auto t = elementView(buffer, name);
    if (!t || t->isEmpty())
        return {};
    return t->split(u'|');
}

// Takes the names from the field's composite text, so that must be set before this is called.
// Without the service the field keeps its text and gains no database fields.
void addDatabaseFields(modOldDocumentHooks::infOldCompositeField& field)
{
    const auto* upgrade = modServices::Service<infOldDocumentUpgrade>::get("modBufferIO.readOldVariableData");
    if (!upgrade)
        return;
    for (const QString& n : upgrade->fieldNames(field.getCompositeText()))
        field.addDatabaseField(n);
}

} // namespace

QString getNewBlockName(QStringView oldName)
{
    for (const auto& entry : modOldBlockNamesTable::kBlockNames)
        if (oldName == QStringView(entry.oldName))
            return QStringView(entry.newName).toString();
    return QString();
}

QString convertOldDocumentBuffer(const QString& buffer)
{
    try {
        const auto* upgrade = modServices::Service<infOldDocumentUpgrade>::get("modBufferIO.convertOldDocumentBuffer");
        // Taken from the whole buffer ahead of the loop, since the header block joins it with the
        // picture of a snapshot block met later.
        const QString head = readElement(buffer, u"HEAD").toString();
        clsBlockReader reader;
        reader.setBuffer(buffer);
        QString r;
        for (int32_t i = 0; i < reader.getNumberOfBlocks(); ++i) {
            const auto block = reader.getBlockInformation(i);
            QString n = getNewBlockName(block->getBlockName());
            QString c = reader.getBlockContent(*block);
            // Compared after renaming, so these are current names. When the service is absent or
            // gives nothing, the block goes out with its content and name unchanged.
            if (n == u"Snapshot" && upgrade) {
                clsPictureData snapshot;
                snapshot.readObject(c);
                if (const auto header = upgrade->headerBlock(head, snapshot.getOriginalPicture())) {
                    c = *header;
                    n = QStringView(modOldDocumentHooks::kHeaderSaveTag).toString();
                }
            } else if (n == u"PrinterSettings" && upgrade) {
                if (const auto settings = upgrade->printerSettingsBlock(c)) {
                    c = *settings;
                    n = QStringView(modOldDocumentHooks::kPrinterSettingsSaveTag).toString();
                }
            }
            r += writeSizedBlock(n, c);
        }
        return r;
    } catch (const std::exception&) {
        // The blocks gathered so far are dropped, so a failure never yields half a document.
        rt::clearError();
        return QString();
    }
}

OldBounds ReadR5BoundsBetween(QStringView buffer, QStringView name)
{
    OldBounds box;
    const QList<QStringView> parts = itemParts(buffer, name);
    // The chain stops at the first bad part: "10|20" sets height 10 and width 20, then reports the
    // missing third part and leaves x and y at 0.
    if (partNumber(parts, 0, box.height) && partNumber(parts, 1, box.width)
        && partNumber(parts, 2, box.x) && partNumber(parts, 3, box.y))
        return box;
    modCLShare::reportError(QStringLiteral("ReadR5BoundsBetween"), rt::errNumber());
    return box;
}

bool ReadR5LineBetween(QStringView buffer, QStringView name, int32_t& first, int32_t& second,
                       int32_t& third, int32_t& fourth)
{
    const QList<QStringView> parts = itemParts(buffer, name);
    // The outputs are filled in the item's order, not the parameters': "1|2|3" has set first,
    // third and second when the missing part makes it return false, with fourth untouched.
    if (partNumber(parts, 0, first) && partNumber(parts, 1, third) && partNumber(parts, 2, second)
        && partNumber(parts, 3, fourth))
        return true;
    modCLShare::reportError(QStringLiteral("ReadR5LineBetween"), rt::errNumber());
    return false;
}

void readOldVariableData(QStringView buffer, modOldDocumentHooks::infOldCompositeField& field)
{
    const QString v = readElement(buffer, u"VariableData").toString();
    // The source flag is looked up in the buffer itself, the text inside the VariableData element.
    if (readValue(buffer, u"DataSource") == 1.0) {
        field.setCompositeText(readText(v, u"DBText"));
        addDatabaseFields(field);
    } else {
        field.setCompositeText(readText(v, u"FixedInputData"));
    }
}

void readOldTextRTF(QStringView buffer, modOldDocumentHooks::infOldCompositeField& field)
{
    field.setCompositeText(readText(buffer, u"TextRTF"));
    addDatabaseFields(field);
}

} // namespace modBufferIO
