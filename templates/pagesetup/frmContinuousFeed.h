#pragma once
// The three-step "Continuous Feed Wizard": the label's width and height,
// the printer, then one of that printer's papers that holds a whole number
// of labels one above the other. Finish turns the wizard's copy of the
// template into one column of labels on that paper; Cancel leaves the
// caller's template, unit and printer as they were. Choosing a printer here
// changes no other document's printer and no system default.
#include <QDialog>
#include <QSizeF>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class clsTemplateInfo;
class jMeasuringUnit;
class jTextbox;

class frmContinuousFeed : public QDialog {
    Q_OBJECT
public:
    explicit frmContinuousFeed(QWidget* parent = nullptr);
    ~frmContinuousFeed() override;

    void initializeValuesForContinuousFeed(const clsTemplateInfo& templateInfo, int32_t displayUnit,
                                           const QString& printerName);
    // The wizard's template; nullptr after Cancel.
    std::shared_ptr<clsTemplateInfo> getProductInfo() const { return m_productInfo; }
    bool getExitStatus() const { return m_exitStatus; }
    int32_t getMeasuringUnit() const;
    QString getPrinterName() const;
    int32_t getStep() const { return m_step; }


    QStackedWidget* fraWizard = nullptr;
    jTextbox* jtxtLabelWidth = nullptr;
    jTextbox* jtxtLabelHeight = nullptr;
    jMeasuringUnit* jmuUnits = nullptr;
    QComboBox* cboPrinterName = nullptr;
    QWidget* fraPaper = nullptr;
    QComboBox* cboPaperSize = nullptr;
    QLabel* lblLabelsDownValue = nullptr;
    QLabel* lblNoPaperMatch = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();

private:
    void showStep(int32_t step);
    void fillPrinterNames(const QString& wanted);
    void fillPaperSizes();
    void showNoPaperMatch(bool noMatch);
    void refreshLabelsDown();
    QSizeF selectedPaperSize() const;
    void refuseLabelHeight();

    std::shared_ptr<clsTemplateInfo> m_productInfo;
    bool m_exitStatus = false;
    int32_t m_step = 0;
    QList<QSizeF> m_paperSizes;
};

namespace modDialogs {

// Continuous Feed Wizard on the template (a new one when none is given,
// kept also on Cancel): finished, the template takes the product the
// wizard made and the unit and printer its choices; a failure is reported.
bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                              QString& printerName, QWidget* owner);

} // namespace modDialogs
