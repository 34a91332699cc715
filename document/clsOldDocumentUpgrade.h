#pragma once
// The document layer's part of upgrading old-release documents: the old
// "HEAD" items and snapshot become the document header, and the field
// names of a composite text are its "<<name>>" tags. Old printer settings
// become the current block through the registered printer settings class.
#include "core/taggedtext/modOldDocumentHooks.h"

class clsOldDocumentUpgrade : public infOldDocumentUpgrade {
public:
    std::optional<QString> headerBlock(const QString& headItems,
                                       const modPictureFile::Picture& snapshot) const override;
    std::optional<QString> printerSettingsBlock(const QString& oldContent) const override;
    QStringList fieldNames(const QString& compositeText) const override;
};
