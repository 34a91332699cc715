#pragma once
// "Select A Template": the template chooser in a dialog. OK stores the
// chosen category, product and measuring unit in the user's template
// options, so that the chooser opens on them next time.
#include <QDialog>
#include <memory>

class clsDocumentSettings;
class clsPageSettings;
class clsTemplateDB;
class clsTemplateInfo;
class jSelectTemplate;
class QPushButton;

class frmSelectTemplate : public QDialog {
    Q_OBJECT
public:
    frmSelectTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& group, QWidget* parent = nullptr);

    // A fresh record of the chosen product; nullptr without one.
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const;
    // The chooser's unit: the stored one, or the one the user left the
    // label product dialog in.
    int32_t getMeasuringUnit() const;
    bool getExitStatus() const { return m_exitStatus; }

    jSelectTemplate* jSelectTemplate1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();

private:
    bool m_exitStatus = false;
};

namespace modDialogs {

// Select A Template of the group: accepted, the page settings take the
// chosen product and the document settings the unit chosen with it; a
// failure is reported. The printer name, when given, is the one the
// continuous-feed wizard opens on; accepted, it becomes the printer chosen
// with the product, or stays as it was when none was.
bool showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              clsPageSettings& pageSettings, clsDocumentSettings& documentSettings, QWidget* owner,
                              QString* printerName = nullptr);

} // namespace modDialogs
