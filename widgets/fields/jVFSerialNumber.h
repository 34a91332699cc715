#pragma once
// The serial-number field editor: start, step and direction, prefix and
// suffix, padding and length, a preview of the first ten values and the
// advanced options dialog. It edits its own working field, which the host
// receives from getVFSerialNumber.
#include "core/collections/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsVFSerialNumber;
class jVFSpin;

class jVFSerialNumber : public QWidget {
    Q_OBJECT
public:
    explicit jVFSerialNumber(QWidget* parent = nullptr);

    // The field dialog passes (true, false), the equipment tags (false, true).
    void initializeControl(bool showSubsequentTermOptions, bool showPrefixSuffix);
    // The working field becomes a copy of the field; nullptr changes nothing.
    void setVFSerialNumber(const clsVFSerialNumber* field);
    // The working field itself, with the controls read into it.
    std::shared_ptr<clsVFSerialNumber> getVFSerialNumber();
    // True when the start lies within the bounds, or the user continues.
    bool dataAccepted();
    QString getErrorMessage() const;
    QList<QWidget*> getControls() const { return findChildren<QWidget*>(); }

    void writeStartToUI(const QString& text);
    QString readStartFromUI() const;
    void writeStepToUI(const QString& text);
    QString readStepFromUI() const;

    QLabel* lblStart = nullptr;
    QLineEdit* txtStart = nullptr;
    QLabel* lblStep = nullptr;
    QComboBox* cboDirection = nullptr;
    QLineEdit* txtStep = nullptr;
    QLabel* lblPrefix = nullptr;
    QLineEdit* txtPrefix = nullptr;
    QLabel* lblSuffix = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QLabel* lblFixedLength = nullptr;
    QComboBox* cboPadding = nullptr;
    jVFSpin* jSpinText_Digits = nullptr;
    QPushButton* cmdAdvancedOptions = nullptr;
    QPushButton* jHyperLabel_Preview = nullptr;

public slots:
    void cmdAdvancedOptions_Click();
    void jHyperLabel_Preview_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeVFSerialNumberToUI(const clsVFSerialNumber& field);
    void readVFSerialNumberFromUI(clsVFSerialNumber& field) const;
    void filterStart();
    void txtStep_Change();

    std::shared_ptr<clsVFSerialNumber> m_field;
    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
    bool m_showSubsequent = false;
    bool m_showPrefixSuffix = false;
};
