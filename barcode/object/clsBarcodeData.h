#pragma once
// The barcode's data as its "CompositeField" block holds it: the composite
// text (with variable-field tags between "<<" and ">>") and, kept exactly
// as read, the rest of the block (its variable-field list and options).
// It stands in for the composite field of the text objects until the
// barcode takes that one over; what it writes is what it read.
#include <QString>

class clsBarcodeData {
public:
    QString getCompositeText() const { return m_text; }
    void setCompositeText(const QString& text) { m_text = text; }
    // True when the text holds a variable-field tag.
    bool containsVariableField() const;

    QString getSaveTag() const { return QStringLiteral("CompositeField"); }
    QString writeObject() const;
    // The raw inner text of the element.
    void readObject(const QString& inner);
    void assignObject(const clsBarcodeData& other) { *this = other; }

private:
    QString m_text;
    QString m_rest = QStringLiteral("<VFList>\r\n</VFList>\r\n\r\n");
};
