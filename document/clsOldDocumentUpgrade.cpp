#include "document/clsOldDocumentUpgrade.h"

#include "document/clsKVQHeader.h"

#include <QRegularExpression>

std::optional<QString> clsOldDocumentUpgrade::headerBlock(const QString& headItems,
                                                          const modPictureFile::Picture& snapshot) const
{
    clsKVQHeader header;
    header.readObject(headItems);
    header.setSnapshot(snapshot);
    return header.writeObject();
}

std::optional<QString> clsOldDocumentUpgrade::printerSettingsBlock(const QString&) const { return std::nullopt; }

QStringList clsOldDocumentUpgrade::fieldNames(const QString& compositeText) const
{
    static const QRegularExpression tag(QStringLiteral("<<([^<>]*)>>"));
    QStringList names;
    for (auto it = tag.globalMatch(compositeText); it.hasNext();)
        names << it.next().captured(1);
    return names;
}
