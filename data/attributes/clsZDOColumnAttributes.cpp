/*
 * Keeps the display and entry settings of one column, and stores, copies and compares them. The
 * column's data type decides which format object is held, so the type has to be set before format
 * settings are copied or read. Formatting calls find the concrete format by dynamic_cast and pass
 * the value on to it. Equality compares the written blocks, so a setting missing from writeObject
 * would go unnoticed there. A new setting therefore belongs in writeObject, readObject and the
 * assignment operator alike.
 */
#include "data/attributes/clsZDOColumnAttributes.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/select/modZDOSQL.h"
#include "data/session/infZDORecordset.h"
#include "data/types/modADODataTypes.h"

#include <cmath>
#include <limits>

namespace {

int32_t readInt(const QString& buffer, QStringView name, int32_t fallback)
{
    // Presence is tested separately so that a missing item gives the caller's fallback. A number
    // that is not finite or does not fit 32 bits gives the same fallback, tested before the cast,
    // which would otherwise be undefined.
    if (!modBufferIO::readElement(buffer, name).isValid())
        return fallback;
    const double v = modBufferIO::readValue(buffer, name, fallback);
    if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return fallback;
    return static_cast<int32_t>(std::nearbyint(v));
}

} // namespace

QString clsColumnBounds::writeObject() const
{
    return modBufferIO::writeElement(u"BoundingBox", modBufferIO::writeValue(u"X", x) + modBufferIO::writeValue(u"Y", y)
                                                       + modBufferIO::writeValue(u"Width", width)
                                                       + modBufferIO::writeValue(u"Height", height));
}

void clsColumnBounds::readObject(const QString& buffer)
{
    // Each current value serves as its own fallback, so a buffer holding only Width changes the
    // width and leaves the place and height alone.
    x = readInt(buffer, u"X", x);
    y = readInt(buffer, u"Y", y);
    width = readInt(buffer, u"Width", width);
    height = readInt(buffer, u"Height", height);
}

clsZDOColumnAttributes::clsZDOColumnAttributes()
{
    // Matches the format to the initial type, as every later change of type does through
    // setColumnInfo.
    createColumnFormatObject();
}

// Written out because the unique_ptr member rules out a generated copy. Members take their
// defaults first, and the assignment then replaces them.
clsZDOColumnAttributes::clsZDOColumnAttributes(const clsZDOColumnAttributes& other) : infPersistent()
{
    *this = other;
}

clsZDOColumnAttributes& clsZDOColumnAttributes::operator=(const clsZDOColumnAttributes& other)
{
    // Needed for correctness, not only speed: the reset of m_format below would destroy the
    // source's format before it could be copied.
    if (this == &other)
        return *this;
    // Member by member: the same as writing the other and reading it back,
    // at a fraction of the cost (forms copy the attributes of every column).
    m_name = other.m_name;
    m_type = other.m_type;
    m_autoNumber = other.m_autoNumber;
    m_scannerField = other.m_scannerField;
    m_caption = other.m_caption;
    m_captionFontStyle = other.m_captionFontStyle;
    m_captionFore = other.m_captionFore;
    m_captionBack = other.m_captionBack;
    m_dataFontStyle = other.m_dataFontStyle;
    m_dataFore = other.m_dataFore;
    m_dataBack = other.m_dataBack;
    m_entryType = other.m_entryType;
    m_maxLength = other.m_maxLength;
    m_visible = other.m_visible;
    m_required = other.m_required;
    m_readOnly = other.m_readOnly;
    m_default = other.m_default;
    m_saveFormatted = other.m_saveFormatted;
    m_gridWidth = other.m_gridWidth;
    m_rule = other.m_rule;
    m_bounds = other.m_bounds;
    // The format of the same kind, with the other's settings.
    m_format.reset();
    // The new format is chosen by m_type, which has already been copied above. Each object owns
    // its own format, so later edits do not reach the other column. If the settings cannot be
    // taken over, no format is held at all.
    if (other.m_format) {
        createColumnFormatObject();
        if (!m_format || !m_format->assignObject(*other.m_format))
            m_format.reset();
    }
    return *this;
}

bool clsZDOColumnAttributes::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOColumnAttributes*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

int32_t clsZDOColumnAttributes::getDefaultDataEntryTypeForDataType(int32_t type)
{
    // Numeric and date columns start as text entry too; only binary types get the image entry.
    return modADODataTypes::isBinaryDataType(type) ? EntryImageData : EntryText;
}

void clsZDOColumnAttributes::createColumnFormatObject()
{
    // The first matching type group wins. The held format is destroyed along with its settings, so
    // pointers obtained earlier from getColumnFormatObject become invalid.
    if (modADODataTypes::isTextDataType(m_type))
        m_format = std::make_unique<clsDBColumnFormatText>();
    else if (modADODataTypes::isNumericDataType(m_type))
        m_format = std::make_unique<clsDBColumnFormatNumeric>();
    else if (modADODataTypes::isDateTimeDataType(m_type))
        m_format = std::make_unique<clsDBColumnFormatDateTime>();
    else if (modADODataTypes::isBinaryDataType(m_type))
        m_format = std::make_unique<clsDBColumnFormatBinary>();
    else
        m_format.reset();
}

void clsZDOColumnAttributes::setColumnInfo(const QString& name, const QString& type, bool isAutoNumber)
{
    m_name = name;
    m_autoNumber = isAutoNumber;
    bool ok = false;
    const int32_t t = type.trimmed().toInt(&ok);
    // The entry type is reset only on a real change of type, so giving the same type again keeps
    // the user's choice.
    if (ok && t != m_type) {
        m_type = t;
        m_entryType = getDefaultDataEntryTypeForDataType(m_type);
    }
    // Runs even when the type is unchanged, so format settings return to their defaults. Anything
    // to be kept has to be loaded after this call, as readObject does.
    createColumnFormatObject();
}

void clsZDOColumnAttributes::setColumnFormatObject(const infPersistent* format)
{
    if (m_format && format)
        m_format->assignObject(*format);
}

bool clsZDOColumnAttributes::isFormattingEnabled() const
{
    // A dynamic_cast of a null pointer gives null, so a column without a format falls through to
    // false, as does an image column.
    if (const auto* t = dynamic_cast<const clsDBColumnFormatText*>(m_format.get()))
        return t->getFormattingEnabled();
    if (const auto* n = dynamic_cast<const clsDBColumnFormatNumeric*>(m_format.get()))
        return n->getFormattingEnabled();
    if (const auto* d = dynamic_cast<const clsDBColumnFormatDateTime*>(m_format.get()))
        return d->getFormattingEnabled();
    return false;
}

modPictureFile::Picture clsZDOColumnAttributes::getDefaultImage() const
{
    const auto* b = dynamic_cast<const clsDBColumnFormatBinary*>(m_format.get());
    return b ? b->getDefaultImage() : nullptr;
}

QString clsZDOColumnAttributes::getFormattedData(const QString& value) const
{
    if (!m_format)
        return value;
    // Only the text format receives the entry type. A binary format matches none of the casts and
    // reaches the empty result at the end.
    if (const auto* t = dynamic_cast<const clsDBColumnFormatText*>(m_format.get()))
        return t->getFormattedData(value, m_entryType);
    if (const auto* n = dynamic_cast<const clsDBColumnFormatNumeric*>(m_format.get()))
        return n->getFormattedData(value);
    if (const auto* d = dynamic_cast<const clsDBColumnFormatDateTime*>(m_format.get()))
        return d->getFormattedData(value);
    return QString();
}

modPictureFile::Picture clsZDOColumnAttributes::getFormattedImage(const modPictureFile::Picture& picture) const
{
    const auto* b = dynamic_cast<const clsDBColumnFormatBinary*>(m_format.get());
    return b ? b->getFormattedData(picture) : picture;
}

bool clsZDOColumnAttributes::synchronize(infZDORecordset* recordset) const
{
    // Only compares and changes nothing. A null recordset is treated like one without a column
    // list: there is nothing to contradict the attributes.
    const ZDOXColumnListPtr columns = recordset ? recordset->getDeclaredColumnList() : nullptr;
    if (!columns)
        return true;
    const clsZDOXColumn* c = columns->getColumn(m_name);
    return c && c->getColumnType() == m_type && c->getIsAutoNumber() == m_autoNumber;
}

QString clsZDOColumnAttributes::getDisplayCaption() const
{
    // Trimming serves the test only; a caption with surrounding spaces is returned with them.
    return m_caption.trimmed().isEmpty() ? m_name : m_caption;
}

QString clsZDOColumnAttributes::writeObject() const
{
    // Items are written even when they hold their defaults, which keeps the texts compared by
    // isSameAs alike in structure.
    QString c;
    c += modBufferIO::writeText(u"ColumnName", m_name);
    c += modBufferIO::writeValue(u"ColumnType", m_type);
    c += modBufferIO::writeBoolean(u"IsAutoNumber", m_autoNumber);
    c += modBufferIO::writeValue(u"ScannerField", m_scannerField);
    c += modBufferIO::writeText(u"Caption", m_caption);
    c += modBufferIO::writeValue(u"CaptionFontStyle", m_captionFontStyle);
    c += modBufferIO::writeValue(u"CaptionForeColor", m_captionFore);
    c += modBufferIO::writeValue(u"CaptionBackColor", m_captionBack);
    c += modBufferIO::writeValue(u"DataFontStyle", m_dataFontStyle);
    c += modBufferIO::writeValue(u"DataForeColor", m_dataFore);
    c += modBufferIO::writeValue(u"DataBackColor", m_dataBack);
    c += modBufferIO::writeValue(u"DataEntryType", m_entryType);
    c += modBufferIO::writeValue(u"MaxInputLength", m_maxLength);
    c += modBufferIO::writeText(u"DefaultValue", m_default);
    c += modBufferIO::writeBoolean(u"IsVisible", m_visible);
    c += modBufferIO::writeBoolean(u"IsRequired", m_required);
    c += modBufferIO::writeBoolean(u"IsReadOnly", m_readOnly);
    c += modBufferIO::writeBoolean(u"SaveFormattedData", m_saveFormatted);
    c += modBufferIO::writeValue(u"FlexGridColumnWidth", m_gridWidth);
    c += m_rule.writeObject();
    // The bounds already arrive wrapped in "BoundingBox", so the stored block has two levels.
    c += modBufferIO::writeElement(u"ColumnBounds", m_bounds.writeObject());
    // The format writes its own tag, which depends on its kind; readObject looks for that same tag
    // after rebuilding the format from the type.
    if (m_format)
        c += m_format->writeObject();
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOColumnAttributes::readObject(const QString& buffer)
{
    // Nothing to read leaves the attributes as they are.
    if (buffer.isEmpty())
        return false;
    // Blocks that name the column with FieldName and FieldType are read as well; after the
    // renaming one set of reads serves both.
    QString b = modBufferIO::renameElementTags(buffer, u"FieldName", u"ColumnName");
    b = modBufferIO::renameElementTags(b, u"FieldType", u"ColumnType");
    m_format.reset();
    // Makes the type read next count as changed, so that setColumnInfo does not carry over the
    // previous column's type and entry type.
    m_type = -2;
    // Comes before the other reads because the entry type's fallback needs m_type and the format
    // block needs a format object of the right kind.
    setColumnInfo(modBufferIO::readText(b, u"ColumnName"), QString::number(readInt(b, u"ColumnType", 0)),
                  modBufferIO::readBoolean(b, u"IsAutoNumber", false));
    m_scannerField = readInt(b, u"ScannerField", -1);
    m_caption = modBufferIO::readText(b, u"Caption");
    m_captionFontStyle = readInt(b, u"CaptionFontStyle", 0);
    m_captionFore = readInt(b, u"CaptionForeColor", 0);
    m_captionBack = readInt(b, u"CaptionBackColor", -1);
    m_dataFontStyle = readInt(b, u"DataFontStyle", 0);
    m_dataFore = readInt(b, u"DataForeColor", 0);
    m_dataBack = readInt(b, u"DataBackColor", 16777215);
    // Without a stored entry type, a binary column gets 4 and other columns get 0.
    m_entryType = readInt(b, u"DataEntryType", getDefaultDataEntryTypeForDataType(m_type));
    m_maxLength = readInt(b, u"MaxInputLength", 0);
    m_default = modBufferIO::readText(b, u"DefaultValue");
    m_visible = modBufferIO::readBoolean(b, u"IsVisible", true);
    m_required = modBufferIO::readBoolean(b, u"IsRequired", false);
    m_readOnly = modBufferIO::readBoolean(b, u"IsReadOnly", false);
    m_saveFormatted = modBufferIO::readBoolean(b, u"SaveFormattedData", false);
    // Going through the setter applies the lower limit: a missing width is read as 0 and becomes
    // 300, whereas a newly made object has -1.
    setFlexGridColumnWidth(readInt(b, u"FlexGridColumnWidth", 0));
    const QVariant rule = modBufferIO::getElementWithTags(b, u"ZDOAutoFieldUpdate");
    // A block without a rule still reads an empty text, which clears a rule left from before: its
    // formula becomes 0 and it writes nothing.
    m_rule.readObject(rule.isValid() ? rule.toString() : QString());
    const QVariant bounds = modBufferIO::readElement(b, u"ColumnBounds");
    // Bounds behave differently from the rule: when they are missing, the object's earlier bounds
    // stay.
    m_bounds.readObject(bounds.isValid() ? bounds.toString() : QString());
    if (m_format) {
        // When the block holds no format of this kind, the fresh one made by setColumnInfo keeps
        // its default settings.
        const QVariant format = modBufferIO::readElement(b, m_format->getSaveTag());
        if (format.isValid())
            m_format->readObject(format.toString());
    }
    return true;
}

void clsZDOColumnAttributes::renameTable(const QString& oldName, const QString& newName)
{
    // Only the column name is rewritten. A caption the user entered stays, while a blank one shows
    // the new name through getDisplayCaption.
    m_name = modZDOSQL::renameTableInName(m_name, oldName, newName);
}

void clsZDOColumnAttributes::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    // The table is passed along so that the renaming can take the name's table part into account.
    m_name = modZDOSQL::renameColumnInName(m_name, table, oldName, newName);
}
