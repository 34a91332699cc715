/*
 * Moves one stored record between three forms: a database row, a tagged text element and this
 * object. loadFromRow fills the fields from a query result by column name, while writeObject and
 * readObject use the text form, which carries the key fields and the blob but not the version.
 * After a row is loaded the blob is a byte array, after text is read it is a string, and
 * writeObject accepts both.
 */
#include "shell/preferences/clsAdminPrdBlock.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

void clsAdminPrdBlock::assignObject(const clsAdminPrdBlock* other)
{
    if (!other || other == this)
        return;
    m_blockID = other->m_blockID;
    m_locationID = other->m_locationID;
    m_userID = other->m_userID;
    m_blob = other->m_blob;
    m_version = other->m_version;
}

bool clsAdminPrdBlock::assignObject(const infPersistent& other)
{
    const auto* block = dynamic_cast<const clsAdminPrdBlock*>(&other);
    if (!block)
        return false;
    assignObject(block);
    return true;
}

QString clsAdminPrdBlock::writeObject() const
{
    QString content;
    content += modBufferIO::writeValue(u"BlockID", m_blockID) + QStringLiteral("\r\n");
    content += modBufferIO::writeValue(u"LocationID", m_locationID) + QStringLiteral("\r\n");
    content += modBufferIO::writeValue(u"UserID", m_userID) + QStringLiteral("\r\n");
    // fromLatin1 maps each byte to the character of the same number, so byte 0xE9 becomes U+00E9
    // and no byte is lost or merged, as decoding it as UTF-8 could do.
    const QString blobText = m_blob.typeId() == QMetaType::QByteArray ? QString::fromLatin1(m_blob.toByteArray())
                                                                        : m_blob.toString();
    content += modBufferIO::writeElement(u"Blob", blobText) + QStringLiteral("\r\n");
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsAdminPrdBlock::readObject(const QString& buffer)
{
    // A number no 32-bit value holds reads as 0, as a missing one does.
    m_blockID = rt::roundToInt32(modBufferIO::readValue(buffer, u"BlockID"));
    m_locationID = rt::roundToInt32(modBufferIO::readValue(buffer, u"LocationID"));
    m_userID = rt::roundToInt32(modBufferIO::readValue(buffer, u"UserID"));
    const QVariant blob = modBufferIO::readElement(buffer, u"Blob");
    // A missing element gives an empty string, so an earlier blob does not survive a read;
    // m_version is not touched here.
    m_blob = blob.isValid() ? blob.toString() : QString();
    return true;
}

bool clsAdminPrdBlock::loadFromRow(const ado::QueryResult& result, int row)
{
    try {
        if (row < 0 || row >= result.rows.size())
            return false;
        const QList<QVariant>& values = result.rows.at(row);
        // Columns are matched by name without regard to case, so their order in the query is free.
        // The second bound covers a row with fewer values than fields; an unknown name gives an
        // invalid QVariant.
        const auto column = [&](const char* name) -> QVariant {
            for (int i = 0; i < result.fields.size() && i < values.size(); ++i)
                if (result.fields.at(i).name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return values.at(i);
            return QVariant();
        };
        const auto whole = [](const QVariant& v) -> int64_t { return rt::isBlank(v) ? 0 : v.toLongLong(); };
        // A key or ID that no 32-bit value holds (a damaged company file)
        // reads as 0, as a missing one does: cut to 32 bits it would name
        // another row.
        const auto whole32 = [](const QVariant& v) { return rt::isBlank(v) ? 0 : rt::roundToInt32(v.toDouble()); };
        m_blockID = whole32(column("BlockID"));
        m_locationID = whole32(column("LocationID"));
        m_userID = whole32(column("UserID"));
        const QVariant blob = column("Blob");
        m_blob = rt::isBlank(blob) ? QVariant(QByteArray()) : QVariant(blob.toByteArray());
        m_version = whole(column("Version"));
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAdminPrdBlock.infTable_loadFromRS"), &e);
        return false;
    }
}
