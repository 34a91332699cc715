#pragma once
// Asks for the gap to leave between the selected objects when they are
// spaced side by side or one above the other. It opens on 100 mils in the
// document's display unit every time; Ok gives the entered gap in mils.
#include <QDialog>
#include <cstdint>

class QPushButton;
class jSize;

class frmSpacing : public QDialog {
    Q_OBJECT
public:
    explicit frmSpacing(QWidget* owner = nullptr);

    // Direction 0 horizontal, any other vertical; the unit is the
    // document's display unit.
    void initializeUI(int32_t direction, int32_t displayUnit);
    double getSpacing() const { return m_spacing; }
    bool getExitStatus() const { return m_exitStatus; }

    jSize* jSize1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    double m_spacing = 100;
    bool m_exitStatus = false;
};
