#pragma once
// What the upgrade of old-release documents needs of the layers above core:
// the document header, the printer settings and the composite text field,
// asked through the infOldDocumentUpgrade service the composition root
// installs.
#include "core/container/modPictureFile.h"

#include <QString>
#include <QStringList>
#include <optional>

class infOldDocumentUpgrade {
public:
    static constexpr const char* serviceName = "infOldDocumentUpgrade";
    virtual ~infOldDocumentUpgrade() = default;
    // A header that read the old "HEAD" items and took the snapshot as its
    // thumbnail: the header's block; none keeps the old block as it is.
    virtual std::optional<QString> headerBlock(const QString& headItems,
                                               const modPictureFile::Picture& snapshot) const = 0;
    // Printer settings that read an old block: their current block; none
    // keeps the old block as it is.
    virtual std::optional<QString> printerSettingsBlock(const QString& oldContent) const = 0;
    // The name inside every "<<name>>" tag of a composite text, in order.
    virtual QStringList fieldNames(const QString& compositeText) const = 0;
};

namespace modOldDocumentHooks {

inline constexpr char16_t kHeaderSaveTag[] = u"KVQHeader";
inline constexpr char16_t kPrinterSettingsSaveTag[] = u"Printer";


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
