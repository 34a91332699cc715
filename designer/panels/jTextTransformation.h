#pragma once
// How a text object is laid out: as a text box, as flexible (straight,
// rotatable, stretchable) text or on a circle, with the settings of each
// layout. It writes back only what the user changed: a stored rotation of
// -90 degrees (shown as 90) keeps its sign, and a stored width scaling the
// panel could not show survives OK.
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class clsEventQueue;
class clsText;
class jAngle;
class jAngleBox;
class jTextbox;

class jTextTransformation : public QWidget {
    Q_OBJECT
public:
    explicit jTextTransformation(QWidget* parent = nullptr);
    ~jTextTransformation() override;

    // Only reads the text (its layout records have no const access).
    void writeValuesToUI(clsText& text);
    void readValuesFromUI(clsText& text) const;
    void savePreferences() const;
    void setShowFitToBox(bool show);
    // 0 flexible, 1 circular, 2 text box.
    int32_t getTextStyleFromUI() const;

    QComboBox* cboTextStyle = nullptr;
    QGroupBox* fraTextBox = nullptr;
    QCheckBox* chkWordWrap = nullptr;
    QCheckBox* chkFitToBox = nullptr;
    jAngleBox* jAngleBox1 = nullptr;
    QGroupBox* fraFlexible = nullptr;
    jAngle* jAngle1 = nullptr;
    jTextbox* jTextbox_Spacing1 = nullptr;
    QCheckBox* chkScaleWidth = nullptr;
    jTextbox* jTextbox_WidthScaling = nullptr;
    QGroupBox* fraCircular = nullptr;
    QComboBox* cboDirection = nullptr;
    QCheckBox* chkSymmetric = nullptr;
    jAngle* jAngle2 = nullptr;
    jTextbox* jTextbox_Spacing2 = nullptr;

signals:
    void textStyleChanged(int32_t style);

private:
    void showStyleFrame(int32_t style);
    void enableWidthScaling(bool allowed);

    struct Edited {
        bool style = false, rotation = false, spacing1 = false, stretch = false, direction = false,
             symmetric = false, startAngle = false, spacing2 = false, textDirection = false, wordWrap = false,
             fitToBox = false;
    } m_edited;
    std::shared_ptr<clsEventQueue> m_queue;
};
