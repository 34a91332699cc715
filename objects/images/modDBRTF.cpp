/*
 * Finds and fills the column tags in a database text. Each query first reduces RTF to plain text,
 * because formatting can split a tag. forEachTag is the shared scanner behind the name list and
 * the filling, and the column tests look those names up in a column list the caller supplies,
 * which may be null.
 */
#include "objects/images/modDBRTF.h"

#include "core/taggedtext/modTaggedField.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDOSession.h"
#include "objects/richtext/modRTF.h"

namespace modDBRTF {

namespace {

// Calls visit(start, end, name) for each tag, start and end 0-based, end
// one past its last ">".
template <class Visit>
void forEachTag(const QString& plain, Visit visit)
{
    // The tag finder counts from 1 while QString counts from 0. In "x<<A>>" it gives first 2 and
    // last 6, so visit receives 1, 6 and "A", and the scan goes on from 7, past the end.
    int32_t from = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (from < plain.size() && modTaggedField::findNextFieldTag(plain, from, first, last)) {
        const QString tag = plain.mid(first - 1, last - first + 1);
        visit(qsizetype(first - 1), qsizetype(last), modTaggedField::getFieldTagName(tag));
        from = last + 1;
    }
}

} // namespace

QString plainText(const QString& text) { return modRTF::isRTF(text) ? modRTF::getPlainText(text) : text; }

QStringList getTaggedFieldNames(const QString& text)
{
    QStringList names;
    forEachTag(plainText(text), [&](qsizetype, qsizetype, const QString& name) {
        if (!name.isEmpty())
            names << name;
    });
    return names;
}

bool containsAnyDBField(const QString& text) { return !getTaggedFieldNames(text).isEmpty(); }

bool containsDBField(const QString& text, const QString& name) { return getTaggedFieldNames(text).contains(name); }

bool isSingleDBFieldTag(const QString& text)
{
    const QString plain = plainText(text);
    // The first tag is rebuilt from its name and compared with the whole text, so even one extra
    // blank makes the result false.
    return modTaggedField::getFieldTag(modTaggedField::getFieldTagName(plain)) == plain;
}

ZDOXColumnListPtr sessionColumns(const clsZDOSession* session)
{
    infZDORecordset* records = session ? session->getRecordset() : nullptr;
    return records ? records->getZDOXColumnList() : nullptr;
}

bool containsExistingDBField(const QString& text, const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    for (const QString& name : getTaggedFieldNames(text))
        if (columns->doesColumnExist(name))
            return true;
    return false;
}

bool isDBFieldBinary(const QString& text, const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    // Only the first tag counts here. In "<<>><<Photo>>" its name is empty, so the answer is false
    // even if Photo is binary; containsBinaryDBField would find it.
    const QString name = modTaggedField::getFieldTagName(plainText(text));
    const clsZDOXColumn* column = name.isEmpty() ? nullptr : columns->getColumn(name);
    return column && column->isBinary();
}

bool containsBinaryDBField(const QString& text, const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    for (const QString& name : getTaggedFieldNames(text))
        if (const clsZDOXColumn* column = columns->getColumn(name); column && column->isBinary())
            return true;
    return false;
}

QString fillDBFields(const QString& text, const std::function<std::optional<QString>(const QString&)>& value)
{
    const QString plain = plainText(text);
    QString out;
    qsizetype copied = 0;
    // For "<<Gone>>/<<Last>>" with only Last known as "Doe", the first tag is copied as written
    // and copied becomes 8. The second tag starts at 9, so "/" is added before "Doe". The scan
    // runs over plain and never over out, which keeps inserted values from being read as tags.
    forEachTag(plain, [&](qsizetype start, qsizetype end, const QString& name) {
        out += plain.mid(copied, start - copied);
        // An empty string is a known value and removes the tag; only nullopt keeps it.
        const auto v = value ? value(name) : std::optional<QString>();
        out += v ? *v : plain.mid(start, end - start);
        copied = end;
    });
    out += plain.mid(copied);
    return out;
}

QString getShortText(const QString& text)
{
    const QString plain = plainText(text);
    // A text of 11 characters becomes 8 plus 2, so the result never exceeds 10.
    return plain.size() > 10 ? plain.left(8) + QStringLiteral("..") : plain;
}

} // namespace modDBRTF
