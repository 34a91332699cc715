/*
 * Maps the kind numbers of variable fields to their type names and to new field objects, and
 * checks names typed by the user. A descriptor is built from both: the type name, translated,
 * becomes the base of a unique name, and the new object becomes its item. The functions keep no
 * state between calls.
 */
#include "fields/kinds/modVariableField.h"

#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFTime.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"

#include <array>

namespace modVariableField {
namespace {

struct KindRow {
    const char* typeName;
    const char* className;
};

// The rows must stay in the order of the Kind values, because rowOf uses the kind less one as
// index: 3 gives kKinds[2], "Date".
constexpr std::array<KindRow, 5> kKinds = {{
    {"DB Field", "clsVFDatabase"},
    {"Serial Number", "clsVFSerialNumber"},
    {"Date", "clsVFDate"},
    {"Time", "clsVFTime"},
    {"Fill In", "clsVFFillIn"},
}};

const KindRow* rowOf(int32_t kind)
{
    // Kinds outside the table, 0 and negative ones included, have no row, and their type name is
    // empty.
    if (kind < 1 || kind > static_cast<int32_t>(kKinds.size()))
        return nullptr;
    return &kKinds[static_cast<size_t>(kind - 1)];
}

} // namespace

QString getVFTypeName(int32_t kind)
{
    const KindRow* row = rowOf(kind);
    return row ? QString::fromLatin1(row->typeName) : QString();
}

VariableFieldPtr createVariableField(int32_t kind)
{
    switch (kind) {
    case vfDatabase:
        return std::make_shared<clsVFDatabase>();
    case vfSerialNumber:
        return std::make_shared<clsVFSerialNumber>();
    case vfDate:
        return std::make_shared<clsVFDate>();
    case vfTime:
        return std::make_shared<clsVFTime>();
    case vfFillIn:
        return std::make_shared<clsVFFillIn>();
    default:
        return nullptr;
    }
}

ItemDescPtr createVFDesc(const clsItemDescList* list, int32_t kind)
{
    auto desc = std::make_shared<clsItemDesc>();
    // Without a list there is nothing to be unique in, and the descriptor keeps the name it was
    // made with.
    if (list)
        // A new field is named in the user's language; the names stored
        // in a design stay as they were saved.
        desc->setName(list->getUniqueName(modL10::getLocalizedString(getVFTypeName(kind)), true));
    if (const VariableFieldPtr field = createVariableField(kind))
        desc->setItem(field);
    return desc;
}

bool isNewVFNameValid(const QString& name, const clsItemDescList* list)
{
    try {
        // A missing list refuses the name without a message.
        if (!list)
            return false;
        // Only this copy is trimmed; the caller's text keeps its blanks.
        const QString trimmed = name.trimmed();
        if (trimmed.isEmpty()) {
            modMessages::showEnterVariableFieldNameMessage();
            return false;
        }
        if (list->doesItemDescExist(trimmed)) {
            modMessages::showVariableFieldNameExistsMessage(trimmed);
            return false;
        }
        return true;
    } catch (const std::exception&) {
        // An exception from the checks is reported and counts as a refusal.
        modCLShare::reportError(QStringLiteral("isNewVFNameValid"), rt::errNumber());
        return false;
    }
}

} // namespace modVariableField
