#pragma once
// The outline panel of the object dialogs: line pattern, width and colour.
// It is filled from an object's draw properties and writes back only what
// the user changed, so a stored inside-solid pattern or a width between
// the shown hundredths of a point survives OK.
#include <QWidget>

class clsDrawProperties;
class jColorLabel;
class jDrawPattern;
class jDrawWidth;

class jDrawProperties : public QWidget {
    Q_OBJECT
public:
    explicit jDrawProperties(QWidget* parent = nullptr);

    void writeValuesToUI(const clsDrawProperties& properties);
    void readValuesFromUI(clsDrawProperties& properties) const;
    // The shown values become the user's drawing defaults.
    void savePreferences() const;

    jDrawPattern* jDrawPattern1 = nullptr;
    jDrawWidth* jDrawWidth1 = nullptr;
    jColorLabel* jDrawColor = nullptr;

private:
    // The width shown is one the box takes (0 to 72 points).
    bool widthAccepted() const;
    bool m_patternEdited = false;
    bool m_widthEdited = false;
    // The width's text as written: a text typed over it and left for
    // another control (which the box tells nobody of) is an edit too.
    QString m_writtenWidthText;
    bool m_colorEdited = false;
};
