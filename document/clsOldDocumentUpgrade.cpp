/*
 * Converts parts of old documents by reading the old text into a current object and returning what
 * that object writes. Field names are instead picked out of composite text with a pattern.
 */
#include "document/clsOldDocumentUpgrade.h"

#include "core/taggedtext/modClasses.h"
#include "document/modDocumentHooks.h"

#include "document/clsKVQHeader.h"

#include <QRegularExpression>

std::optional<QString> clsOldDocumentUpgrade::headerBlock(const QString& headItems,
                                                          const modPictureFile::Picture& snapshot) const
{
    clsKVQHeader header;
    header.readObject(headItems);
    // Set after the read, so the snapshot passed in is the one in place when the header is
    // written.
    header.setSnapshot(snapshot);
    return header.writeObject();
}

std::optional<QString> clsOldDocumentUpgrade::printerSettingsBlock(const QString& oldContent) const
{
    // The print layer's registered settings class reads the old section and
    // writes it as the current "Printer" block; without it the old block stays.
    const QString tag = QStringView(modDocumentHooks::kPrinterSettingsTag).toString();
    if (!modClasses::isClassKnown(modDocumentHooks::memberClassName(tag)))
        return std::nullopt;
    const PersistentPtr settings = modDocumentHooks::makeMember(tag);
    if (!settings || !settings->readObject(oldContent))
        return std::nullopt;
    return settings->writeObject();
}

QStringList clsOldDocumentUpgrade::fieldNames(const QString& compositeText) const
{
    // Names cannot contain angle brackets. "<<A>> <<B>>" gives A and B, "<<>>" gives an empty
    // name, and repeated names are kept in text order.
    static const QRegularExpression tag(QStringLiteral("<<([^<>]*)>>"));
    QStringList names;
    for (auto it = tag.globalMatch(compositeText); it.hasNext();)
        names << it.next().captured(1);
    return names;
}
