/*
 * Builds the search dialog once, then moves a criteria in and out of its controls. initializeUI
 * loads the columns and the starting criteria, and getFindCriteria turns the controls back into a
 * criteria. A click on either find button goes through notifyClient, which adds the direction,
 * saves the match code and emits find. Both lists are read by position: row 0 of the column list
 * stands for all columns, and the match list must keep the order of the match codes.
 */
#include "records/find/frmZDOFind.h"

#include "shell/help/modHelp.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

frmZDOFind::frmZDOFind(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOFind"));
    setWindowTitle(QStringLiteral("Find"));
    lblFindWhat = named(new QLabel(QStringLiteral("&Find What :"), this), "lblFindWhat");
    txtFindWhat = named(new QLineEdit(this), "txtFindWhat");
    txtFindWhat->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblFindWhat->setBuddy(txtFindWhat);
    lblLookIn = named(new QLabel(QStringLiteral("&Look In :"), this), "lblLookIn");
    cboLookIn = named(new QComboBox(this), "cboLookIn");
    cboLookIn->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblLookIn->setBuddy(cboLookIn);
    lblMatchCriteria = named(new QLabel(QStringLiteral("&Match :"), this), "lblMatchCriteria");
    cboMatchCriteria = named(new QComboBox(this), "cboMatchCriteria");
    lblMatchCriteria->setBuddy(cboMatchCriteria);
    chkMatchCase = named(new QCheckBox(QStringLiteral("Match &Case"), this), "chkMatchCase");
    clsDialogButtons dialogButtons(this, clsDialogButtons::Arrangement::Column);
    dialogButtons.windowHandlesButtons();
    cmdFindNext = dialogButtons.ok(u"Find &Next", "cmdFindNext");
    dialogButtons.plainButtons();
    cmdFindPrevious = dialogButtons.add("cmdFindPrevious", u"Find &Previous");
    cmdClose = dialogButtons.close();
    cmdHelp = dialogButtons.help();

    auto* grid = new QGridLayout;
    grid->addWidget(lblFindWhat, 0, 0);
    grid->addWidget(txtFindWhat, 0, 1);
    grid->addWidget(lblLookIn, 1, 0);
    grid->addWidget(cboLookIn, 1, 1);
    grid->addWidget(lblMatchCriteria, 2, 0);
    grid->addWidget(cboMatchCriteria, 2, 1);
    grid->addWidget(chkMatchCase, 3, 1);
    QVBoxLayout* buttons = dialogButtons.column();
    auto* top = new QHBoxLayout(this);
    top->addLayout(grid, 1);
    top->addLayout(buttons);
    setMinimumWidth(460);

    connect(txtFindWhat, &QLineEdit::textChanged, this, &frmZDOFind::updateFindButtons);
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { notifyClient(0); });
    connect(cmdFindPrevious, &QPushButton::clicked, this, [this] { notifyClient(1); });
    // Hiding leaves the controls as they are, so the text and choices are still there if the
    // dialog is shown again without initializeUI.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Runs before the match entries are added, so it does not meet those entries, whose captions
    // come from modCaptionsCommon.
    modL10::localizeForm(this);
    // The entry's position is the match code.
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionAnyPartOfField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionWholeField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionStartOfField());
    cboMatchCriteria->addItem(modCaptionsCommon::getCaptionEndOfField());
    cboMatchCriteria->setCurrentIndex(0);
    updateFindButtons();
}

bool frmZDOFind::initializeUI(const QStringList& columns, const clsZDOFindCriteria& criteria)
{
    // Tested before any control is touched: a refused call leaves the earlier columns and criteria
    // in place.
    if (columns.isEmpty()) {
        modMSGDB::showNoSearchableFieldsMessage();
        return false;
    }
    cboLookIn->clear();
    cboLookIn->addItem(modCaptionsCommon::getCaptionAllFields());
    cboLookIn->addItems(columns);
    // A column no longer searchable leaves "<All Fields>".
    const int at = criteria.getLookIn().isEmpty() ? 0 : cboLookIn->findText(criteria.getLookIn(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboLookIn->setCurrentIndex(at < 0 ? 0 : at);
    const int match = criteria.getMatchCriteria();
    // A code outside the list falls back to 0: with the four entries made in the constructor, 3 is
    // kept while 4 or -1 becomes 0.
    cboMatchCriteria->setCurrentIndex(match >= 0 && match < cboMatchCriteria->count() ? match : 0);
    chkMatchCase->setChecked(criteria.getMatchCase());
    txtFindWhat->setText(criteria.getFindWhat());
    // QLineEdit sends textChanged only when the text differs, so setting the same text again would
    // not run this by itself.
    updateFindButtons();
    return true;
}

clsZDOFindCriteria frmZDOFind::getFindCriteria() const
{
    clsZDOFindCriteria c;
    c.setFindWhat(txtFindWhat->text());
    // Row 0, or no row at all (-1), gives an empty column name, which initializeUI reads back as
    // all columns. The caption of row 0 never reaches the criteria.
    c.setLookIn(cboLookIn->currentIndex() <= 0 ? QString() : cboLookIn->currentText());
    c.setMatchCriteria(std::max(0, cboMatchCriteria->currentIndex()));
    c.setMatchCase(chkMatchCase->checkState() == Qt::Checked);
    c.setSearchDirection(0);
    return c;
}

// The text is not trimmed, so a single blank already enables both buttons.
void frmZDOFind::updateFindButtons()
{
    const bool any = !txtFindWhat->text().isEmpty();
    cmdFindNext->setEnabled(any);
    cmdFindPrevious->setEnabled(any);
}

void frmZDOFind::notifyClient(int32_t direction)
{
    clsZDOFindCriteria c = getFindCriteria();
    c.setSearchDirection(direction);
    const auto user = modApp::getPrdUser();
    // Without a user or an options database the match code is not saved, but the search still goes
    // out. Saving comes before the signal, so a directly connected slot runs after the options
    // have the new code.
    if (const auto options = user ? user->getOptionsDatabase() : nullptr)
        options->setMatchCriteria(c.getMatchCriteria());
    emit find(c);
}
