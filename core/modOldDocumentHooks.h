#pragma once
// What the upgrade of old-release documents needs of the layers above core:
// the document header, the printer settings and the composite text field.
// Those layers register their functions at start-up; until then the upgrade
// carries the affected blocks along unconverted and adds no fields.
#include "core/modPictureFile.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace modOldDocumentHooks {

inline constexpr char16_t kHeaderSaveTag[] = u"KVQHeader";
inline constexpr char16_t kPrinterSettingsSaveTag[] = u"Printer";

struct Hooks {
    // A header that read the old "HEAD" items and took the snapshot as its
    // thumbnail: returns the header's block.
    std::function<QString(const QString& headItems, const modPictureFile::Picture& snapshot)> headerBlock;
    // Printer settings that read an old block: returns their current block.
    std::function<QString(const QString& oldContent)> printerSettingsBlock;
    // The name inside every "<<name>>" tag of a composite text, in order.
    std::function<QStringList(const QString& compositeText)> fieldNames;
};

void setHooks(Hooks hooks);
const Hooks& hooks();
void resetHooks();

// A composite text field as the old-release readers fill it.
class infOldCompositeField {
public:
    virtual ~infOldCompositeField() = default;
    virtual void setCompositeText(const QString& text) = 0;
    virtual QString getCompositeText() const = 0;
    // Adds a database variable field for the column; false (nothing added)
    // when a field of that name is already in the field's list.
    virtual bool addDatabaseField(const QString& fieldName) = 0;
};

} // namespace modOldDocumentHooks
