#include "dialogs/find/frmZDOFindCriteria.h"

#include "data/filter/clsZDOFind.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDORecordset.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/lists/modListControls.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

frmZDOFindCriteria::frmZDOFindCriteria(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOFindCriteria"));
    setWindowTitle(QStringLiteral("Specify Criteria"));
    setModal(true);

    lblLookIn = named(new QLabel(QStringLiteral("&Look In :"), this), "lblLookIn");
    cboLookIn = named(new QComboBox(this), "cboLookIn");
    // Column names are shown as they are, never translated.
    cboLookIn->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblLookIn->setBuddy(cboLookIn);
    lblMatchCriteria = named(new QLabel(QStringLiteral("&Match :"), this), "lblMatchCriteria");
    cboMatchCriteria = named(new QComboBox(this), "cboMatchCriteria");
    lblMatchCriteria->setBuddy(cboMatchCriteria);
    chkMatchCase = named(new QCheckBox(QStringLiteral("Match &Case"), this), "chkMatchCase");
    clsDialogButtons dialogButtons(this, clsDialogButtons::Arrangement::Column);
    dialogButtons.windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp);

    auto* grid = new QGridLayout;
    grid->addWidget(lblLookIn, 0, 0);
    grid->addWidget(cboLookIn, 0, 1);
    grid->addWidget(lblMatchCriteria, 1, 0);
    grid->addWidget(cboMatchCriteria, 1, 1);
    grid->addWidget(chkMatchCase, 2, 1);
    QVBoxLayout* buttons = dialogButtons.column();
    auto* top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmZDOFindCriteria::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOFindCriteria::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZDOFindCriteria::cmdHelp_Click);

    modL10::localizeForm(this);
    // The match list: the entry's position is the match code.
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionAnyPartOfField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionWholeField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionStartOfField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionEndOfField());
    cboMatchCriteria->setCurrentIndex(0);
}

bool frmZDOFindCriteria::initializeUI(clsZDOFind* find)
{
    if (!find || !modZDO::isRecordsetSearchable(find->getZDORecordset()))
        return false;
    if (!fillLookInBox(find))
        return false;
    writeValuesToUI(find->getFindCriteria());
    return true;
}

bool frmZDOFindCriteria::fillLookInBox(clsZDOFind* find)
{
    if (!find->getZDORecordset()->getZDOXColumnList())
        return false;
    // The searchable columns, whatever column the criteria look in.
    clsZDOFindCriteria all;
    all.assignObject(find->getFindCriteria());
    all.setLookIn(QString());
    clsZDOFind probe;
    probe.setZDORecordset(find->getZDORecordset());
    probe.setFindCriteria(&all);
    return fillLookInBox(probe.searchColumns());
}

bool frmZDOFindCriteria::initializeUI(const QStringList& searchableColumns, const clsZDOFindCriteria& criteria)
{
    if (!fillLookInBox(searchableColumns))
        return false;
    writeValuesToUI(&criteria);
    return true;
}

bool frmZDOFindCriteria::fillLookInBox(const QStringList& columns)
{
    if (columns.isEmpty()) {
        modMSGDB::showNoSearchableFieldsMessage();
        return false;
    }
    cboLookIn->clear();
    cboLookIn->addItem(modCaptionsCommon::getCaptionAllFields());
    cboLookIn->addItems(columns);
    cboLookIn->setCurrentIndex(0);
    return true;
}

void frmZDOFindCriteria::writeValuesToUI(const clsZDOFindCriteria* criteria)
{
    const int at = criteria->getLookIn().isEmpty() ? -1 : cboLookIn->findText(criteria->getLookIn(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboLookIn->setCurrentIndex(at > 0 ? at : 0);
    const int32_t code = criteria->getMatchCriteria();
    cboMatchCriteria->setCurrentIndex(code >= 0 && code < cboMatchCriteria->count() ? code : 0);
    chkMatchCase->setChecked(criteria->getMatchCase());
}

void frmZDOFindCriteria::readValuesFromUI()
{
    m_criteria.setLookIn(cboLookIn->currentIndex() > 0 ? cboLookIn->currentText() : QString());
    m_criteria.setMatchCriteria(std::max(0, cboMatchCriteria->currentIndex()));
    m_criteria.setMatchCase(chkMatchCase->checkState() == Qt::Checked);
}

void frmZDOFindCriteria::saveFindOptions() const
{
    const auto user = modApp::getPrdUser();
    const auto options = user ? user->getOptionsDatabase() : nullptr;
    if (!options)
        return;
    options->setMatchCriteria(m_criteria.getMatchCriteria());
    options->setMatchLookIn(m_criteria.getLookIn());
    options->setMatchCase(m_criteria.getMatchCase());
}

void frmZDOFindCriteria::cmdOK_Click()
{
    readValuesFromUI();
    saveFindOptions();
    m_exitStatus = true;
    hide();
    done(QDialog::Accepted);
}

void frmZDOFindCriteria::cmdCancel_Click()
{
    m_exitStatus = false;
    done(QDialog::Rejected);
}

void frmZDOFindCriteria::reject()
{
    m_exitStatus = false;
    QDialog::reject();
}

void frmZDOFindCriteria::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }
