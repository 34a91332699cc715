#pragma once
// How one column of a data session's record view is shown and entered:
// caption, fonts and colours, entry type, length limit, default value,
// visibility, required and read-only flags, scanner field, grid width,
// place on the record form, display format and auto-update rule. Block
// "ColumnAttributes".
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "core/container/modPictureFile.h"
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

#include <memory>

// The column's place on its record form, in twips, stored as a
// "BoundingBox" block inside "ColumnBounds" as the design objects store
// their boxes.
struct clsColumnBounds {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    void setBounds(int32_t left, int32_t top, int32_t w, int32_t h)
    {
        x = left;
        y = top;
        width = w;
        height = h;
    }
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    bool isSameAs(const clsColumnBounds& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }

    QString writeObject() const;
    // Reads each item present, rounded half to even; items missing or out
    // of range keep their value.
    void readObject(const QString& buffer);
};

class infZDORecordset;

class clsZDOColumnAttributes : public infPersistent {
public:
    enum DataEntryType : int32_t { EntryText = 0, EntryNumeric = 1, EntryDateTime = 2, EntryImagePath = 3,
                                   EntryImageData = 4, EntryDropDownList = 5 };

    clsZDOColumnAttributes();
    clsZDOColumnAttributes(const clsZDOColumnAttributes& other);
    clsZDOColumnAttributes& operator=(const clsZDOColumnAttributes& other);

    QString className() const override { return QStringLiteral("clsZDOColumnAttributes"); }
    QString getSaveTag() const override { return QStringLiteral("ColumnAttributes"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Name, data type (decimal text; a text that is no number keeps the
    // type) and auto-number flag. The display format is made afresh for the
    // type, and a new type also takes its default entry type.
    void setColumnInfo(const QString& name, const QString& type, bool isAutoNumber);
    QString getColumnName() const { return m_name; }
    // Renames the column and keeps every other setting.
    void setColumnName(const QString& name) { m_name = name; }
    int32_t getColumnType() const { return m_type; }
    bool getIsAutoNumber() const { return m_autoNumber; }
    static int32_t getDefaultDataEntryTypeForDataType(int32_t type);

    void setScannerField(int32_t v) { m_scannerField = v; }
    int32_t getScannerField() const { return m_scannerField; }
    void setCaption(const QString& v) { m_caption = v; }
    QString getCaption() const { return m_caption; }
    // The caption, or the column name when the caption is blank.
    QString getDisplayCaption() const;
    void setCaptionFontStyle(int32_t v) { m_captionFontStyle = v; }
    int32_t getCaptionFontStyle() const { return m_captionFontStyle; }
    void setCaptionForeColor(int32_t v) { m_captionFore = v; }
    int32_t getCaptionForeColor() const { return m_captionFore; }
    void setCaptionBackColor(int32_t v) { m_captionBack = v; }
    int32_t getCaptionBackColor() const { return m_captionBack; }
    void setDataFontStyle(int32_t v) { m_dataFontStyle = v; }
    int32_t getDataFontStyle() const { return m_dataFontStyle; }
    void setDataForeColor(int32_t v) { m_dataFore = v; }
    int32_t getDataForeColor() const { return m_dataFore; }
    void setDataBackColor(int32_t v) { m_dataBack = v; }
    int32_t getDataBackColor() const { return m_dataBack; }
    void setDataEntryType(int32_t v) { m_entryType = v; }
    int32_t getDataEntryType() const { return m_entryType; }
    void setMaxInputLength(int32_t v) { m_maxLength = v; }
    int32_t getMaxInputLength() const { return m_maxLength; }
    void setIsVisible(bool v) { m_visible = v; }
    bool getIsVisible() const { return m_visible; }
    void setIsRequired(bool v) { m_required = v; }
    bool getIsRequired() const { return m_required; }
    void setIsReadOnly(bool v) { m_readOnly = v; }
    bool getIsReadOnly() const { return m_readOnly; }
    void setDefaultValue(const QString& v) { m_default = v; }
    QString getDefaultValue() const { return m_default; }
    void setSaveFormattedData(bool v) { m_saveFormatted = v; }
    bool getSaveFormattedData() const { return m_saveFormatted; }
    // Twips: -1 (size to the caption) or 300 and up; anything else is 300.
    void setFlexGridColumnWidth(int32_t v) { m_gridWidth = v == -1 || v >= 300 ? v : 300; }
    int32_t getFlexGridColumnWidth() const { return m_gridWidth; }

    clsZDOAutoFieldUpdate& getAutoFieldUpdate() { return m_rule; }
    const clsZDOAutoFieldUpdate& getAutoFieldUpdate() const { return m_rule; }
    void setAutoFieldUpdate(const clsZDOAutoFieldUpdate* rule) { m_rule = rule ? *rule : clsZDOAutoFieldUpdate(); }
    clsColumnBounds& getColumnBounds() { return m_bounds; }
    const clsColumnBounds& getColumnBounds() const { return m_bounds; }
    // The display format of the column's type (text, numeric, date/time or
    // binary); none for other types.
    infPersistent* getColumnFormatObject() const { return m_format.get(); }
    // Copies the given format's settings into the held one; nothing when
    // none is held or the given one is of another kind.
    void setColumnFormatObject(const infPersistent* format);
    // The text, date/time or numeric format is switched on.
    bool isFormattingEnabled() const;
    // The picture an image column shows for a record without one; none for
    // other columns.
    modPictureFile::Picture getDefaultImage() const;

    // A value of the column as the record windows show and print it: the
    // text unchanged without a format (or with formatting off), formatted
    // by the text format for the entry type, or by the numeric or date/time
    // format; empty for an image column. A value the format cannot read
    // gives an empty text.
    QString getFormattedData(const QString& value) const;
    // An image column's picture processed by its image attributes when its
    // format says to edit captured images automatically; otherwise the
    // picture itself.
    modPictureFile::Picture getFormattedImage(const modPictureFile::Picture& picture) const;
    // The attributes still describe the recordset's column: true when the
    // recordset has no column list, false when the column is gone or its
    // type or auto-number flag differs.
    bool synchronize(infZDORecordset* recordset) const;

    // Every stored value equal, texts with regard to case.
    bool isSameAs(const clsZDOColumnAttributes* other) const { return other && writeObject() == other->writeObject(); }
    void setColumnDimensions(int32_t left, int32_t top, int32_t width, int32_t height)
    {
        m_bounds.setBounds(left, top, width, height);
    }
    // The name follows a renamed table (its table part) or column.
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);

private:
    void createColumnFormatObject();

    QString m_name;
    int32_t m_type = 0;
    bool m_autoNumber = false;
    int32_t m_scannerField = -1;
    QString m_caption;
    int32_t m_captionFontStyle = 0;
    int32_t m_captionFore = 0;
    int32_t m_captionBack = -1;
    int32_t m_dataFontStyle = 0;
    int32_t m_dataFore = 0;
    int32_t m_dataBack = 16777215;
    int32_t m_entryType = 0;
    int32_t m_maxLength = 0;
    bool m_visible = true;
    bool m_required = false;
    bool m_readOnly = false;
    QString m_default;
    bool m_saveFormatted = false;
    int32_t m_gridWidth = -1;
    clsZDOAutoFieldUpdate m_rule;
    clsColumnBounds m_bounds;
    std::unique_ptr<infPersistent> m_format;
};
