#include "windows/print/frmPrint.h"

#include "windows/launcher/modWindowDialogs.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "data/session/modZDORecordIdentity.h"
#include "windows/print/jPrinterSettings.h"

#include "core/collections/clsSelectionList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "dialogs/print/frmPrintProgress.h"
#include "print/engine/clsPrintController.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrint.h"
#include "print/printers/modPrinterTypes.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modPrintDialogTextsKeys.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/lists/modListBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace key = modPrintDialogTexts::key;
namespace common = modCaptionsCommon::key;
namespace db = modMSGDB::key;

namespace {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QSpinBox* spinBox(QWidget* parent, const char* name, int maximum)
{
    auto* box = named(new QSpinBox(parent), name);
    box->setRange(1, maximum);
    return box;
}

std::shared_ptr<clsPrintOptions> optionsOf(const clsDocument& document)
{
    return clsPrintOptions::ofDocument(document);
}


std::shared_ptr<clsPrinterSettings> printerOf(const clsDocument& document)
{
    return clsPrinterSettings::ofDocument(document);
}

// A zero-width space after each separator of an address lets a word-wrapped
// label break it there; what shows is the address itself.
QString breakableAddress(const QString& address)
{
    QString out;
    out.reserve(address.size() + address.size() / 4);
    for (const QChar c : address) {
        out += c;
        if (c == u'/' || c == u'?' || c == u'&' || c == u'%' || c == u'.' || c == u'-' || c == u'_')
            out += QChar(0x200B);
    }
    return out;
}

void tell(QStringView textKey, QStringView titleKey)
{
    modCatalogue::show(textKey, mb::OKOnly, titleKey);
}

} // namespace

frmPrint::frmPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);

    fraPrinter = named(new QGroupBox(QStringLiteral("Printer"), this), "fraPrinter");
    auto* lblPrinter = named(new QLabel(QStringLiteral("Pr&inter:"), fraPrinter), "lblPrinter");
    cboPrinter = named(new QComboBox(fraPrinter), "cboPrinter");
    cboPrinter->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblPrinter->setBuddy(cboPrinter);
    auto* lblType = named(new QLabel(QStringLiteral("Type:"), fraPrinter), "lblType");
    txtPrinterType = named(new QLabel(fraPrinter), "txtPrinterType");
    txtPrinterType->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* lblPort = named(new QLabel(QStringLiteral("Location:"), fraPrinter), "lblPort");
    txtPrinterPort = named(new QLabel(fraPrinter), "txtPrinterPort");
    txtPrinterPort->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // A queue's device address can be long: it wraps at its separators
    // rather than widen the dialog past the screen.
    txtPrinterPort->setWordWrap(true);
    txtPrinterPort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* printerGrid = new QGridLayout(fraPrinter);
    printerGrid->addWidget(lblPrinter, 0, 0);
    printerGrid->addWidget(cboPrinter, 0, 1, 1, 2);
    printerGrid->addWidget(lblType, 1, 0);
    printerGrid->addWidget(txtPrinterType, 1, 1);
    printerGrid->addWidget(lblPort, 2, 0);
    printerGrid->addWidget(txtPrinterPort, 2, 1);
    cmdPrintSetup = named(new QPushButton(QStringLiteral("Se&tup..."), fraPrinter), "cmdPrintSetup");
    printerGrid->addWidget(cmdPrintSetup, 2, 2);
    printerGrid->setColumnStretch(1, 1);

    fraQuantity = named(new QGroupBox(QStringLiteral("Quantity"), this), "fraQuantity");
    optFixedQuantity = named(new QRadioButton(QStringLiteral("&Number of copies of each record:"), fraQuantity),
                              "optFixedQuantity");
    lblNumberOfCopies = named(new QLabel(QStringLiteral("Number of labels:"), fraQuantity), "lblNumberOfCopies");
    jSpinText_Copies = spinBox(fraQuantity, "jSpinText_Copies", 1000000);
    lblNumberOfCopies->setBuddy(jSpinText_Copies);
    optDBQuantity = named(new QRadioButton(QStringLiteral("&Read copies from database field:"), fraQuantity),
                          "optDBQuantity");
    cboQuantityField = named(new QComboBox(fraQuantity), "cboQuantityField");
    cboQuantityField->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    fraStartPosition = named(new QWidget(fraQuantity), "fraStartPosition");
    lblStart = named(new QLabel(QStringLiteral("&Start printing at:"), fraStartPosition), "lblStart");
    jSpinText_StartPrintingAt = spinBox(fraStartPosition, "jSpinText_StartPrintingAt", 1);
    lblStart->setBuddy(jSpinText_StartPrintingAt);
    auto* startRow = new QHBoxLayout(fraStartPosition);
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->addWidget(lblStart);
    startRow->addWidget(jSpinText_StartPrintingAt);
    cmdNumberOfCopies = named(new QPushButton(QStringLiteral("&Options..."), fraStartPosition), "cmdNumberOfCopies");
    startRow->addWidget(cmdNumberOfCopies);
    startRow->addStretch();
    auto* quantityGrid = new QGridLayout(fraQuantity);
    quantityGrid->addWidget(optFixedQuantity, 0, 0);
    quantityGrid->addWidget(lblNumberOfCopies, 0, 0);
    quantityGrid->addWidget(jSpinText_Copies, 0, 1);
    quantityGrid->addWidget(optDBQuantity, 1, 0);
    quantityGrid->addWidget(cboQuantityField, 1, 1);
    quantityGrid->addWidget(fraStartPosition, 2, 0, 1, 2);
    quantityGrid->setColumnStretch(1, 1);

    fraRecords = named(new QGroupBox(QStringLiteral("Records"), this), "fraRecords");
    fraRecordRange = named(new QWidget(fraRecords), "fraRecordRange");
    txtSelectedRecords = named(new QLineEdit(fraRecordRange), "txtSelectedRecords");
    txtSelectedRecords->setReadOnly(true);
    txtSelectedRecords->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cmdDBRecordSelection =
        named(new QPushButton(QStringLiteral("Se&lect..."), fraRecordRange), "cmdDBRecordSelection");
    cmdDBRecordSelection->setAutoDefault(false);
    auto* rangeRow = new QHBoxLayout(fraRecordRange);
    rangeRow->setContentsMargins(0, 0, 0, 0);
    rangeRow->addWidget(txtSelectedRecords, 1);
    rangeRow->addWidget(cmdDBRecordSelection);
    fraNoFieldsPresentNote = named(new QWidget(fraRecords), "fraNoFieldsPresentNote");
    // Replaced by the note that fits the document when it is set.
    lblRecordsNote = named(new QLabel(QStringLiteral("Document does not contain any db-linked fields."),
                                      fraNoFieldsPresentNote),
                           "lblRecordsNote");
    lblRecordsNote->setWordWrap(true);
    lblRecordsNote->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* noteRow = new QVBoxLayout(fraNoFieldsPresentNote);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->addWidget(lblRecordsNote);
    auto* recordsBox = new QVBoxLayout(fraRecords);
    recordsBox->addWidget(fraRecordRange);
    recordsBox->addWidget(fraNoFieldsPresentNote);

    fraPages = named(new QGroupBox(QStringLiteral("Pages"), this), "fraPages");
    chkAllPages = named(new QCheckBox(QStringLiteral("&All"), fraPages), "chkAllPages");
    auto* lblFrom = named(new QLabel(QStringLiteral("&From:"), fraPages), "lblFrom");
    jSpinText_StartPage = spinBox(fraPages, "jSpinText_StartPage", 1);
    lblFrom->setBuddy(jSpinText_StartPage);
    auto* lblTo = named(new QLabel(QStringLiteral("to"), fraPages), "lblTo");
    jSpinText_EndPage = spinBox(fraPages, "jSpinText_EndPage", 1);
    lblTo->setBuddy(jSpinText_EndPage);
    // From [first] to [last] of [all the pages the job has].
    auto* lblOf = named(new QLabel(QStringLiteral("of"), fraPages), "lblOf");
    lblPages = named(new QLabel(QStringLiteral("1"), fraPages), "lblPages");
    lblPages->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* pagesGrid = new QGridLayout(fraPages);
    pagesGrid->addWidget(chkAllPages, 0, 0, 1, 6);
    pagesGrid->addWidget(lblFrom, 1, 0);
    pagesGrid->addWidget(jSpinText_StartPage, 1, 1);
    pagesGrid->addWidget(lblTo, 1, 2);
    pagesGrid->addWidget(jSpinText_EndPage, 1, 3);
    pagesGrid->addWidget(lblOf, 1, 4);
    pagesGrid->addWidget(lblPages, 1, 5);
    // The sides each card prints, shown for a card that has two.
    lblPrintSideCaption = named(new QLabel(QStringLiteral("Sides to print:"), fraPages), "lblPrintSideCaption");
    txtPrintSide = named(new QLabel(fraPages), "txtPrintSide");
    txtPrintSide->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    pagesGrid->addWidget(lblPrintSideCaption, 2, 0, 1, 2);
    pagesGrid->addWidget(txtPrintSide, 2, 2, 1, 5);

    // Effects only the bitmap print method reproduces: the warning and its fix.
    fraPrintAsGraphics = named(new QWidget(this), "fraPrintAsGraphics");
    lblPrintAsGraphicsNote = named(new QLabel(modCaptionsCommon::getMessageGraphicsNeedSendBitmap(), fraPrintAsGraphics),
                                   "lblPrintAsGraphicsNote");
    lblPrintAsGraphicsNote->setWordWrap(true);
    lblPrintAsGraphicsNote->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    jHyperLabel_AutoFix = named(new jHyperLabel(fraPrintAsGraphics), "jHyperLabel_AutoFix");
    jHyperLabel_AutoFix->setKvqText(modCaptionsCommon::getCaptionAutoFixProblem());
    jHyperLabel_AutoFix->lblHyperText->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* graphicsBox = new QVBoxLayout(fraPrintAsGraphics);
    graphicsBox->setContentsMargins(0, 0, 0, 0);
    graphicsBox->addWidget(lblPrintAsGraphicsNote);
    graphicsBox->addWidget(jHyperLabel_AutoFix, 0, Qt::AlignLeft);
    fraPrintAsGraphics->hide();

    cmdPreview = named(new QPushButton(QStringLiteral("&Preview"), fraPages), "cmdPreview");
    cmdPreview->setAutoDefault(false);
    pagesGrid->addWidget(cmdPreview, 1, 6);
    pagesGrid->setColumnStretch(6, 1);
    pagesGrid->setAlignment(cmdPreview, Qt::AlignRight);
    auto* frameButtons = named(new QWidget(this), "frameButtons");
    cmdPrint = named(new QPushButton(QStringLiteral("Print"), frameButtons), "cmdPrint");
    cmdPrint->setDefault(true);
    clsDialogButtons dialogButtons(frameButtons);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdPrint);
    frameButtons->setLayout(buttons);
    buttons->setContentsMargins(0, 0, 0, 0);

    auto* top = new QVBoxLayout(this);
    top->addWidget(fraPrinter);
    top->addWidget(fraQuantity);
    top->addWidget(fraRecords);
    top->addWidget(fraPages);
    top->addWidget(fraPrintAsGraphics);
    top->addWidget(frameButtons);
    setMinimumWidth(5310 / 15);

    connect(cmdNumberOfCopies, &QPushButton::clicked, this, &frmPrint::cmdNumberOfCopies_Click);
    connect(cmdPrintSetup, &QPushButton::clicked, this, &frmPrint::cmdPrintSetup_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrint::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::cmdPrint_Click);
    connect(cmdDBRecordSelection, &QPushButton::clicked, this, &frmPrint::cmdDBRecordSelection_Click);
    connect(jHyperLabel_AutoFix, &jHyperLabel::labelClicked, this, &frmPrint::jHyperLabel_AutoFix_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPrint::cmdHelp_Click);
    connect(cboPrinter, &QComboBox::activated, this, &frmPrint::cboPrinter_Click);
    connect(chkAllPages, &QCheckBox::clicked, this, &frmPrint::chkAllPages_Click);
    connect(optDBQuantity, &QRadioButton::clicked, this, &frmPrint::optDBQuantity_Click);
    connect(optFixedQuantity, &QRadioButton::clicked, this, &frmPrint::optFixedQuantity_Click);
    // A typed value is committed when the focus leaves its box (and before
    // Print); the arrows and the arrow keys commit at once, so the page
    // count follows them.
    for (QSpinBox* box : {jSpinText_Copies, jSpinText_StartPrintingAt})
        box->setKeyboardTracking(false);
    connect(jSpinText_Copies, &QSpinBox::editingFinished, this, &frmPrint::jSpinText_Copies_Validate);
    connect(jSpinText_StartPrintingAt, &QSpinBox::editingFinished, this,
            &frmPrint::jSpinText_StartPrintingAt_Validate);
    connect(jSpinText_Copies, &QSpinBox::valueChanged, this, [this] {
        if (!m_locked)
            jSpinText_Copies_Validate();
    });
    connect(jSpinText_StartPrintingAt, &QSpinBox::valueChanged, this, [this] {
        if (!m_locked)
            jSpinText_StartPrintingAt_Validate();
    });
    connect(cboQuantityField, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_locked)
            cboQuantityField_Validate();
    });

    modL10::localizeForm(this);
}

clsZDOSession* frmPrint::session() const
{
    return m_document ? m_document->getZDOSession().get() : nullptr;
}

void frmPrint::setDocument(std::shared_ptr<clsDocument>& document)
{
    if (!document)
        document = std::make_shared<clsDocument>();
    m_document = document;
    writeValuesToUI();
}

void frmPrint::writeValuesToUI()
{
    m_locked = true;
    try {
        const QString caption = m_document->getCaption();
        setWindowTitle(caption.isEmpty() ? modCaptionsCommon::getCaptionPrint()
                                         : modCatalogue::text(key::captionPrintDocument, {caption}));
        m_plan = std::make_shared<clsPrintController>();
        m_plan->setDocument(m_document);
        m_linked = m_plan->isLinkedWithDB();
        chkAllPages->setChecked(true);
        writeValuesToPrinterUI();
        writeValuesToCopiesUI();
        if (m_linked)
            writeValuesToRecordsUI();
        else
            showRecordsFrame(true);
        // A document that reads its copies from a column rereads them now,
        // which marks it changed.
        const bool quantities = m_linked && session() && session()->getDBQuantity()->getApplyToPrinting();
        refreshPageCount(quantities);
        if (!quantities)
            m_modified = false;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmPrint.writeValuesToUI"), &e);
    }
    m_locked = false;
}

void frmPrint::writeValuesToPrinterUI()
{
    const auto settings = printerOf(*m_document);
    if (!settings)
        return;
    settings->synchronizeWithPrinter();
    if (settings->isPrinterMissing() && settings->getPrinterObject())
        modCatalogue::show(key::printerMissing, mb::OKOnly | mb::Exclamation, key::titlePrinterMissing,
                           {settings->getPrinterName(), settings->getPrinterObject()->deviceName()});
    // The installed printers, and the document's own while it is missing.
    const bool wasLocked = m_locked;
    m_locked = true;
    fillPrinterNames(cboPrinter, settings->getPrinterName());
    m_locked = wasLocked;
    // A type of no family of its own (8 with no printer, or one this build
    // does not know) prints through the system's ordinary driver.
    const QString type = modPrinterTypes::displayName(settings->getPrinterType());
    txtPrinterType->setText(type.isEmpty() ? modCaptionsCommon::getCaptionWindowsCompatiblePrinter()
                                           : modL10::getLocalizedString(type));
    txtPrinterPort->setText(breakableAddress(modL10::getLocalizedString(modKVH::getPortName(settings->getPrinterObject().get()))));
    growToFit();
    showPrintAsGraphicsWarning();
}

// The dialog's own least width keeps its layout from widening it, so a
// printer type or address longer than the one it opened with (another
// printer chosen, or another type set up) widens and lengthens the dialog
// here rather than being cut off.
void frmPrint::growToFit()
{
    if (!isVisible() || !layout())
        return;
    // The printer frame's own layout takes the new texts first (a text set
    // only asks it to, later), so that the dialog's layout sees the frame's
    // new least size.
    if (fraPrinter->layout())
        fraPrinter->layout()->activate();
    layout()->activate();
    const int w = std::max(width(), layout()->totalMinimumSize().width());
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : layout()->totalSizeHint().height();
    if (w > width() || h > height())
        resize(w, std::max(h, height()));
}

// The warning shows while the document's effects need the bitmap method
// and its printer settings do not print so.
void frmPrint::showPrintAsGraphicsWarning()
{
    const bool warn = modPrint::isPrintAsGraphicsNeeded(*m_document);
    if (warn != fraPrintAsGraphics->isVisibleTo(this)) {
        fraPrintAsGraphics->setVisible(warn);
        fitHeight();
    }
}

// The frames stack from the top and the buttons end the dialog: a warning
// shown or hidden while it is open takes or gives back its own room.
void frmPrint::fitHeight()
{
    if (!isVisible() || !layout())
        return;
    layout()->activate();
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    resize(width(), std::max(wanted, minimumSizeHint().height()));
}

void frmPrint::enableQuantity(bool linked)
{
    const bool fromColumn = linked && optDBQuantity->isChecked();
    jSpinText_Copies->setEnabled(!fromColumn);
    cboQuantityField->setEnabled(fromColumn);
}

void frmPrint::writeValuesToCopiesUI()
{
    const auto options = optionsOf(*m_document);
    if (!options)
        return;
    const bool wasLocked = m_locked;
    m_locked = true;
    optFixedQuantity->setVisible(m_linked);
    optDBQuantity->setVisible(m_linked);
    cboQuantityField->setVisible(m_linked);
    lblNumberOfCopies->setVisible(!m_linked);
    if (m_linked && session()) {
        if (const auto columns = modZDO::listQuantityColumns(session()))
            modListBox::fillBox(cboQuantityField, *columns);
        const bool fromColumn = session()->getDBQuantity()->getApplyToPrinting();
        optDBQuantity->setEnabled(cboQuantityField->count() > 0);
        (fromColumn && optDBQuantity->isEnabled() ? optDBQuantity : optFixedQuantity)->setChecked(true);
    }
    enableQuantity(m_linked);
    jSpinText_Copies->setValue(options->getCopies());
    const auto tpl = m_document->getPageSettings()->getTemplateInfo();
    const bool manyCells = tpl && (tpl->getRows() > 1 || tpl->getColumns() > 1);
    fraStartPosition->setVisible(manyCells);
    jSpinText_StartPrintingAt->setRange(1, m_plan->labelsPerPage());
    jSpinText_StartPrintingAt->setValue(options->getStartPrintingAt());
    m_locked = wasLocked;
}

void frmPrint::writeValuesToRecordsUI()
{
    clsZDOSession* s = session();
    if (!s)
        return;
    const auto selection = s->getPrintSelection();
    QString ranges = selection ? selection->getRangeList() : QString();
    int32_t rows = selection ? selection->getListMax() : 0;
    // The caller's list counts the records it chose, as the user sees them.
    if (!ranges.isEmpty() && !m_countedPlaces.isEmpty()) {
        ranges = m_countedPlaces;
        rows = m_countedRows;
    }
    QString summary;
    if (ranges.isEmpty()) {
        summary = modCaptionsCommon::getMessageNoRecordsSelectedForPrinting();
    } else {
        summary = modCatalogue::text(key::recordsOfList, {ranges, rows});
        if (s->isFilterApplied())
            summary += QLatin1Char(' ') + modCaptionsCommon::getCaptionFiltered();
    }
    txtSelectedRecords->setText(summary);
    // The box is as wide as the summary: the whole of it shows.
    const QFontMetrics metrics(txtSelectedRecords->font());
    const int margins = txtSelectedRecords->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    txtSelectedRecords->setMinimumWidth(metrics.horizontalAdvance(summary) + margins);
    showRecordsFrame(true);
}

void frmPrint::countSelectionAs(const QString& places, int32_t rows)
{
    m_countedPlaces = places;
    m_countedRows = rows;
    if (m_linked && session())
        writeValuesToRecordsUI();
}

void frmPrint::showRecordSelectionButton(bool visible)
{
    m_recordSelection = visible;
    cmdDBRecordSelection->setVisible(visible && m_linked);
}

// The selection lists the records of an open source; each state that
// leaves it nothing to list is named in its own message instead of an
// empty list. Without a filter the table must hold records; a filtered
// set may be empty, so that the filter can be changed in the dialog.
bool frmPrint::mayChooseRecords(clsZDOSession& s)
{
    const clsZDOCommand* command = s.getCommand();
    if (!s.isLinked()) {
        modMSGDB::showConnectionErrorMessage();
        return false;
    }
    if (!s.getSchema() || !s.getSchema()->containsTables()) {
        modMSGDB::showNoTablesDefinedMessage();
        return false;
    }
    if (!s.getRecordset() || !s.getRecordset()->isRecordsetOpen()) {
        modMSGDB::showNoFieldsInTableSourceMessage(command ? command->getLinkedTableNameWithCategory() : QString());
        return false;
    }
    return (command && command->isFilterApplied()) || modZDO::areRecordsPresent(&s);
}

void frmPrint::cmdDBRecordSelection_Click()
{
    clsZDOSession* s = session();
    if (!m_linked || !s || !mayChooseRecords(*s))
        return;
    const QList<QVariant> before = modZDORecordIdentity::printSelectionIdentities(*s);
    frmZDOSelectRecords dialog(this);
    if (!dialog.initializeDialog(s) || dialog.exec() != QDialog::Accepted)
        return;
    // Chosen here, the records are counted in the design's order.
    m_countedPlaces.clear();
    const bool wasModified = m_modified;
    writeValuesToRecordsUI();
    refreshPageCount(true);
    // Ok on the records already chosen leaves nothing for the design to save.
    if (modZDORecordIdentity::printSelectionIdentities(*s) == before)
        m_modified = wasModified;
}

// The printer settings take the bitmap method; the job then reproduces the
// effects. Not a change the caller has to save: the warning comes back on
// a printer that does not print that way.
void frmPrint::jHyperLabel_AutoFix_Click()
{
    modPrint::fixPrintAsGraphics(*m_document);
    showPrintAsGraphicsWarning();
}

void frmPrint::showRecordsFrame(bool visible)
{
    cmdDBRecordSelection->setVisible(m_recordSelection && m_linked);
    fraRecords->setVisible(visible);
    if (!visible)
        return;
    QString note;
    if (!m_linked)
        note = modCatalogue::text(common::messageNoDatabaseLinkedFields);
    else if (session() && session()->isFilterApplied() && session()->getRecordset()->getRecordCount() <= 0)
        note = modCatalogue::text(db::noRecordsInLinkedTable);
    lblRecordsNote->setText(note);
    fraNoFieldsPresentNote->setVisible(!note.isEmpty());
    fraRecordRange->setVisible(note.isEmpty());
}

void frmPrint::writeValuesToPageUI(int32_t startPage, int32_t endPage)
{
    m_pages = m_plan ? std::max(1, m_plan->getTotalPagesToPrint()) : 1;
    const bool all = chkAllPages->isChecked();
    for (QSpinBox* box : {jSpinText_StartPage, jSpinText_EndPage}) {
        box->setRange(1, m_pages);
        box->setEnabled(!all);
    }
    jSpinText_StartPage->setValue(all || startPage == 0 ? 1 : startPage);
    jSpinText_EndPage->setValue(all || endPage == 0 ? m_pages : endPage);
    // Every copy of every record is counted; a sheet printed on both sides
    // is one page, as the job's progress counts it, and the sides are shown
    // under the count.
    lblPages->setText(QString::number(m_pages));
    showPrintSide();
}

void frmPrint::showPrintSide()
{
    const auto settings = m_document ? printerOf(*m_document) : nullptr;
    const auto designs = m_document ? clsCollDesigns::ofDocument(*m_document) : nullptr;
    const auto design = designs ? designs->getCurrentDesign() : nullptr;
    const PrintSide side = settings ? settings->getPrintSide() : PrintSide::front;
    const bool shown = (design && design->getDoubleSided()) || side != PrintSide::front;
    lblPrintSideCaption->setVisible(shown);
    txtPrintSide->setVisible(shown);
    const char* name = side == PrintSide::both ? "Both Sides" : side == PrintSide::back ? "Back Side" : "Front Side";
    txtPrintSide->setText(modL10::tr(QString::fromLatin1(name)));
}

void frmPrint::refreshPageCount(bool recompute)
{
    if (recompute && session())
        session()->synchronizeDBQuantity();
    writeValuesToPageUI(jSpinText_StartPage->value(), jSpinText_EndPage->value());
    m_modified = true;
}

bool frmPrint::isReadyToPrint()
{
    // Refused before a file is asked for: the records must be readable.
    if (m_document && !clsPrintEngine::canReadDesignRecords(*m_document))
        return false;
    if (!m_linked)
        return true;
    // Every refusal says why: a linked design without its data session has
    // no records to print, as a table without records has none (whose check
    // tells it itself).
    clsZDOSession* s = session();
    if (!s) {
        tell(db::noRecordsInLinkedTable, db::titleNoRecordsPresent);
        return false;
    }
    if (!modZDO::areRecordsPresent(s))
        return false;
    const auto selection = s->getPrintSelection();
    if (!selection || selection->getRangeList().isEmpty()) {
        tell(db::noRecordsSelectedForPrinting, db::titleNoRecordsSelectedForPrinting);
        return false;
    }
    const clsZDOQuantity* quantity = s->getDBQuantity();
    if (quantity->getApplyToPrinting() && quantity->getTotalQuantity() <= 0) {
        tell(common::quantityValuesAreZeros, common::titleQuantityValuesAreZeros);
        return false;
    }
    return true;
}

// Commits what is still being typed: the handlers act only on a change.
void frmPrint::commitTypedValues()
{
    jSpinText_Copies->interpretText();
    jSpinText_Copies_Validate();
    jSpinText_StartPrintingAt->interpretText();
    jSpinText_StartPrintingAt_Validate();
    cboQuantityField_Validate();
}

void frmPrint::cmdPrint_Click()
{
    commitTypedValues();
    if (m_pages <= 0) {
        tell(common::nothingToPrint, common::titleNothingToPrint);
        return;
    }
    if (jSpinText_StartPage->value() > jSpinText_EndPage->value()) {
        tell(common::invalidPageRange, common::titleInvalidPageRange);
        jSpinText_StartPage->setFocus();
        return;
    }
    if (!isReadyToPrint()) {
        m_printed = false;
        return;
    }
    const auto settings = printerOf(*m_document);
    // A queue removed since the dialog showed it would hand the job to the
    // fallback printer unasked (the PDF printer without a file, at worst):
    // the dialog shows the printer the document now prints on, says why, and
    // waits for Print again.
    if (settings && settings->getPrinterObject() && !settings->getPrinterObject()->isAvailable()) {
        writeValuesToPrinterUI();
        refreshPageCount(false);
        return;
    }
    const PrinterPtr printer = settings ? settings->getPrinterObject() : nullptr;
    QString chosenFile;
    if (printer && printer->isPdf() && printer->outputFileName().isEmpty()) {
        if (!choosePdfFile(chosenFile))
            return;
        printer->setOutputFileName(chosenFile);
    }
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frmPrintProgress progress(this);
        progress.spawnPrintTask(frmPrintProgress::taskPrint, m_document, nullptr, nullptr, jSpinText_StartPage->value(),
                                jSpinText_EndPage->value(), settings ? settings->getPrintSide() : PrintSide::front,
                                true);
        QApplication::restoreOverrideCursor();
        // The next job asks for its own file.
        if (!chosenFile.isEmpty())
            printer->setOutputFileName(QString());
        // A stopped, cancelled or failed job did not print the document.
        m_printed = progress.getOutcome() == clsPrintEngine::Outcome::printed;
        // A job that failed has said why; the dialog stays with the user's
        // choices so that Print tries again once the cause is mended.
        if (progress.getOutcome() == clsPrintEngine::Outcome::failed)
            return;
        hide();
        done(m_printed ? QDialog::Accepted : QDialog::Rejected);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        modCLShare::reportCaught(QStringLiteral("cmdPrint_Click"), &e);
    }
}

bool frmPrint::choosePdfFile(QString& chosen)
{
    chosen = modCommonDialog::browseForSaveAs(modCatalogue::text(key::titlePrintToPdf), QString(),
                                              modCatalogue::text(key::filterPdfFiles), QString(),
                                              QStringLiteral("pdf"));
    return !chosen.isEmpty();
}

// The document prints on the chosen printer from now on; no other document
// and no system default changes.
void frmPrint::cboPrinter_Click()
{
    const auto settings = m_document ? printerOf(*m_document) : nullptr;
    const QString name = cboPrinter->currentText();
    if (m_locked || !settings || name == settings->getPrinterName())
        return;
    const PrinterPtr printer = modKVH::kvhSelectPrinter(name);
    if (!printer)
        return;
    settings->setPrinterName(name);
    settings->setPrinterObject(printer);
    settings->setPrinterType(modKVH::kvhDetectPrinterType(printer.get()));
    writeValuesToPrinterUI();
    refreshPageCount(false);
}

void frmPrint::cmdNumberOfCopies_Click()
{
    // The copies page may have chosen another quantity source or column:
    // the records' quantities are read again.
    if (showPrintOptions(1)) {
        writeValuesToCopiesUI();
        refreshPageCount(true);
    }
}

void frmPrint::cmdPrintSetup_Click()
{
    if (showPrintOptions(2)) {
        writeValuesToPrinterUI();
        refreshPageCount(false);
    }
}

bool frmPrint::showPrintOptions(int32_t tabs)
{
    commitTypedValues();
    return modDialogs::showPrintOptionsDialog(m_document, tabs, this);
}

void frmPrint::cmdPreview_Click()
{
    commitTypedValues();
    if (!isReadyToPrint())
        return;
    // Previewed whatever the preview answers: one that failed part way may
    // still have changed the document, which the design window then redraws.
    modDialogs::showPreviewDialog(m_document, this);
    m_previewed = true;
    // The keys come back to the button that opened the preview, also when
    // its access key pressed it while another control had the focus.
    cmdPreview->setFocus(Qt::OtherFocusReason);
    // The preview's own fix may have switched the document to the bitmap
    // method.
    showPrintAsGraphicsWarning();
}

void frmPrint::cmdCancel_Click()
{
    m_printed = false;
    reject();
}

// The close box ends the dialog like Cancel; what was already written into
// the document stays marked as changed.
void frmPrint::closeEvent(QCloseEvent* event)
{
    m_printed = false;
    QDialog::closeEvent(event);
}

void frmPrint::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

void frmPrint::chkAllPages_Click()
{
    const bool all = chkAllPages->isChecked();
    jSpinText_StartPage->setEnabled(!all);
    jSpinText_EndPage->setEnabled(!all);
    jSpinText_StartPage->setValue(1);
    jSpinText_EndPage->setValue(m_pages);
}

void frmPrint::optDBQuantity_Click()
{
    clsZDOSession* s = session();
    if (m_locked || !s)
        return;
    clsZDOQuantity* quantity = s->getDBQuantity();
    quantity->setApplyToPrinting(true);
    enableQuantity(true);
    const QString column = cboQuantityField->currentText();
    const bool reread = column != quantity->getQuantityColumn() || quantity->getTotalQuantity() == 0;
    if (reread)
        quantity->setQuantityColumn(column);
    refreshPageCount(reread);
}

void frmPrint::optFixedQuantity_Click()
{
    clsZDOSession* s = session();
    if (m_locked || !s)
        return;
    s->getDBQuantity()->setApplyToPrinting(false);
    enableQuantity(optDBQuantity->isEnabled());
    refreshPageCount(false);
}

void frmPrint::jSpinText_Copies_Validate()
{
    const auto options = m_document ? optionsOf(*m_document) : nullptr;
    if (!options || jSpinText_Copies->value() == options->getCopies())
        return;
    options->setCopies(jSpinText_Copies->value());
    refreshPageCount(false);
}

void frmPrint::jSpinText_StartPrintingAt_Validate()
{
    const auto options = m_document ? optionsOf(*m_document) : nullptr;
    if (!options || jSpinText_StartPrintingAt->value() == options->getStartPrintingAt())
        return;
    options->setStartPrintingAt(jSpinText_StartPrintingAt->value());
    refreshPageCount(false);
}

void frmPrint::cboQuantityField_Validate()
{
    clsZDOSession* s = session();
    if (!s || !m_linked || cboQuantityField->count() == 0)
        return;
    clsZDOQuantity* quantity = s->getDBQuantity();
    if (cboQuantityField->currentText() == quantity->getQuantityColumn())
        return;
    quantity->setQuantityColumn(cboQuantityField->currentText());
    refreshPageCount(true);
}
