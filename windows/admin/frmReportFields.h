#pragma once
// "Report Fields": the company's report field captions in the caption list.
// Ok keeps the changes (the exit status says whether there were any); Close
// and the title bar's close box drop them.
#include "shell/preferences/clsReportFields.h"

#include <QDialog>

class QFrame;
class QPushButton;
class jReportFields;

class frmReportFields : public QDialog {
    Q_OBJECT
public:
    explicit frmReportFields(QWidget* parent = nullptr);

    // Lists the captions; the record given is never changed.
    void initializeReportFields(const clsReportFields* fields);
    // The places that already mean something (see jReportFields).
    void setFieldsInUse(const QList<int32_t>& places);
    bool getExitStatus() const;
    ReportFieldsPtr getReportFields() const;

    jReportFields* jReportFields1 = nullptr;
    QFrame* fraBottomButtons = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

    // Close, Esc and the close box: the edits are dropped.
    void reject() override;
};
