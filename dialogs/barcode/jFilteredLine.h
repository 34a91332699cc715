#pragma once
// A one-line text field that admits only the characters of its filter
// type: 1 the digits, 9 the digits, letters, the double quote and
// ! % & ' * + , - . / : ; < = > ? _ . Text set by code is filtered without
// raising changed(); changed() follows the user's edits.
#include <QLineEdit>
#include <cstdint>

class jFilteredLine : public QLineEdit {
    Q_OBJECT
public:
    explicit jFilteredLine(QWidget* parent = nullptr);
    void setFilterType(int32_t type);
    int32_t filterType() const { return m_filterType; }
    void setFilteredText(const QString& text);
    static QString filter(const QString& text, int32_t filterType);

signals:
    void changed();

private:
    void onEdited(const QString& text);
    int32_t m_filterType = 9;
};
