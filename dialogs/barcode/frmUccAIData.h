#pragma once
// "UCC/EAN 128 Data": one element of UCC/EAN-128 data (the AI in round
// brackets and its data) entered under the rules of its AI: length and
// character set shown and enforced, the decimal-position or calculated
// lot-number digit, and the computed data check digit.
#include "barcode/identifiers/clsUccAISpec.h"
#include "core/collections/clsEventQueue.h"

#include <QDialog>

class jFilteredLine;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmUccAIData : public QDialog {
    Q_OBJECT
public:
    explicit frmUccAIData(QWidget* parent = nullptr);

    bool getExitStatus() const { return m_exitStatus; }
    // Stores the element and takes it apart into the controls.
    void setBarcodeData(const QString& data);
    QString getBarcodeData() const { return m_data; }
    // Code set 3 (C) admits digits only.
    void setCodeSet(int32_t codeSet);
    int32_t getCodeSet() const { return m_codeSet; }
    UccAISpecPtr getAISpec() const { return m_spec; }
    void updateAISpecForAI(const QString& ai);

    QGroupBox* fraFixedData;
    QLabel* lblApplicationIdentifier;
    QPushButton* cmdAIBrowse;
    QLabel* lblDescription;
    QLineEdit* txtLotOrDecimal;
    QLabel* lblLotCaption;
    QLabel* lblLotExplanation;
    jFilteredLine* jftUcc128;
    QLabel* lblDataFormat;
    QLabel* lblTagDataCheckChar;
    QLineEdit* txtDataCheckChar;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

public slots:
    void cmdAIBrowse_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void jftUcc128_Change();
    void txtLotOrDecimal_Validate();

private:
    void refreshControls();
    void setLotOrDecimalText(const QString& text);
    void updateCheckCharacter();
    void updateLotNumber();
    int32_t dataMaximum() const;

    bool m_exitStatus = false;
    std::shared_ptr<clsEventQueue> m_events = std::make_shared<clsEventQueue>();
    QString m_data;
    int32_t m_codeSet = 0;
    UccAISpecPtr m_spec;
};
