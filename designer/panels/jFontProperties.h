#pragma once
// The font page of a text object: font name, size, colour, bold, italic,
// underline and the back colour ("Bac&k Color" unchecked means no
// background). It writes back only the attributes the user changed, so
// formatting that varies inside the text survives OK.
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class clsEventQueue;
class clsText;
class jColorLabel;
class jFontName;
class jFontSize;

class jFontProperties : public QWidget {
    Q_OBJECT
public:
    explicit jFontProperties(QWidget* parent = nullptr);
    ~jFontProperties() override;

    void writeValuesToUI(const clsText& text);
    void readValuesFromUI(clsText& text) const;
    void savePreferences() const;

    jFontName* jFontName1 = nullptr;
    jFontSize* jFontSize1 = nullptr;
    jColorLabel* jColorLabel_FontColor = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkBackColor = nullptr;
    jColorLabel* jColorLabel_BackColor = nullptr;
    QLabel* lblfontPreview = nullptr;

private:
    void updatePreview();

    struct Edited {
        bool name = false, size = false, color = false, bold = false, italic = false, underline = false,
             back = false;
    } m_edited;
    std::shared_ptr<clsEventQueue> m_queue;
};
