#pragma once
// How a text column's values are shown and entered: a case change or a
// text pattern, a number or date/time form for a column entered as such,
// the image capture options of an image-path column and the drop-down list
// of a column entered from a list. Block "TextColumnFormat": its own keys
// first, then the nested "NumericColumnFormat" and "DateTimeColumnFormat"
// blocks, so the first "FormattingEnabled" of the block is its own.
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatNumeric.h"

class clsDBColumnFormatText : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDBColumnFormatText"); }
    QString getSaveTag() const override { return QStringLiteral("TextColumnFormat"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Also switches the nested formats.
    void setFormattingEnabled(bool v);
    bool getFormattingEnabled() const { return m_enabled; }
    // 0 none, 1 capitalise words, 2 upper case, 3 lower case, 4 pattern.
    void setTextFormat(int32_t v) { m_textFormat = v; }
    int32_t getTextFormat() const { return m_textFormat; }
    void setCustomFormatString(const QString& v) { m_custom = v; }
    QString getCustomFormatString() const { return m_custom; }
    void setDeviceName(const QString& v) { m_device = v; }
    QString getDeviceName() const { return m_device; }
    // 0 BMP, 1 JPEG, 2 PNG, 3 TIFF; read back as its decimal text.
    void setImageFileType(int32_t v) { m_imageFileType = v; }
    QString getImageFileType() const { return QString::number(m_imageFileType); }
    void setShowDeviceSelection(bool v) { m_showDevices = v; }
    bool getShowDeviceSelection() const { return m_showDevices; }
    void setShowImageEditor(bool v) { m_showEditor = v; }
    bool getShowImageEditor() const { return m_showEditor; }
    void setAutonameFormat(const QString& v) { m_autoname = v; }
    QString getAutonameFormat() const { return m_autoname; }
    void setDropDownListName(const QString& v) { m_dropDown = v; }
    QString getDropDownListName() const { return m_dropDown; }
    void setNumericFormatting(const clsDBColumnFormatNumeric* v);
    clsDBColumnFormatNumeric* getNumericFormatting() { return &m_numeric; }
    void setDateTimeFormatting(const clsDBColumnFormatDateTime* v);
    clsDBColumnFormatDateTime* getDateTimeFormatting() { return &m_dateTime; }

    bool isSameAs(const clsDBColumnFormatText* other) const;
    // Data entry types: 0 text, 1 number, 2 date/time, 3 list, 4 image path.
    QString getFormattedData(const QString& value, int32_t dataEntryType) const;
    QString getSampleData(int32_t dataEntryType) const;

private:
    QString formatText(const QString& value) const;

    bool m_enabled = false;
    int32_t m_textFormat = 0;
    QString m_custom;
    QString m_device;
    int32_t m_imageFileType = 0;
    bool m_showDevices = true;
    bool m_showEditor = true;
    QString m_autoname;
    QString m_dropDown;
    clsDBColumnFormatNumeric m_numeric;
    clsDBColumnFormatDateTime m_dateTime;
};
