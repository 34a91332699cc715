#pragma once
// A picture value: the complete bytes of an image file held as a byte
// array in a QVariant, as pictures travel between picture objects, files,
// database columns and the print-time answer. Blank when Empty, Null, an
// empty text or an empty array. Stored as the block "FieldValue" with the
// value's text in "Value".
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsStdPicture.h"

#include <QVariant>

class clsDrawContext;

class clsFieldValue : public infPersistent {
public:
    // Quality the JPEG encoder is given; files keep the stored quality
    // value of the format, which the encoder's scale does not share.
    static constexpr int kJpegQuality = 90;

    QString className() const override { return QStringLiteral("clsFieldValue"); }
    QString getSaveTag() const override { return QStringLiteral("FieldValue"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // Another value's copy; any other class empties the value.
    bool assignObject(const infPersistent& other) override;

    void setValue(const QVariant& value) { m_value = value; }
    QVariant getValue() const { return m_value; }
    bool isBlank() const;

    // The picture as a bitmap file; an invalid picture gives "".
    void loadFromPicture(const PicturePtr& picture);
    // The picture as a JPEG file.
    void loadFromPictureAndCompress(const PicturePtr& picture);
    // A bitmap file value becomes a JPEG file; any other value stays.
    void compressPictureData();
    // The file's bytes (a web address is fetched); a missing file gives an
    // empty array.
    void loadFromFile(const QString& path);
    // A path from a record or a print-time answer: read only inside the
    // picture folders (modPicturePaths).
    void loadFromPicPath(const QString& path, const clsDrawContext* context = nullptr);
    void saveToFile(const QString& path) const;
    // The decoded picture; nullptr for a blank value or bytes no reader
    // takes. Reports nothing.
    PicturePtr generatePicture() const;
    // The picture to draw at cover device pixels or smaller: a JPEG is
    // decoded at the smallest of its decoder's reductions that still has
    // cover's pixels each way (so the drawing loses nothing), any other
    // picture whole. An empty cover decodes it whole.
    PicturePtr generatePicture(QSize cover) const;
    // The value's bytes: a byte array as it is, a text in UTF-8.
    QByteArray bytes() const;

private:
    QVariant m_value = QString();
};
