#pragma once
// The advanced options of a serial-number field: its number system, the
// two bounds (which box holds the minimum depends on the counting
// direction), how often the next term comes and on what, and whether the
// start moves on after printing. It previews the first ten terms of its
// own copy of the field; the host reads the options into its field.
#include "core/collections/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsVFSerialNumber;
class jVFSpin;

class jSerialNumberOptions : public QWidget {
    Q_OBJECT
public:
    explicit jSerialNumberOptions(QWidget* parent = nullptr);

    // Copies the field (defaults for nullptr) and shows it; without the
    // subsequent-term options the repeat row is hidden.
    void initializeControl(const clsVFSerialNumber* field, bool showSubsequentTermOptions);
    // Writes number system, symbols, bounds, repeat, unit and update flag
    // into the field; a new field when none is given.
    bool getSerialNumberOptions(std::shared_ptr<clsVFSerialNumber>& field) const;
    void setCountDirection(int32_t direction) { m_direction = direction; }
    // True when the minimum is not above the maximum, or when the user
    // chooses to continue anyway.
    bool isDataValid() const;
    QString getErrorMessage(int32_t direction) const;
    const clsVFSerialNumber& internalCopy() const { return *m_field; }
    QList<QWidget*> getControls() const { return findChildren<QWidget*>(); }

    QLabel* lblNumberSystem = nullptr;
    QComboBox* cboNumberSystem = nullptr;
    QLabel* lblMax = nullptr;
    QLineEdit* txtRolloverAfter = nullptr;
    QLabel* lblMin = nullptr;
    QLineEdit* txtRolloverFrom = nullptr;
    QLabel* lblRepeat = nullptr;
    jVFSpin* jSpinText_Repeat = nullptr;
    QComboBox* cboSerializeOn = nullptr;
    QCheckBox* chkUpdateStart = nullptr;
    QPushButton* jHyperLabel_Preview = nullptr;

public slots:
    void cboNumberSystem_Click();
    void cboSerializeOn_Click();
    void jHyperLabel_Preview_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* minimumBox(int32_t direction) const { return direction == 0 ? txtRolloverFrom : txtRolloverAfter; }
    QLineEdit* maximumBox(int32_t direction) const { return direction == 0 ? txtRolloverAfter : txtRolloverFrom; }
    void writeOptions(clsVFSerialNumber& field) const;

    std::shared_ptr<clsVFSerialNumber> m_field;
    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
    int32_t m_direction = 1;
    bool m_showSubsequent = true;
};
