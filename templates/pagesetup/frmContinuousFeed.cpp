/*
 * Runs a three-step wizard that turns a label size, a printer and one of its papers into a
 * continuous feed page layout. Next and Back move through the pages of one stacked widget, and the
 * papers are worked out anew on entering the last step, from the printer and the label size chosen
 * before it. The wizard keeps its result in its own template record, which Finish fills in and
 * Cancel drops. The function at the end shows the wizard and passes the record, the unit and the
 * printer name back to the caller only after Finish.
 */
#include "templates/pagesetup/frmContinuousFeed.h"

#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "templates/pagesetup/modContinuousFeed.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/modKVH.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// In mils, the unit label heights are checked in: 100000 mils are 100 inches. Both size boxes get
// this bound.
constexpr double kLargestLabel = 100000;

// Builds a page with a wrapped note at its top. The page's layout is a QVBoxLayout, and the
// constructor relies on that when it casts step1->layout() and step2->layout() to add its
// stretches and rows; another layout type here would break those casts.
QGroupBox* stepPage(const char* caption, const char* text, QWidget* parent)
{
    auto* page = new QGroupBox(QString::fromUtf8(caption), parent);
    auto* layout = new QVBoxLayout(page);
    auto* note = new QLabel(QString::fromUtf8(text), page);
    note->setWordWrap(true);
    layout->addWidget(note);
    return page;
}

} // namespace

frmContinuousFeed::frmContinuousFeed(QWidget* parent)
    : QDialog(parent)
    , m_productInfo(std::make_shared<clsTemplateInfo>())
{
    setObjectName(QStringLiteral("frmContinuousFeed"));
    setWindowTitle(QStringLiteral("Continuous Feed Wizard"));
    fraWizard = new QStackedWidget(this);
    fraWizard->setObjectName(QStringLiteral("fraWizard"));

    QGroupBox* step1 = stepPage("Step 1",
                                "This wizard will help you determine the optimal page settings to use with your label "
                                "sheets.",
                                fraWizard);
    auto* sizes = new QFormLayout;
    jtxtLabelWidth = new jTextbox(step1);
    jtxtLabelWidth->setObjectName(QStringLiteral("jtxtLabelWidth"));
    jtxtLabelHeight = new jTextbox(step1);
    jtxtLabelHeight->setObjectName(QStringLiteral("jtxtLabelHeight"));
    for (jTextbox* box : {jtxtLabelWidth, jtxtLabelHeight})
        box->setValues(0, kLargestLabel, 10, 0, true);
    jmuUnits = new jMeasuringUnit(step1);
    jmuUnits->setObjectName(QStringLiteral("jmuUnits"));
    jmuUnits->setMeasuringUnit(0);
    auto* lblLabelWidth = new QLabel(QStringLiteral("Label &Width"), step1);
    lblLabelWidth->setObjectName(QStringLiteral("lblLabelWidth"));
    lblLabelWidth->setBuddy(jtxtLabelWidth);
    auto* lblLabelHeight = new QLabel(QStringLiteral("Label &Height"), step1);
    lblLabelHeight->setObjectName(QStringLiteral("lblLabelHeight"));
    lblLabelHeight->setBuddy(jtxtLabelHeight);
    sizes->addRow(lblLabelWidth, jtxtLabelWidth);
    sizes->addRow(lblLabelHeight, jtxtLabelHeight);
    sizes->addRow(QString(), jmuUnits);
    static_cast<QVBoxLayout*>(step1->layout())->addLayout(sizes);
    static_cast<QVBoxLayout*>(step1->layout())->addStretch(1);

    QGroupBox* step2 = stepPage("Step 2", "Select the Printer Name from the list below.", fraWizard);
    auto* lblPrinterName = new QLabel(QStringLiteral("&Printer Name"), step2);
    lblPrinterName->setObjectName(QStringLiteral("lblPrinterName"));
    cboPrinterName = new QComboBox(step2);
    cboPrinterName->setObjectName(QStringLiteral("cboPrinterName"));
    // The entries double as lookup keys: the chosen text goes to kvhSelectPrinter and back to the
    // caller as the printer name, so a translated entry would no longer name the printer.
    modL10::setDoNotTranslate(cboPrinterName);
    lblPrinterName->setBuddy(cboPrinterName);
    step2->layout()->addWidget(lblPrinterName);
    step2->layout()->addWidget(cboPrinterName);
    static_cast<QVBoxLayout*>(step2->layout())->addStretch(1);

    auto* step3 = new QGroupBox(QStringLiteral("Step 3"), fraWizard);
    auto* step3Layout = new QVBoxLayout(step3);
    fraPaper = new QWidget(step3);
    fraPaper->setObjectName(QStringLiteral("fraPaper"));
    auto* paperLayout = new QVBoxLayout(fraPaper);
    paperLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblStep3 = new QLabel(QStringLiteral("Select a paper size from the list below. The number of labels per page "
                                               "will be adjusted to fit the selected paper size."),
                                fraPaper);
    lblStep3->setWordWrap(true);
    auto* lblPaperSize = new QLabel(QStringLiteral("&Paper Size"), fraPaper);
    lblPaperSize->setObjectName(QStringLiteral("lblPaperSize"));
    cboPaperSize = new QComboBox(fraPaper);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    modL10::setDoNotTranslate(cboPaperSize);
    lblPaperSize->setBuddy(cboPaperSize);
    auto* labelsDown = new QHBoxLayout;
    auto* lblLabelsDown = new QLabel(QStringLiteral("&Labels Down"), fraPaper);
    lblLabelsDown->setObjectName(QStringLiteral("lblLabelsDown"));
    lblLabelsDown->setBuddy(cboPaperSize);
    lblLabelsDownValue = new QLabel(QStringLiteral("0"), fraPaper);
    lblLabelsDownValue->setObjectName(QStringLiteral("lblLabelsDownValue"));
    modL10::setDoNotTranslate(lblLabelsDownValue);
    labelsDown->addWidget(lblLabelsDown);
    labelsDown->addWidget(lblLabelsDownValue, 1);
    paperLayout->addWidget(lblStep3);
    paperLayout->addWidget(lblPaperSize);
    paperLayout->addWidget(cboPaperSize);
    paperLayout->addLayout(labelsDown);
    lblNoPaperMatch = new QLabel(QStringLiteral("The default printer does not support a  paper size appropriate for "
                                                "continuous labels of the specified size."),
                                 step3);
    lblNoPaperMatch->setObjectName(QStringLiteral("lblNoPaperMatch"));
    lblNoPaperMatch->setWordWrap(true);
    lblNoPaperMatch->hide();
    step3Layout->addWidget(fraPaper);
    step3Layout->addWidget(lblNoPaperMatch);
    step3Layout->addStretch(1);

    fraWizard->addWidget(step1);
    fraWizard->addWidget(step2);
    fraWizard->addWidget(step3);

    cmdBack = new QPushButton(QStringLiteral("<< &Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdNext = new QPushButton(QStringLiteral("&Next >>"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdFinish = new QPushButton(QStringLiteral("&Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdBack);
    buttons->insertWidget(2, cmdNext);
    buttons->insertWidget(3, cmdFinish);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraWizard, 1);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmContinuousFeed::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmContinuousFeed::cmdBack_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmContinuousFeed::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmContinuousFeed::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why fillPaperSizes calls refreshLabelsDown itself.
    connect(cboPaperSize, &QComboBox::activated, this, &frmContinuousFeed::refreshLabelsDown);
    // Changes only the unit the two boxes display; the unit itself is read from jmuUnits when the
    // wizard ends.
    connect(jmuUnits, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        jtxtLabelWidth->setDisplayUnit(unit);
        jtxtLabelHeight->setDisplayUnit(unit);
    });
    // An empty name selects the default printer, so the list is usable before
    // initializeValuesForContinuousFeed asks for a particular one.
    fillPrinterNames(QString());
    showStep(0);
    // Comes last, when all the widgets exist and those that must keep their text have been marked.
    modL10::localizeForm(this);
}

frmContinuousFeed::~frmContinuousFeed() = default;

// Loads the caller's record, unit and printer into the wizard before it is shown. It needs
// m_productInfo, so it can't be called again once cmdCancel_Click has released that record.
void frmContinuousFeed::initializeValuesForContinuousFeed(const clsTemplateInfo& templateInfo, int32_t displayUnit,
                                                          const QString& printerName)
{
    m_productInfo->assignObject(templateInfo);
    jmuUnits->setMeasuringUnit(displayUnit);
    // Set on both boxes directly, so that they match displayUnit without relying on the change
    // signal of jmuUnits.
    for (jTextbox* box : {jtxtLabelHeight, jtxtLabelWidth})
        box->setDisplayUnit(displayUnit);
    const auto outline = m_productInfo->getOutlineObject();
    // A record without an outline starts at 0 by 0, and Next then refuses to leave the first step
    // until a height is entered.
    jtxtLabelHeight->setValue(outline ? outline->getLabelHeight() : 0);
    jtxtLabelWidth->setValue(outline ? outline->getLabelWidth() : 0);
    fillPrinterNames(printerName);
}

int32_t frmContinuousFeed::getMeasuringUnit() const { return jmuUnits->getMeasuringUnit(); }

QString frmContinuousFeed::getPrinterName() const { return cboPrinterName->currentText(); }

// Lists the installed printers and selects the wanted one, or the default printer when wanted is
// empty. A name that isn't in the list falls back to the first entry, not to the default printer.
// With no printers the index stays -1 and the list empty, which cmdNext_Click checks for.
void frmContinuousFeed::fillPrinterNames(const QString& wanted)
{
    cboPrinterName->clear();
    cboPrinterName->addItems(modKVH::kvhGetPrinterNames());
    int index = cboPrinterName->findText(wanted.isEmpty() ? modKVH::kvhGetDefaultPrinterName() : wanted);
    if (index < 0 && cboPrinterName->count() > 0)
        index = 0;
    cboPrinterName->setCurrentIndex(index);
}

// Shows step 0, 1 or 2 and the buttons that belong to it: Next on 0 and 1, Back on 1 and 2, Finish
// on 2 only. It also moves the focus to the default button, so a caller that wants the focus
// elsewhere must set it afterwards.
void frmContinuousFeed::showStep(int32_t step)
{
    m_step = step;
    fraWizard->setCurrentIndex(step);
    cmdBack->setVisible(step > 0);
    cmdNext->setVisible(step < 2);
    cmdFinish->setVisible(step == 2);
    // On the last step Finish is disabled when no paper fits, and Back becomes the default button
    // instead. The enabled state must therefore be settled before this runs.
    QPushButton* preferred = step < 2 ? cmdNext : (cmdFinish->isEnabled() ? cmdFinish : cmdBack);
    preferred->setDefault(true);
    preferred->setFocus();
}

void frmContinuousFeed::cmdNext_Click()
{
    if (m_step >= 2)
        return;
    // A label height that rounds to no mils has no labels down any paper.
    if (m_step == 0 && std::round(jtxtLabelHeight->getValue()) <= 0) {
        refuseLabelHeight();
        return;
    }
    // Without a printer there are no papers to offer, so the wizard tells the user and ends as if
    // cancelled.
    if (m_step + 1 == 1 && cboPrinterName->count() == 0) {
        modCaptionsCommon::showNoPrintersInstalledMessage();
        cmdCancel_Click();
        return;
    }
    // Must come before showStep, which picks the default button by whether Finish is enabled, and
    // fillPaperSizes decides that. Running it on each entry also picks up a printer or label size
    // changed after going back.
    if (m_step + 1 == 2)
        fillPaperSizes();
    showStep(m_step + 1);
}

void frmContinuousFeed::cmdBack_Click()
{
    if (m_step > 0)
        showStep(m_step - 1);
}

// The papers of the chosen printer that hold whole labels, the one chosen
// before selected again when it is still offered.
void frmContinuousFeed::fillPaperSizes()
{
    // Read before clear() empties the list, or there would be nothing to select again.
    const QString previous = cboPaperSize->currentText();
    cboPaperSize->clear();
    m_paperSizes.clear();
    const PrinterPtr printer = modKVH::kvhSelectPrinter(cboPrinterName->currentText());
    QList<modContinuousFeed::Paper> offered;
    if (printer) {
        const QList<int16_t> numbers = printer->paperNumbers();
        const QStringList names = printer->paperNames();
        const QList<QSizeF> sizes = printer->paperSizes();
        // The three lists are matched by position and read only as far as the shortest: with 5
        // numbers, 4 names and 5 sizes, 4 papers are offered.
        for (qsizetype i = 0; i < numbers.size() && i < names.size() && i < sizes.size(); ++i)
            offered.append({numbers[i], names[i].trimmed(), sizes[i]});
    }
    const auto papers =
        modContinuousFeed::papersFor(offered, jtxtLabelWidth->getValue(), jtxtLabelHeight->getValue());
    showNoPaperMatch(papers.isEmpty());
    for (const auto& p : papers) {
        cboPaperSize->addItem(p.name, p.number);
        // Kept in step with the list entries: selectedPaperSize uses the entry's index to find its
        // size here.
        m_paperSizes << p.size;
    }
    // Matched by name, so a paper of the same name is selected again even after a change of
    // printer. Otherwise the first paper is taken, or -1 when there is none.
    int index = previous.isEmpty() ? -1 : cboPaperSize->findText(previous);
    if (index < 0 && cboPaperSize->count() > 0)
        index = 0;
    cboPaperSize->setCurrentIndex(index);
    refreshLabelsDown();
}

// Shows either the paper choice or the notice that no paper fits, and allows Finish only with the
// former.
void frmContinuousFeed::showNoPaperMatch(bool noMatch)
{
    fraPaper->setVisible(!noMatch);
    cmdFinish->setEnabled(!noMatch);
    lblNoPaperMatch->setVisible(noMatch);
}

// With nothing selected this gives a default QSizeF, whose width and height are both -1, not 0.
QSizeF frmContinuousFeed::selectedPaperSize() const
{
    const int index = cboPaperSize->currentIndex();
    return index >= 0 && index < m_paperSizes.size() ? m_paperSizes[index] : QSizeF();
}

// A count of zero or less leaves the shown number unchanged.
void frmContinuousFeed::refreshLabelsDown()
{
    const int32_t down = modContinuousFeed::labelsDown(selectedPaperSize().height(), jtxtLabelHeight->getValue());
    if (down > 0)
        lblLabelsDownValue->setText(QString::number(down));
}

// Writes the layout into m_productInfo and closes the wizard. If the layout is refused, the wizard
// stays open and returns to the first step.
void frmContinuousFeed::cmdFinish_Click()
{
    const QSizeF paper = selectedPaperSize();
    // A label height that rounds to no mils would make a page of no rows.
    if (!modContinuousFeed::setContinuousFeedLayout(*m_productInfo, jtxtLabelWidth->getValue(),
                                                    jtxtLabelHeight->getValue(), paper)) {
        refuseLabelHeight();
        return;
    }
    m_exitStatus = true;
    accept();
}

void frmContinuousFeed::refuseLabelHeight()
{
    modCLShare::showMessage(QStringLiteral("The label height is too small: enter a height of at least one mil."),
                            mb::OKOnly | mb::Exclamation, QString(), true);
    // Goes first because showStep gives the focus to Next; the height box takes it after that.
    showStep(0);
    jtxtLabelHeight->setFocus();
}

// Releases the record, so getProductInfo has nothing to give after a cancel;
// showContinuousFeedDialog tests for that as well as for the exit status.
void frmContinuousFeed::cmdCancel_Click()
{
    m_exitStatus = false;
    m_productInfo.reset();
    reject();
}

namespace modDialogs {

// The last three results are written only after Finish. A null templateInfo is the exception: it
// is replaced by a new record at once and stays so even when the user cancels.
bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                              QString& printerName, QWidget* owner)
{
    if (!templateInfo)
        templateInfo = std::make_shared<clsTemplateInfo>();
    return launch("showContinuousFeedDialog", false, [&] {
        frmContinuousFeed wizard(owner);
        wizard.initializeValuesForContinuousFeed(*templateInfo, displayUnit, printerName);
        showModal(wizard);
        if (!wizard.getExitStatus() || !wizard.getProductInfo())
            return false;
        // Fills the caller's existing record instead of replacing the pointer, so others that
        // share the record see the new layout too.
        templateInfo->assignObject(*wizard.getProductInfo());
        displayUnit = wizard.getMeasuringUnit();
        printerName = wizard.getPrinterName();
        return true;
    });
}

} // namespace modDialogs
