#pragma once
// Grid Properties: shows, styles, colours and sizes the design grid of a
// document. It works on its own copy of the settings: Apply hands that copy
// to the caller at once (the active document takes it), Ok checks the size,
// keeps the values as the user's grid preferences for new documents and
// closes; Cancel closes without a result (an earlier Apply stays applied).
#include "document/clsGridSettings.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class jColorLabel;
class jSize;

class frmGridProperties : public QDialog {
    Q_OBJECT
public:
    explicit frmGridProperties(QWidget* owner = nullptr);

    // Null settings: the defaults of a new grid. The size is shown in the
    // display unit.
    void setUIData(const clsGridSettings* settings, int32_t displayUnit);
    // The controls' values; the size rounded to whole mils.
    clsGridSettings getGridSettings() const;
    bool getExitStatus() const { return m_exitStatus; }
    // What Apply does with the dialog's settings; without it Apply does
    // nothing.
    void setApplyHandler(std::function<void(const clsGridSettings&)> apply) { m_apply = std::move(apply); }

    QCheckBox* chkShowGrid = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* imgCboGridStyle = nullptr;
    QLabel* lblGrid = nullptr;
    jColorLabel* jclGridColor = nullptr;
    QLabel* lblGridSize = nullptr;
    jSize* jSize1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

private:
    std::function<void(const clsGridSettings&)> m_apply;
    bool m_exitStatus = false;
};
