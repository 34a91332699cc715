#pragma once
// Company Setup: the company's cardholder groups and locations, chosen from
// a category list. Groups and locations are stored in the company file at
// once, as they are added; Close ends the dialog.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

class frmCompanySetup : public QDialog {
    Q_OBJECT
public:
    explicit frmCompanySetup(QWidget* parent = nullptr);

    QListWidget* lsvCategories = nullptr;
    QStackedWidget* stkCategories = nullptr;
    QListWidget* lstGroups = nullptr;
    QPushButton* cmdAddGroup = nullptr;
    QPushButton* cmdEditGroup = nullptr;
    QListWidget* lstLocations = nullptr;
    QLineEdit* txtLocationName = nullptr;
    QPushButton* cmdAddLocation = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdAddGroup_Click();
    void cmdEditGroup_Click();
    void cmdAddLocation_Click();

private:
    void refreshLists();
};
