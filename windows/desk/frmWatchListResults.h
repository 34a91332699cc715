#pragma once
// "On Watch List": the warning that a person about to be added matches
// entries of the company's watch list. It shows the matching entries one at
// a time (with a navigator when there are several), read-only, and the
// operator decides: Allow lets the addition go on; Deny, or closing the
// window, stops it.
#include <QDialog>
#include <QStringList>
#include <QVariantList>

class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class jDBNavigator;

class frmWatchListResults : public QDialog {
    Q_OBJECT
public:
    explicit frmWatchListResults(QWidget* parent = nullptr);

    // The matching entries: the watch list's column names and rows.
    void initializeDialog(const QStringList& columns, const QList<QVariantList>& rows);
    bool getIsPersonAllowed() const { return m_allowed; }
    // The entry shown (0-based).
    int currentRecord() const { return m_current; }

    QFrame* fraWarning = nullptr;
    QLabel* lblWarningTitle = nullptr;
    QLabel* lblWarning = nullptr;
    QFrame* fraNavigator = nullptr;
    jDBNavigator* jDBNavigator1 = nullptr;
    QWidget* jRecordData1 = nullptr;
    QPushButton* cmdAllowPerson = nullptr;
    QPushButton* cmdDeny = nullptr;

private:
    void showRecord(int index);

    QFormLayout* m_fields = nullptr;
    QList<QLineEdit*> m_values;
    QList<QVariantList> m_rows;
    int m_current = 0;
    bool m_allowed = false;
};

namespace modWatchListCheck {

// Before a person is added: true when the addition may go on. The company's
// watch list off, or no match: true without asking. A match shows the
// warning and the operator's answer decides. A check that cannot be made
// says why and refuses (the person is not let pass unseen).
bool mayAddPerson(QWidget* parent, const QString& firstName, const QString& lastName);

} // namespace modWatchListCheck
