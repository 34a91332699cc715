#pragma once
// A list of every product of the label-stock catalogue to pick one from
// ("Copy Data From..." of the label product dialog).
#include <QDialog>
#include <memory>

class clsTemplateDB;
class QListWidget;
class QPushButton;

class frmItemList : public QDialog {
    Q_OBJECT
public:
    explicit frmItemList(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent = nullptr);

    // Lists the products, the first one current, under the caption given.
    void initializeUIForProducts(const QString& caption);
    bool getExitStatus() const { return m_exitStatus; }
    // The current product; empty when the list is empty.
    QString getListItemName() const;

    QListWidget* lstList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    std::shared_ptr<clsTemplateDB> m_catalogue;
    bool m_exitStatus = false;
};

namespace modDialogs {

// "Copy Data From..." over the catalogue's label products: true when one
// was chosen, its name then in productName; a failure is reported.
bool showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName, QWidget* owner);

} // namespace modDialogs
