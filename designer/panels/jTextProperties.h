#pragma once
// The whole editing of a text object on three pages: font, layout options
// and position and size. It edits its own copy of the text.
#include "objects/text/clsText.h"

#include <QWidget>

class QListWidget;
class QStackedWidget;
class jDimensions;
class jFontProperties;
class jTextTransformation;

class jTextProperties : public QWidget {
    Q_OBJECT
public:
    explicit jTextProperties(QWidget* parent = nullptr);

    // The panel's copy becomes the text's; the pages show it in the unit.
    void setTextObject(const clsText& text, int32_t unit);
    // The pages written into the panel's copy.
    clsText& getTextObject();
    void writeValuesToUI(clsText& text, int32_t unit);
    void readValuesFromUI(clsText& text);
    void savePreferences() const;

    QListWidget* List1 = nullptr;
    QStackedWidget* pages = nullptr;
    jFontProperties* jFontProperties1 = nullptr;
    jTextTransformation* jTextTransformation1 = nullptr;
    jDimensions* jDimensions1 = nullptr;

private:
    void enableSize(int32_t style);

    clsText m_text;
    bool m_boundsEdited = false;
};
