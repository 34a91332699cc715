/*
 * Lets the user choose a printer and a table layout, then prints the caller's rows and logs the
 * outcome. The constructor only builds the widgets; initializeDialog must follow, as it supplies
 * the rows and loads the stored layout into the controls. From then on the controls hold the
 * layout: Print saves them to the user's options and also passes them straight to a
 * clsReportPrint. That job runs inside a progress window, whose callback keeps the window live and
 * carries a cancel back. The chosen printer lives in m_settings, which Setup replaces, and its
 * name outlasts the dialog in a static.
 */
#include "windows/report/frmReportPrint.h"

#include "document/clsDocument.h"
#include "dialogs/launcher/modDialogs.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/launcher/modWindowDialogs.h"
#include "platform/ado/adoRecordset.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintDialogTextsKeys.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "texts/modCLShare.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/progress/frmProcessProgress.h"
#include "visitor/store/modVisitorStores.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The printer confirmed in the last report's Setup: the next report opens
// on it, for as long as the program runs.
QString& lastReportPrinter()
{
    // Returned by reference so that Setup can assign to it; empty until a Setup has been
    // confirmed.
    static QString name;
    return name;
}

// Null when nobody is logged in, so both loading and saving check it first.
std::shared_ptr<clsOptionsPrinter> userPrinterOptions()
{
    const auto user = modApp::getPrdUser();
    return user ? user->getOptionsPrinter() : nullptr;
}

} // namespace

frmReportPrint::frmReportPrint(QWidget* parent)
    : QDialog(parent)
    , m_settings(std::make_shared<clsPrinterSettings>())
{
    setObjectName(QStringLiteral("frmReportPrint"));
    setWindowTitle(QStringLiteral("Print Report"));
    // Gone since (removed from the system), it leaves the default printer.
    if (!lastReportPrinter().isEmpty() && modKVH::kvhIsNamedPrinterConnected(lastReportPrinter()))
        m_settings->setPrinterName(lastReportPrinter());

    auto* fraPrinter = new QGroupBox(QStringLiteral("Printer"), this);
    fraPrinter->setObjectName(QStringLiteral("fraPrinter"));
    auto* lblName = new QLabel(QStringLiteral("Name:"), fraPrinter);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblPrinter = new QLabel(fraPrinter);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    // A printer's name is data, so it is marked before localizeForm runs at the end of the
    // constructor. The same goes for the grid list, whose entries come from modCaptionsCommon.
    modL10::setDoNotTranslate(lblPrinter);
    cmdPrintSetup = new QPushButton(QStringLiteral("Se&tup..."), fraPrinter);
    cmdPrintSetup->setObjectName(QStringLiteral("cmdPrintSetup"));
    auto* printerRow = new QHBoxLayout(fraPrinter);
    printerRow->addWidget(lblName);
    printerRow->addWidget(lblPrinter, 1);
    printerRow->addWidget(cmdPrintSetup);

    auto* frmPrintOptions = new QGroupBox(QStringLiteral("Print Options"), this);
    frmPrintOptions->setObjectName(QStringLiteral("frmPrintOptions"));
    auto* form = new QFormLayout(frmPrintOptions);
    cboLineOptions = new QComboBox(frmPrintOptions);
    cboLineOptions->setObjectName(QStringLiteral("cboLineOptions"));
    modL10::setDoNotTranslate(cboLineOptions);
    jFontSize1 = new jFontSize(frmPrintOptions);
    jFontSize1->setObjectName(QStringLiteral("jFontSize1"));
    jSpinNumCopies = new QSpinBox(frmPrintOptions);
    jSpinNumCopies->setObjectName(QStringLiteral("jSpinNumCopies"));
    // The spin box clamps what it is given: a stored 0 shows as 1 and a stored 250 as 100, so
    // optionsFromUI can take its value unchecked.
    jSpinNumCopies->setRange(1, 100);
    jSpinNumCopies->setWrapping(false);
    // The buddy makes the label's & shortcut move the focus to the field beside it.
    const auto row = [form, frmPrintOptions](const char* name, const char* text, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(text), frmPrintOptions);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row("lblGridOptions", "&Grid Settings:", cboLineOptions);
    row("lblFontSize", "&Font Size:", jFontSize1);
    row("lblNumberOfCopies", "&Copies:", jSpinNumCopies);
    chkPrintColumnCaptions = new QCheckBox(QStringLiteral("Include column &headers"), frmPrintOptions);
    chkPrintColumnCaptions->setObjectName(QStringLiteral("chkPrintColumnCaptions"));
    chkPrintFirstColumn = new QCheckBox(QStringLiteral("Include first column on &each page"), frmPrintOptions);
    chkPrintFirstColumn->setObjectName(QStringLiteral("chkPrintFirstColumn"));
    form->addRow(chkPrintColumnCaptions);
    form->addRow(chkPrintFirstColumn);

    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    // With autoDefault off, Enter still presses Print when one of these buttons has the focus.
    for (QPushButton* b : {cmdPrintSetup, cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdPrint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPrinter);
    layout->addWidget(frmPrintOptions);
    layout->addLayout(buttons);

    connect(cmdPrint, &QPushButton::clicked, this, &frmReportPrint::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReportPrint::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    connect(cmdPrintSetup, &QPushButton::clicked, this, &frmReportPrint::cmdPrintSetup_Click);
    modL10::localizeForm(this);
}

frmReportPrint::~frmReportPrint() = default;

// The recordset is borrowed and must outlive the dialog's use of it; the columns are copied.
// Clearing m_rows matters because cmdPrint_Click prefers it whenever it is set.
void frmReportPrint::initializeDialog(ado::Recordset* records, const QList<modZDOExport::Column>& columns,
                                      int32_t locationID, int32_t cardSourceID)
{
    m_records = records;
    m_rows = nullptr;
    m_columns = columns;
    m_locationID = locationID;
    m_cardSourceID = cardSourceID;
    writeOptionsToUI();
}

void frmReportPrint::initializeDialog(infReportRows* rows, const QList<modZDOExport::Column>& columns,
                                      int32_t locationID, int32_t cardSourceID)
{
    // The cast selects the recordset overload, as a bare nullptr would fit both. That overload
    // also clears m_rows, so the rows can only be stored after the call.
    initializeDialog(static_cast<ado::Recordset*>(nullptr), columns, locationID, cardSourceID);
    m_rows = rows;
}

void frmReportPrint::writeValuesToPrinterUI()
{
    m_settings->synchronizeWithPrinter();
    lblPrinter->setText(m_settings->getPrinterName());
}

void frmReportPrint::writeOptionsToUI()
{
    // Cleared first so that a second initializeDialog doesn't double the list. The order of the
    // entries is the grid number itself: index 0 is none, 1 horizontal, 2 vertical and 3 both.
    cboLineOptions->clear();
    cboLineOptions->addItems({modCaptionsCommon::getCaptionNone(), modCaptionsCommon::getCaptionShowHorizontalLines(),
                              modCaptionsCommon::getCaptionShowVerticalLines(), modCaptionsCommon::getCaptionShowBoth()});
    writeValuesToPrinterUI();
    // Without a user the controls keep their initial state after a first call: no rules, both
    // boxes unchecked and one copy.
    const auto options = userPrinterOptions();
    if (!options)
        return;
    const int32_t grid = options->getGridLineOption();
    // A stored value outside 1 to 3, such as 7 or -1, shows as no rules.
    cboLineOptions->setCurrentIndex(grid >= 1 && grid <= 3 ? grid : 0);
    chkPrintColumnCaptions->setChecked(options->getPrintColumnCaptions());
    chkPrintFirstColumn->setChecked(options->getReprintFirstCol());
    jFontSize1->setFontSize(options->getPrinterFontSize());
    jSpinNumCopies->setValue(options->getNumberOfCopies());
}

// Turns the controls into values the report can use: an index of -1 (nothing selected) becomes 0,
// and a font size of 0 or less becomes 9, the default in Options.
clsReportPrint::Options frmReportPrint::optionsFromUI() const
{
    clsReportPrint::Options o;
    const int index = cboLineOptions->currentIndex();
    o.grid = index >= 1 && index <= 3 ? index : 0;
    o.captions = chkPrintColumnCaptions->isChecked();
    o.repeatFirstColumn = chkPrintFirstColumn->isChecked();
    o.fontSize = jFontSize1->getFontSize() > 0 ? jFontSize1->getFontSize() : 9;
    o.copies = jSpinNumCopies->value();
    return o;
}

// Without a user nothing is stored, yet the job still gets the choices, because cmdPrint_Click
// reads the controls itself.
void frmReportPrint::saveOptionsFromUI()
{
    const auto options = userPrinterOptions();
    if (!options)
        return;
    const clsReportPrint::Options o = optionsFromUI();
    options->setGridLineOption(o.grid);
    options->setPrintColumnCaptions(o.captions);
    options->setReprintFirstCol(o.repeatFirstColumn);
    options->setPrinterFontSize(o.fontSize);
    options->setNumberOfCopies(o.copies);
    // Written now, as the Options dialog writes its choices: a program that
    // ends without its clean exit keeps them for the next report as well.
    if (const AppPrdsPtr prds = modApp::getAppPrds())
        prds->savePrds();
}

// Setup edits a copy of the printer settings on a temporary document; only
// OK takes them.
void frmReportPrint::cmdPrintSetup_Click()
{
    auto document = std::make_shared<clsDocument>();
    document->getPrinterSettings()->assignObject(*m_settings);
    if (!modDialogs::showPrintOptionsDialog(document, 2, this, true))
        return;
    // The pointer is swapped, not the contents, so anyone still holding the result of
    // printerSettings() keeps the earlier object. A null result leaves the current settings in
    // place.
    const auto chosen = clsPrinterSettings::ofDocument(*document);
    if (chosen)
        m_settings = chosen;
    writeValuesToPrinterUI();
    lastReportPrinter() = m_settings->getPrinterName();
}

void frmReportPrint::cmdPrint_Click()
{
    // Saved before the file is asked for, so the layout is kept even if the user backs out there.
    saveOptionsFromUI();
    const PrinterPtr printer = m_settings->getPrinterObject();
    // The PDF printer writes the file the user names for this job.
    QString chosenFile;
    // Asked only when the PDF printer has no file name yet; a name already set is used as it is.
    if (printer && printer->isPdf() && printer->outputFileName().isEmpty()) {
        chosenFile = modCommonDialog::browseForSaveAs(
            modCatalogue::text(modPrintDialogTexts::key::titlePrintToPdf), QString(),
            modCatalogue::text(modPrintDialogTexts::key::filterPdfFiles), QString(), QStringLiteral("pdf"));
        // Backing out leaves the dialog open, with nothing printed and no log entry.
        if (chosenFile.isEmpty())
            return;
        printer->setOutputFileName(chosenFile);
    }
    clsReportPrint report;
    if (m_rows)
        report.initializePrint(m_rows, printer, m_columns);
    else
        report.initializePrint(m_records, printer, m_columns);
    report.setOptions(optionsFromUI());
    m_printed = printWithProgress(report);
    // Only a name set by this click is removed; left in place, it would stop the next job on this
    // printer object from asking.
    if (!chosenFile.isEmpty())
        printer->setOutputFileName(QString());

    clsAdminLogPerson entry;
    entry.action = LogAction::PrintReport;
    // A cancelled job counts as Failed here, since printWithProgress returns false for it.
    entry.result = m_printed ? LogResult::Succeeded : LogResult::Failed;
    entry.dateOfEvent = QDateTime::currentDateTime();
    entry.cardSourceID = m_cardSourceID;
    entry.locationID = m_locationID;
    const auto user = modApp::getAdminAccUser();
    entry.userID = user ? user->getUserID() : 0;
    if (const auto log = modVisitorStores::logs())
        log->addPersonLogEntry(entry);
    // Cancelling is tested first, so the user gets that message rather than an error text.
    if (report.wasCancelled())
        modCLShare::showMessage(modCatalogue::text(modPrintDialogTexts::key::reportPrintCancelled),
                                mb::OKOnly | mb::Information, QString(), false);
    else if (!m_printed && !report.lastError().isEmpty())
        modCaptionsCommon::showDataErrorText(report.lastError());
    // Closes as accepted after a failed or cancelled job too, so callers must ask isPrinted() for
    // the outcome.
    accept();
}

// The pages are made in the progress window, which takes events between
// steps so it repaints and its Cancel ends the job.
bool frmReportPrint::printWithProgress(clsReportPrint& report)
{
    bool printed = false;
    frmProcessProgress progress(this);
    // The callback refers to the local progress window but stays in the report after this method
    // returns, so the report must not print again without a new setProgress.
    report.setProgress([&progress](clsReportPrint::Stage stage, int32_t done, int32_t total) {
        // While measuring, the total is 0 and the bar stays put. With 1,200 rows the callback
        // still runs at 500 and 1,000, so Cancel works in that stage too.
        if (stage == clsReportPrint::Stage::printing)
            progress.setProgress(done, total);
        // Must come before wasCancelled() is read: a waiting click on Cancel is delivered here and
        // so counts at this step, not the next.
        QCoreApplication::processEvents();
        return !progress.wasCancelled();
    });
    // Connected before the window is shown, because its signal starts the job. The result goes
    // into the local variable, which is read once the window has closed.
    connect(&progress, &frmProcessProgress::startProcess, &progress, [&] {
        printed = report.printReport();
        progress.hideForm();
    });
    modDialogs::showProcessProgressDialog(progress, modCaptionsCommon::getCaptionPrintReport(),
                                          modCatalogue::text(modPrintDialogTexts::key::printingReport), QString());
    // A cancel overrides a true result from printReport.
    return printed && !report.wasCancelled();
}
