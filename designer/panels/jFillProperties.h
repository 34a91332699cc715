#pragma once
// The fill panel of the object dialogs: a pattern with its colour, or a
// gradient with its direction and two colours. "Transparent" stays an
// explicit pattern choice. It is filled from an object's fill properties
// and writes back only what the user changed.
#include <QWidget>

class QLabel;
class QRadioButton;
class QGroupBox;
class QToolButton;
class clsFillProperties;
class jColorLabel;
class jFillPattern;
class jGradientPattern;

class jFillProperties : public QWidget {
    Q_OBJECT
public:
    explicit jFillProperties(QWidget* parent = nullptr);

    void writeValuesToUI(const clsFillProperties& properties);
    void readValuesFromUI(clsFillProperties& properties) const;
    void savePreferences() const;
    int32_t getSelectedFillStyle() const;

    QRadioButton* optPattern = nullptr;
    QRadioButton* optGradient = nullptr;
    QGroupBox* fraPattern = nullptr;
    QGroupBox* fraGradient = nullptr;
    jFillPattern* jFillPattern1 = nullptr;
    jColorLabel* jFillColor = nullptr;
    jGradientPattern* jGradientPattern1 = nullptr;
    jColorLabel* jStartColor = nullptr;
    jColorLabel* jEndColor = nullptr;
    QToolButton* imgSwap = nullptr;

private:
    void showFillStyleFrame(int32_t style);

    // What the user touched since the panel was filled.
    struct Edited {
        bool style = false, pattern = false, color = false, type = false, start = false, end = false;
    } m_edited;
};
