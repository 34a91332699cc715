#pragma once
// The vocabulary of the filter-criteria grid: the compare methods offered
// for a column's data type, the texts of the Combine column, and how a
// criterion's value is shown in its cell and stored back (Booleans in the
// form of the data source, binary columns compared with "NULL").
#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

namespace modFilterLists {

// One entry of a drop-down list: its text and its item data.
using Entry = std::pair<QString, int32_t>;

enum class Category { Text, DateTime, Boolean, Binary, Number };

Category categoryOf(int32_t adoType);
// The compare methods offered for the column type, after the blank entry
// (item data -1). The condition editor (no "Not ... With" for texts) asks
// with conditionMode.
QList<Entry> compareMethods(int32_t adoType, bool conditionMode);
// A compare method's name as the user reads it in a condition cell: the
// worded ones ("Starts With", "Before", "Is") in the user's language, the
// signs ("<", "=") as they are; empty for a code that names none.
QString compareMethodText(int32_t code);
// The Combine entries of a filter row: blank 0, END 1, AND 2, OR 3.
QList<Entry> logicalOperations();
QString logicalOperationText(int32_t op);

// The data-source kinds whose Booleans are stored in their own form.
constexpr int32_t kAccessSource = 1;
constexpr int32_t kFoxProSource = 5;

// "True"/"False" to the stored form of the source kind; an unknown text
// is stored as false.
QString booleanFromUI(const QString& display, int32_t sourceType);
// The stored form to "True"/"False"; any of the forms a filter may have
// been saved with (".T.", ".F.", -1, 1, 0) is read on every source, since
// a filter moves with its design from one source to another. Anything
// else shows an empty text.
QString booleanToUI(const QString& stored);
QString binaryFromUI(const QString& display);
QString binaryToUI(const QString& stored);
// A date value cell: what the user typed (the cell's own display, a date
// as the locale writes it, or in ISO form) is stored in ISO form,
// "yyyy-MM-dd", with " HH:mm:ss" when it has a time of day, which every
// source reads; empty for a text that is no date. Shown as the program
// shows dates.
QString dateFromUI(const QString& display);
QString dateToUI(const QString& stored);
// The text of a value cell: "Blank" for a NULL compared with Is / Is Not,
// Booleans and dates in display form, anything else as stored.
QString valueToUI(int32_t valueType, const QString& stored, int32_t compareMethod, int32_t adoType);

// Whether a cell text suits the column type: Booleans "true"/"false",
// numbers and dates as read in the user's locale; other types always.
bool isValidColumnValue(const QString& text, int32_t adoType);

} // namespace modFilterLists
