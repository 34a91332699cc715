#pragma once
// "Export Templates": the destination folder and, per product, whether it
// is exported and under which file name.
#include <QDialog>
#include <QStringList>
#include <optional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmExportTemplates : public QDialog {
    Q_OBJECT
public:
    explicit frmExportTemplates(QWidget* parent = nullptr);

    // The folder starts on the workstation's working folder; every product
    // is ticked under its default file name.
    void initializeUI(const QStringList& productNames);
    bool getExitStatus() const { return m_exitStatus; }
    // The ticked products, and their destination paths in the same order.
    QStringList getSelectedTemplates() const { return m_products; }
    QStringList getDestinationFiles() const { return m_paths; }

    QLineEdit* txtDirectoryPath = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QTreeWidget* lsvTemplate = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdBrowse_Click();
    void cmdExport_Click();

protected:
    // Enter (or F2) in the list edits the current file name; it does not
    // export.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateExportButton();
    bool dataValidation();

    bool m_exitStatus = false;
    QStringList m_products;
    QStringList m_paths;
};

namespace modDialogs {

// Export Templates of the named products: the destination files, one per
// product kept, whose names then replace the names given; nothing when
// there are no names, when not accepted or on a (reported) failure.
std::optional<QStringList> showExportTemplatesDialog(QStringList& productNames, QWidget* owner);

} // namespace modDialogs
