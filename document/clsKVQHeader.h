#pragma once
// The header block of every document text: which program wrote it, in
// which format version, on what kind of screen, with which mask colour, and
// a small picture of the design (the snapshot). A document read from a
// text and written again keeps the text's values; only the snapshot is
// renewed before each write, and the mask colour follows the colours the
// document holds (see clsDocument::readObject).
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/container/modPictureFile.h"

#include <QString>
#include <cstdint>

class clsDocument;

class clsKVQHeader : public infPersistent, public infPersistentView {
public:
    // The platform family written as OS: this system runs on no Windows
    // family, and nothing reads the value back.
    static constexpr const char* kPlatformFamily = "UNKNOWN";

    // Takes the running program's name and version and this screen's depth
    // and mask colour.
    clsKVQHeader();

    QString className() const override { return QStringLiteral("clsKVQHeader"); }
    QString getSaveTag() const override { return QStringLiteral("KVQHeader"); }
    QString writeObject() const override;
    // Each item from its first occurrence anywhere in the text; a missing
    // item gives an empty text, 0 or no snapshot, and a value that does not
    // fit its field leaves the field as it was.
    bool readObject(const QString& buffer) override;
    // The same reading from a view of the text: the snapshot's item is kept
    // as the text holds it (in the text's bytes when the document is read
    // from them, else a copy of its own).
    bool readObjectView(QStringView buffer) override;
    void appendObject(QString& out) const override { out.append(writeObject()); }
    // Copies all fields; the snapshot picture is shared.
    bool assignObject(const infPersistent& other) override;

    QString getProduct() const { return m_product; }
    void setProduct(const QString& v) { m_product = v; }
    QString getVersion() const { return m_version; }
    void setVersion(const QString& v) { m_version = v; }
    QString getEdition() const { return m_edition; }
    void setEdition(const QString& v) { m_edition = v; }
    uint8_t getBitsPerPixel() const { return m_bitsPerPixel; }
    int32_t getMaskColor() const { return m_maskColor; }
    // The mask colour the document's colours use; the document sets it after
    // it has corrected its colours for this screen.
    void setMaskColor(int32_t color) { m_maskColor = color; }
    QString getWindowsPlatform() const { return m_platform; }
    // The snapshot read is decoded when first asked for: opening a
    // document to work on it has no need of its picture.
    modPictureFile::Picture getSnapshot() const;
    void setSnapshot(modPictureFile::Picture picture);
    // A new snapshot of the document's current design; the snapshot is kept
    // when no drawing of designs is registered.
    void updateSnapshot(const clsDocument& document);

private:
    // The SNAPSHOT item as read: "<SNAPSHOT>" inner "</SNAPSHOT>" CR LF.
    QString snapshotItem() const;

    QString m_product;
    QString m_version;
    QString m_edition;
    uint8_t m_bitsPerPixel = 0;
    int32_t m_maskColor = 0;
    QString m_platform;
    mutable modPictureFile::Picture m_snapshot;
    // The inner text of the SNAPSHOT item of the text read, while it is not
    // decoded; written again as it was read.
    mutable modBufferIO::KeptText m_snapshotItem;
};
