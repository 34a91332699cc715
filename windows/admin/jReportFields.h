#pragma once
// The captions of the company's report fields (at most eight): a list with
// Add, Rename and Delete. Each caption keeps the report field it names
// (its slot, 1 to 8); a new caption takes the place after the last one,
// and a deleted one's place goes: the captions after it move up one. Where
// a place already means something (a logged visit holds a value in its
// column, or a group logs a column of its own as it), moving would put
// those values under another caption: a deletion then leaves its place
// empty and the others where they are, a new caption never takes such a
// place, and the window says so. A set given with empty places between
// its captions is closed up the same way: only where nothing would move. Nothing is written into the set given;
// getReportFields builds a new one.
#include "shell/preferences/clsReportFields.h"

#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class jReportFields : public QWidget {
    Q_OBJECT
public:
    explicit jReportFields(QWidget* parent = nullptr);

    // Clears the changed flag and lists the set's captions.
    void initializeReportFields(const clsReportFields* fields);
    // The places (1 to 8) that already mean something; before or after
    // initializeReportFields.
    void setFieldsInUse(const QList<int32_t>& places);
    bool isSetupChanged() const { return m_changed; }
    void clearSetupChangedFlag() { m_changed = false; }
    ReportFieldsPtr getReportFields() const;

    QFrame* fraTopButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* lstCaptions = nullptr;
    // Shown while some place means something: deleting leaves it empty.
    QLabel* lblPlacesKept = nullptr;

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
    // Closes up the empty places between the given set's captions where no
    // logged value would move; until the list is changed.
    void settlePlaces();
    // The place a new caption takes; 0 when none is left.
    int32_t nextFreeSlot() const;

    bool m_changed = false;
    QList<int32_t> m_inUse;
};
