/*
 * Wraps the calls on a recordset so that a null or closed one gives a neutral answer instead of
 * being touched. The tests build on one another: isOpen is the base, hasRecords and supportsOption
 * include it, and the moves and position calls combine these before they reach the recordset. A
 * field read passes through the row test, the name lookup and the raw value, and ends in either
 * the blank substitute or the padding trim. Nothing is kept here: position and pending edit live
 * in the caller's recordset.
 */
#include "data/types/modADORecordset.h"

#include "core/helpers/modNumericHandler.h"
#include "data/filter/modZDOMatch.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoRecordset.h"
#include "platform/ado/adoTypes.h"
#include "texts/modCLShare.h"

namespace modADORecordset {

bool isOpen(const ado::Recordset* rs)
{
    return rs && rs->isOpen();
}

void closeRecordset(ado::Recordset* rs)
{
    if (isOpen(rs))
        rs->close();
}

bool hasRecords(const ado::Recordset* rs)
{
    if (!isOpen(rs))
        return false;
    // One clear end flag is enough to prove a row; the count decides only when both are set.
    if (!(rs->isBOF() && rs->isEOF()))
        return true;
    return rs->recordCount() > 0;
}

bool isBOF(const ado::Recordset* rs)
{
    return isOpen(rs) && rs->isBOF();
}

// A null or closed recordset answers false here, so a loop that runs until isEOF needs an isOpen
// test first.
bool isEOF(const ado::Recordset* rs)
{
    return isOpen(rs) && rs->isEOF();
}

bool isOnValidRecord(const ado::Recordset* rs)
{
    return isOpen(rs) && rs->hasCurrentRecord();
}

bool supportsOption(const ado::Recordset* rs, int32_t option)
{
    if (!isOpen(rs))
        return false;
    switch (option) {
    case adMovePrevious:
    case adApproxPosition: return true;
    case adUpdate: return rs->isUpdatable();
    default: return false;
    }
}

bool moveFirst(ado::Recordset* rs)
{
    return supportsOption(rs, adMovePrevious) && rs->moveFirst();
}

bool moveLast(ado::Recordset* rs)
{
    return isOpen(rs) && rs->moveLast();
}

bool moveNext(ado::Recordset* rs)
{
    if (!isOpen(rs) || rs->isEOF())
        return false;
    // From row 3 of 3 this steps to EOF and the result is still true, so test isEOF before
    // reading; the next call gives false.
    rs->moveNext();
    return true;
}

std::optional<int> getADOFieldByName(const ado::Recordset* rs, const QString& fieldName)
{
    if (!isOpen(rs))
        return std::nullopt;
    // The whole name goes first, so a field whose own name holds a dot is found as such. Otherwise
    // the part after the first dot is tried: "Orders.Amount" looks for "Amount", "a.b.c" for
    // "b.c", and "Orders." for nothing.
    int index = rs->fieldIndex(fieldName);
    if (index < 0) {
        const int dot = fieldName.indexOf(u'.');
        const QString column = dot >= 0 ? fieldName.mid(dot + 1) : QString();
        if (!column.isEmpty())
            index = rs->fieldIndex(column);
    }
    if (index < 0)
        return std::nullopt;
    return index;
}

QVariant rsGetFieldValue(const ado::Recordset* rs, const QString& fieldName)
{
    if (!isOnValidRecord(rs))
        return QVariant();
    const auto index = getADOFieldByName(rs, fieldName);
    if (!index)
        return QVariant();
    QVariant value = rs->value(*index);
    // An error number alone does not discard the read; it counts only when no valid value came
    // with it.
    if (rs->lastErrorNumber() != 0 && !value.isValid()) {
        modCLShare::reportError(QStringLiteral("modADORecordset.rsGetFieldValue"), rs->lastErrorNumber());
        return QVariant();
    }
    if (modNumericHandler::isEmptyValue(value)) {
        const ado::FieldInfo f = rs->field(*index);
        // The type comes from the field's description, since a blank value tells nothing about its
        // column.
        const int32_t type = ado::typeFromMetaType(f.type, f.length).type;
        return modADODataTypes::isNumericDataType(type) ? QVariant(int16_t(0)) : QVariant(QString());
    }
    return withoutPadding(*rs, *index, std::move(value));
}

QVariant withoutPadding(const ado::Recordset& rs, int index, QVariant value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const ado::FieldInfo& f = rs.field(index);
    if (!f.fixedLength || !modADODataTypes::isTextDataType(ado::typeFromMetaType(f.type, f.length).type))
        return value;
    // Order matters: blanks are trimmed before the NULs, so a blank standing in front of a
    // trailing NUL stays. Only the space character counts as a blank; tabs are kept.
    QString text = value.toString();
    while (text.endsWith(u' '))
        text.chop(1);
    qsizetype from = 0;
    while (from < text.size() && text.at(from) == u' ')
        ++from;
    text = text.mid(from);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

void cancelPendingUpdate(ado::Recordset* rs)
{
    if (isOpen(rs) && rs->editMode() != ado::EditMode::None)
        rs->cancelUpdate();
}

void cancelRecordset(ado::Recordset* rs)
{
    // Rows are fetched whole on open: nothing runs that could be stopped.
    cancelPendingUpdate(rs);
}

bool setAbsolutePosition(ado::Recordset* rs, int32_t position)
{
    if (!hasRecords(rs) || !supportsOption(rs, adApproxPosition))
        return false;
    return rs->setAbsolutePosition(position);
}

int32_t getAbsolutePosition(const ado::Recordset* rs)
{
    // After the last row there are records but no current one, hence the separate row test.
    if (!hasRecords(rs) || !isOnValidRecord(rs) || !supportsOption(rs, adApproxPosition))
        return 0;
    return rs->absolutePosition();
}

bool isFieldUpdatable(const ado::Recordset* rs, const QString& fieldName)
{
    const auto index = getADOFieldByName(rs, fieldName);
    // The index is empty for a null or closed recordset, so testing it first also guards the call
    // on rs.
    return index && rs->isFieldUpdatable(*index);
}

bool hasUpdatableField(const ado::Recordset* rs)
{
    if (!isOpen(rs))
        return false;
    for (int i = 0; i < rs->fieldCount(); ++i)
        if (rs->isFieldUpdatable(i))
            return true;
    return false;
}

ZDOXColumnListPtr getColumnListForColumnCategory(const ado::Recordset* rs, int32_t category)
{
    auto out = std::make_shared<clsZDOXColumnList>();
    if (!isOpen(rs))
        return out;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        clsZDOXColumn column;
        column.setFromADOField(rs->field(i));
        if (modZDO::isDataTypeInColumnCategory(column.getColumnType(), column.getColumnSize(), category))
            out->addColumn(&column);
    }
    return out;
}

} // namespace modADORecordset
