/*
 * Checks a person's name against the company's watch list and, on a match, has the operator allow
 * or deny the addition. mayAddPerson runs the check and passes the matching columns and rows on to
 * the results dialog. The dialog builds one read-only field per column and refills those fields as
 * the navigator moves between rows. The answer is kept in m_allowed, which starts as false, so
 * closing the window without a choice counts as Deny.
 */
#include "windows/desk/frmWatchListResults.h"

#include "windows/launcher/modWindowDialogs.h"

#include "records/editor/jDBNavigator.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/store/modVisitorStores.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent given here owns the line; the caller still has to put it into a layout.
QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmWatchListResults::frmWatchListResults(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWatchListResults"));
    setWindowTitle(QStringLiteral("On Watch List"));
    // 8880 by 5970 twips at the least.
    setMinimumSize(592, 398);
    auto* layout = new QVBoxLayout(this);

    fraWarning = new QFrame(this);
    fraWarning->setObjectName(QStringLiteral("fraWarning"));
    auto* warning = new QVBoxLayout(fraWarning);
    lblWarningTitle = new QLabel(QStringLiteral("Person appears to be on the watch list"), fraWarning);
    lblWarningTitle->setObjectName(QStringLiteral("lblWarningTitle"));
    QFont bold = lblWarningTitle->font();
    bold.setBold(true);
    lblWarningTitle->setFont(bold);
    lblWarning = new QLabel(QStringLiteral("This person matches the following entry(s) on the watch list. Please verify "
                                           "the record(s) and click on 'Allow' or 'Deny'."),
                            fraWarning);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    warning->addWidget(lblWarningTitle);
    warning->addWidget(lblWarning);
    layout->addWidget(fraWarning);
    layout->addWidget(separator(this, "fraSeparator1"));

    fraNavigator = new QFrame(this);
    fraNavigator->setObjectName(QStringLiteral("fraNavigator"));
    auto* navigator = new QVBoxLayout(fraNavigator);
    navigator->setContentsMargins(0, 0, 0, 0);
    jDBNavigator1 = new jDBNavigator(fraNavigator);
    jDBNavigator1->setObjectName(QStringLiteral("jDBNavigator1"));
    navigator->addWidget(jDBNavigator1, 0, Qt::AlignLeft);
    navigator->addWidget(separator(fraNavigator, "fraSeparator2"));
    layout->addWidget(fraNavigator);
    // The navigator counts from 1 and m_rows from 0: item 2 shows row 1.
    connect(jDBNavigator1, &jDBNavigator::currentItemChanged, this, [this](int32_t item, int32_t) { showRecord(item - 1); });

    jRecordData1 = new QWidget(this);
    jRecordData1->setObjectName(QStringLiteral("jRecordData1"));
    // Left empty here, since the columns are known only when initializeDialog is called.
    m_fields = new QFormLayout(jRecordData1);
    layout->addWidget(jRecordData1, 1);
    layout->addWidget(separator(this, "fraSeparator3"));

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("fraActionButtons"));
    buttons->addStretch(1);
    cmdAllowPerson = new QPushButton(QStringLiteral("&Allow"), this);
    cmdAllowPerson->setObjectName(QStringLiteral("cmdAllowPerson"));
    cmdDeny = new QPushButton(QStringLiteral("&Deny"), this);
    cmdDeny->setObjectName(QStringLiteral("cmdDeny"));
    cmdDeny->setDefault(true);
    // Letting a listed person in takes a deliberate choice (a click, Space
    // or Alt+A): Enter answers Deny wherever the focus is, and the dialog
    // opens with the focus on Deny.
    cmdAllowPerson->setAutoDefault(false);
    buttons->addWidget(cmdAllowPerson);
    buttons->addWidget(cmdDeny);
    layout->addLayout(buttons);
    cmdDeny->setFocus();
    // The answer is stored before accept() ends the dialog, so a caller reading it after exec()
    // gets the final value.
    connect(cmdAllowPerson, &QPushButton::clicked, this, [this] {
        m_allowed = true;
        accept();
    });
    connect(cmdDeny, &QPushButton::clicked, this, [this] {
        m_allowed = false;
        reject();
    });
    // Stays hidden unless initializeDialog finds at least two rows.
    fraNavigator->hide();
    modL10::localizeForm(this);
}

// Call it once per dialog: it appends a field for each column and removes none from an earlier
// call.
void frmWatchListResults::initializeDialog(const QStringList& columns, const QList<QVariantList>& rows)
{
    // Kept before the navigator is set up, so a change signalled from there already finds the
    // rows.
    m_rows = rows;
    for (const QString& column : columns) {
        auto* value = new QLineEdit(jRecordData1);
        value->setObjectName(QStringLiteral("txt") + column);
        value->setReadOnly(true);
        // The watch list's own column names: data, not texts to translate.
        auto* label = new QLabel(column + QLatin1Char(':'), jRecordData1);
        label->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        m_fields->addRow(label, value);
        m_values.append(value);
    }
    // One match needs no navigator. With three, it gets the count 3 and starts at item 1, which is
    // row 0.
    const bool several = rows.size() >= 2;
    fraNavigator->setVisible(several);
    if (several)
        jDBNavigator1->setValues(static_cast<int32_t>(rows.size()), 1);
    // Fills the fields directly, since with a single match the navigator is never set. With no
    // rows this returns at once and the fields stay blank.
    showRecord(0);
}

// An index outside the rows is ignored, leaving the shown entry and m_current as they were.
void frmWatchListResults::showRecord(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_current = index;
    const QVariantList& row = m_rows[index];
    // QList's value() gives an empty QVariant past the end, so a row shorter than the columns
    // blanks the remaining fields instead of keeping the previous entry's text.
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(row.value(i).toString());
}

namespace modWatchListCheck {

// Returns true without a dialog only when the list is off or the name is not on it. A failed check
// returns false, so the caller must not add the person.
bool mayAddPerson(QWidget* parent, const QString& firstName, const QString& lastName)
{
    const auto settings = modVisitorStores::watchListSettings();
    if (!settings || !settings->getEnableWatchList())
        return true;
    QStringList columns;
    QList<QVariantList> rows;
    // Set by the check to explain a failure; it is used only in the CheckFailed case.
    QString why;
    switch (settings->findPersonOnWatchList(firstName, lastName, &columns, &rows, &why)) {
    case clsWatchListSettings::Match::NotListed:
        return true;
    case clsWatchListSettings::Match::CheckFailed:
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("The watch list could not be checked: {%s}"), {why}));
        return false;
    // The only case that leaves the switch without returning, and so the only one that reaches the
    // dialog.
    case clsWatchListSettings::Match::Listed:
        break;
    }
    return modDialogs::showWatchListResultsDialog(columns, rows, parent);
}

} // namespace modWatchListCheck
