/*
 * Lets the user set how a document prints and writes the choices back on OK. setDocument comes
 * after construction and before showing: it takes off the tab not asked for, fills the controls
 * from the document's options, settings and database session, and fits them to the sheet's rows
 * and columns. From then on the copies box, the start box and the sheet picture follow each other:
 * a pick on the picture goes through cellsChosen into the boxes, and a change in a box goes
 * through selectStartCells to the picture. cmdOK_Click looks the document's objects up again and
 * stores the pages that were shown.
 */
#include "windows/print/frmPrintOptions.h"

#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "shell/startup/modApp.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/print/jPageCellSelector.h"
#include "windows/print/jPrinterSettings.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/engine/clsPrintController.h"
#include "print/engine/clsPrintOptions.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "widgets/lists/modListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds and wires the controls without a document; ranges, visibility and values that depend on
// one are set in setDocument. Qt's parent links own the widgets, so the member pointers are never
// deleted here.
frmPrintOptions::frmPrintOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintOptions"));
    setWindowTitle(QStringLiteral("Print Options"));
    setModal(true);

    sstOptions = new QTabWidget(this);
    sstOptions->setObjectName(QStringLiteral("sstOptions"));
    auto* copiesTab = new QWidget(sstOptions);
    copiesTab->setObjectName(QStringLiteral("fraTabs0"));
    jPrinterSettings1 = new jPrinterSettings(sstOptions);
    sstOptions->addTab(copiesTab, QStringLiteral("&Copies"));
    sstOptions->addTab(jPrinterSettings1, QStringLiteral("&Print Setup"));
    auto* fraNumOfCopies = new QGroupBox(QStringLiteral("Copies"), copiesTab);
    fraNumOfCopies->setObjectName(QStringLiteral("fraNumOfCopies"));
    lblNumerOfCopies = new QLabel(QStringLiteral("&Number of copies:"), fraNumOfCopies);
    lblNumerOfCopies->setObjectName(QStringLiteral("lblNumerOfCopies"));
    optFixedQuantity = new QRadioButton(QStringLiteral("&Number of copies of each record:"), fraNumOfCopies);
    optFixedQuantity->setObjectName(QStringLiteral("optFixedQuantity"));
    optDBQuantity =
        new QRadioButton(QStringLiteral("&Read number of copies of each record from database field:"), fraNumOfCopies);
    optDBQuantity->setObjectName(QStringLiteral("optDBQuantity"));
    cboQuantityField = new QComboBox(fraNumOfCopies);
    cboQuantityField->setObjectName(QStringLiteral("cboQuantityField"));
    cboQuantityField->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    jSpinText_Copies = new QSpinBox(fraNumOfCopies);
    jSpinText_Copies->setObjectName(QStringLiteral("jSpinText_Copies"));
    // At least one copy, so the range selectStartCells marks never ends before it starts: start 4
    // with 1 copy ends at 4 + 1 - 1 = 4.
    jSpinText_Copies->setRange(1, 1000000);
    lblNumerOfCopies->setBuddy(jSpinText_Copies);
    auto* copiesGrid = new QGridLayout(fraNumOfCopies);
    copiesGrid->addWidget(lblNumerOfCopies, 0, 0);
    // Shares grid cell 0, 0 with lblNumerOfCopies. setDocument shows the label for an unlinked
    // document and this button for a linked one, never both.
    copiesGrid->addWidget(optFixedQuantity, 0, 0);
    copiesGrid->addWidget(jSpinText_Copies, 0, 1);
    copiesGrid->addWidget(optDBQuantity, 1, 0);
    copiesGrid->addWidget(cboQuantityField, 1, 1);
    copiesGrid->setColumnStretch(1, 1);

    fraStartPosition = new QGroupBox(QStringLiteral("Start At"), copiesTab);
    fraStartPosition->setObjectName(QStringLiteral("fraStartPosition"));
    auto* lblStart = new QLabel(QStringLiteral("&Start printing at:"), fraStartPosition);
    jSpinText_StartPrintingAt = new QSpinBox(fraStartPosition);
    jSpinText_StartPrintingAt->setObjectName(QStringLiteral("jSpinText_StartPrintingAt"));
    lblStart->setBuddy(jSpinText_StartPrintingAt);
    jPageCellSelector1 = new jPageCellSelector(fraStartPosition);
    chkUpdateStart = new QCheckBox(QStringLiteral("&Update after print"), fraStartPosition);
    chkUpdateStart->setObjectName(QStringLiteral("chkUpdateStart"));
    fraPrintingOrder = new QWidget(fraStartPosition);
    fraPrintingOrder->setObjectName(QStringLiteral("fraPrintingOrder"));
    auto* lblDirection = new QLabel(QStringLiteral("Printing &Order:"), fraPrintingOrder);
    cboPrintingOrder = new QComboBox(fraPrintingOrder);
    cboPrintingOrder->setObjectName(QStringLiteral("cboPrintingOrder"));
    lblDirection->setBuddy(cboPrintingOrder);
    auto* orderRow = new QHBoxLayout(fraPrintingOrder);
    orderRow->setContentsMargins(0, 0, 0, 0);
    orderRow->addWidget(lblDirection);
    orderRow->addWidget(cboPrintingOrder, 1);
    auto* startGrid = new QGridLayout(fraStartPosition);
    startGrid->addWidget(lblStart, 0, 0);
    startGrid->addWidget(jSpinText_StartPrintingAt, 0, 1);
    startGrid->addWidget(fraPrintingOrder, 1, 0, 1, 2);
    startGrid->addWidget(chkUpdateStart, 2, 0, 1, 2);
    startGrid->addWidget(jPageCellSelector1, 0, 2, 4, 1);
    startGrid->setRowStretch(3, 1);

    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    auto* cmdOK = dialogButtons.ok();
    auto* cmdCancel = dialogButtons.cancel();
    auto* cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();

    auto* copiesBox = new QVBoxLayout(copiesTab);
    copiesBox->addWidget(fraNumOfCopies);
    copiesBox->addWidget(fraStartPosition, 1);
    // Without the start frame (a design not on labels) the copies frame
    // keeps its own height at the top, not the page's with its row centred.
    copiesBox->addStretch(0);
    auto* top = new QVBoxLayout(this);
    top->addWidget(sstOptions, 1);
    top->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrintOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrintOptions::cmdHelp_Click);
    connect(jPageCellSelector1, &jPageCellSelector::selectionChanged, this, &frmPrintOptions::cellsChosen);
    connect(jSpinText_StartPrintingAt, &QSpinBox::valueChanged, this, &frmPrintOptions::selectStartCells);
    // clicked comes from the user, not from setChecked, so setDocument has to call
    // enableQuantityControls itself after checking a button. The fixed true fits because both
    // buttons are visible only for a linked document.
    connect(optFixedQuantity, &QRadioButton::clicked, this, [this] { enableQuantityControls(true); });
    connect(optDBQuantity, &QRadioButton::clicked, this, [this] { enableQuantityControls(true); });
    // More or fewer copies move the end of the marked range, so this box refreshes the picture
    // just as the start box does.
    connect(jSpinText_Copies, &QSpinBox::valueChanged, this, &frmPrintOptions::selectStartCells);
    connect(cboPrintingOrder, &QComboBox::currentIndexChanged, this,
            [this](int index) { jPageCellSelector1->setVerticalMajor(index == 1); });
    modL10::localizeForm(this);
    // The position of an item is the value OK stores as the print direction, 0 for across and 1
    // for down, so the order of these two lines matters. The texts are already translated here,
    // after localizeForm has run. The first item moves the index from -1 to 0, which already runs
    // the handler connected above.
    cboPrintingOrder->addItem(modL10::tr(QStringLiteral("Across then down")));
    cboPrintingOrder->addItem(modL10::tr(QStringLiteral("Down then across")));
}

// Meant for one call per dialog, as a tab taken off is not put back. Without a document the
// controls keep the state the constructor gave them.
void frmPrintOptions::setDocument(const std::shared_ptr<clsDocument>& document, int32_t tabs, bool forReport)
{
    m_document = document;
    m_tabs = tabs;
    // Only the tab asked for is shown (0 both).
    if (tabs == 1)
        sstOptions->removeTab(1);
    else if (tabs == 2)
        sstOptions->removeTab(0);
    const auto settings = m_document ? clsPrinterSettings::ofDocument(*m_document) : nullptr;
    // The setup page is filled only where it is shown; cmdOK_Click tests the tabs the same way, so
    // a page that was never filled is not written back.
    if (settings && tabs != 1) {
        jPrinterSettings1->initializeData(settings.get(), m_document->getPageSettings(), forReport);
        // The side to print is a choice only for a design with a back.
        const auto designs = clsCollDesigns::ofDocument(*m_document);
        const auto design = designs ? designs->getCurrentDesign() : nullptr;
        jPrinterSettings1->enablePrintSide(modApp::isDoubleSidedAllowed() && design && design->getDoubleSided());
    }
    const auto options = m_document ? clsPrintOptions::ofDocument(*m_document) : nullptr;
    // With the setup page alone the copies controls stay unfilled and m_labelsPerPage stays 1;
    // cmdOK_Click skips those controls in that case too.
    if (!options || tabs == 2)
        return;
    clsPrintController plan;
    plan.setDocument(m_document);
    // The number of labels on a sheet is the upper limit of the start box and of the range marked
    // on the picture.
    m_labelsPerPage = plan.labelsPerPage();
    // Crop marks matter only between the labels of a sheet of rows and columns.
    const auto tpl = m_document->getPageSettings() ? m_document->getPageSettings()->getTemplateInfo() : nullptr;
    // Without a template both flags are false, which hides the start frame, the order and the crop
    // marks choice.
    const bool rows = tpl && tpl->getRows() > 1;
    const bool columns = tpl && tpl->getColumns() > 1;
    // Also reached when only the copies tab is shown: removeTab takes a page off the tab widget
    // without deleting it, so the panel still exists.
    jPrinterSettings1->showCropMarksUI(rows && columns);
    // A start cell matters only on a sheet of several labels, the order
    // only where they run both across and down.
    fraStartPosition->setVisible(rows || columns);
    // A sheet of 5 rows and 1 column shows the start frame without the order, 5 rows and 2 columns
    // show both, and a single label shows neither.
    fraPrintingOrder->setVisible(rows && columns);
    jPageCellSelector1->setPageSettings(m_document->getPageSettings());
    // Copies read from a database field, for a document linked with one.
    const bool linked = m_document->isLinkedWithDB();
    auto* session = m_document->getZDOSession().get();
    if (session) {
        if (const auto columns = modZDO::listQuantityColumns(session))
            modListBox::fillBox(cboQuantityField, *columns);
        (session->getDBQuantity()->getApplyToPrinting() ? optDBQuantity : optFixedQuantity)->setChecked(true);
    }
    // Has to follow the filling of the field box and the checking of a button, because it reads
    // both the number of fields and the checked button.
    enableQuantityControls(linked && session);
    lblNumerOfCopies->setVisible(!linked);
    optFixedQuantity->setVisible(linked);
    optDBQuantity->setVisible(linked);
    cboQuantityField->setVisible(linked);
    jSpinText_Copies->setValue(options->getCopies());
    // The range goes in before the value: a new spin box stops at 99, so a start at label 120
    // would otherwise be cut to 99.
    jSpinText_StartPrintingAt->setRange(1, m_labelsPerPage);
    chkUpdateStart->setChecked(options->getUpdateStart());
    // Any order but across (0) shows as down then across, and OK stores it as 1.
    const bool down = options->getPrintDirection() != 0;
    cboPrintingOrder->setCurrentIndex(down ? 1 : 0);
    // Set directly as well, because choosing the index that is already current sends no signal and
    // the picture would not be told.
    jPageCellSelector1->setVerticalMajor(down);
    // A stored start beyond the sheet is drawn back to its last label: 30 on a sheet of 24 gives
    // 24, and 0 gives 1. The clamp needs m_labelsPerPage to be at least 1.
    jSpinText_StartPrintingAt->setValue(std::clamp(options->getStartPrintingAt(), 1, m_labelsPerPage));
    // The boxes signal only a changed number, so the picture is brought up to date here even when
    // the values set above were already in place.
    selectStartCells();
}

// The cells the copies fill on the first sheet, from the start cell on.
void frmPrintOptions::selectStartCells()
{
    const int32_t start = std::min(m_labelsPerPage, jSpinText_StartPrintingAt->value());
    // On a sheet of 10 labels, start 4 with 3 copies marks cells 4 to 6; with 20 copies the range
    // is cut at the sheet's end and marks 4 to 10.
    jPageCellSelector1->selectCells(start, std::min(m_labelsPerPage, start + jSpinText_Copies->value() - 1));
}

// The dialog opens in the first box to type in of the page it shows (the
// calibration of a calibrated printer on its own Print Setup tab, for
// one), not on the tab bar, from which typing goes nowhere. A page
// without such a box keeps the opening focus it has. OK stays the default.
void frmPrintOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Read after the base class has handled the event. No focus at all or focus on the tab bar
    // leads to the search below; focus on another widget is kept.
    QWidget* focus = focusWidget();
    if (focus && !qobject_cast<QTabBar*>(focus))
        return;
    QWidget* page = sstOptions->currentWidget();
    if (!page)
        return;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the box would show once the dialog does, which skips boxes
        // hidden by setDocument. Disabled boxes cannot take the focus, such as the copies box
        // while the copies come from a field.
        if (!w->isVisibleTo(this) || !w->isEnabled())
            continue;
        const auto* line = qobject_cast<QLineEdit*>(w);
        // QAbstractSpinBox covers whole-number, decimal and date boxes alike.
        const auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        if ((line && !line->isReadOnly()) || (spin && !spin->isReadOnly())) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The picked range gives the start cell and, one label per cell, the copies.
void frmPrintOptions::cellsChosen(int32_t startCell, int32_t endCell)
{
    // A range reaching past the last label is cut there: on 10 labels, cells 8 to 12 give last =
    // 10 and so 3 copies from cell 8.
    const int32_t last = std::min(endCell, m_labelsPerPage);
    jSpinText_Copies->setValue(std::max(1, last - startCell + 1));
    jSpinText_StartPrintingAt->setValue(startCell);
    // Each setValue above may already have redrawn the picture, the first one still with the old
    // start. This call settles it on the final pair, and also when neither number changed and no
    // signal came.
    selectStartCells();
}

void frmPrintOptions::cmdOK_Click()
{
    const auto options = m_document ? clsPrintOptions::ofDocument(*m_document) : nullptr;
    const auto settings = m_document ? clsPrinterSettings::ofDocument(*m_document) : nullptr;
    // 1 means the copies page alone, where the setup panel was never given the document's
    // settings.
    if (settings && m_tabs != 1)
        if (const auto edited = jPrinterSettings1->getPrinterSettings())
            settings->assignObject(*edited);
    auto* session = m_document ? m_document->getZDOSession().get() : nullptr;
    if (options && session && m_tabs != 2) {
        // For an unlinked document enableQuantityControls has checked the fixed button, so false
        // is stored. An empty field box leaves the stored column as it is.
        session->getDBQuantity()->setApplyToPrinting(optDBQuantity->isChecked());
        if (!cboQuantityField->currentText().isEmpty())
            session->getDBQuantity()->setQuantityColumn(cboQuantityField->currentText());
    }
    if (options && m_tabs != 2) {
        // Takes in a number typed but not yet turned into the box's value, so both calls stand
        // before the values are read.
        jSpinText_Copies->interpretText();
        jSpinText_StartPrintingAt->interpretText();
        options->setCopies(jSpinText_Copies->value());
        options->setStartPrintingAt(jSpinText_StartPrintingAt->value());
        options->setPrintDirection(cboPrintingOrder->currentIndex());
        options->setUpdateStart(chkUpdateStart->isChecked());
    }
    // The dialog closes as accepted either way; getExitStatus tells the caller whether the
    // document had print options. After Cancel it stays false.
    m_exitStatus = options != nullptr;
    accept();
}

void frmPrintOptions::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

// Copies come from the field only for a linked document; the box and the
// sheet picture then stand aside, and the picture only ever picks cells of
// a document printed without records.
void frmPrintOptions::enableQuantityControls(bool linked)
{
    // Radio buttons under one parent exclude each other, so this also unchecks optDBQuantity and
    // makes fromField false below.
    if (!linked)
        optFixedQuantity->setChecked(true);
    // Linked with the field button checked, the field box is open and the copies box closed;
    // linked with the fixed button it is the other way round. Unlinked, the copies box and the
    // picture are open.
    const bool fromField = linked && optDBQuantity->isChecked();
    jSpinText_Copies->setEnabled(!fromField);
    // Reading from a field can be chosen only when the box holds at least one field.
    optDBQuantity->setEnabled(linked && cboQuantityField->count() > 0);
    cboQuantityField->setEnabled(fromField);
    jPageCellSelector1->setEnabled(!linked);
}
