#pragma once
// The captions of the company's report fields (at most eight): a list with
// Add, Rename and Delete. Each caption keeps the report field it names
// (its slot, 1 to 8): deleting one empties its slot and leaves the others
// where they are, so logged values and the cardholder groups' mappings stay
// under their captions; a new caption takes the first empty slot. Nothing is
// written into the set given; getReportFields builds a new one.
#include "shell/preferences/clsReportFields.h"

#include <QWidget>

class QFrame;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class jReportFields : public QWidget {
    Q_OBJECT
public:
    explicit jReportFields(QWidget* parent = nullptr);

    // Clears the changed flag and lists the set's captions.
    void initializeReportFields(const clsReportFields* fields);
    bool isSetupChanged() const { return m_changed; }
    void clearSetupChangedFlag() { m_changed = false; }
    ReportFieldsPtr getReportFields() const;

    QFrame* fraTopButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* lstCaptions = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdRename_Click();
    // A double click renames, as Rename does.
    void lstCaptions_DblClick() { cmdRename_Click(); }
    void cmdDelete_Click();

private:
    void fillCaptionList(const clsReportFields* fields);
    void updateCaptionButtons();
    bool isCaptionListed(const QString& caption) const;
    QString askCaption(const QString& prompt, const QString& proposed) const;

    bool m_changed = false;
};
