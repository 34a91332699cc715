/*
 * Edits a private copy of a document's printer settings and hands it back. initializeData copies
 * the given settings, binds the copy to its printer and fills the controls; getPrinterSettings
 * reads the controls into that copy and returns it. Choosing another printer rebinds the copy at
 * once and refills the tray and paper lists, which come from the driver. The event queue's lock
 * keeps the printer list's handler from running while code changes that list, whereas the three
 * paper lists write to the copy whenever their selection changes.
 */
#include "windows/print/jPrinterSettings.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/files/modUNCName.h"
#include "core/helpers/modMeasurements.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/print/frmPrinterProperties.h"
#include "dialogs/thermal/clsThermalDialogs.h"
#include "document/clsPageSettings.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrinterTypes.h"
#include "print/printers/modPrinterTypesTable.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/controls/jElidedComboBox.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The printer types in the order the list offers them, with their codes.
constexpr int32_t kTypeOrder[] = {9, 3, 5, 1, 10, 2, 0, 4, 11, 12, 6, 7};

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The lists of the driver's and the system's names keep their width and cut
// a long name with an ellipsis (whole in the tooltip and the drop-down);
// the program's own lists are as wide as their entries.
QComboBox* list(QWidget* parent, const char* name, bool translated)
{
    if (translated)
        return named(new QComboBox(parent), name);
    auto* box = named(new jElidedComboBox(parent), name);
    box->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    return box;
}

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A label drawn small with the marks of one kind around it (0 none,
// 1 dotted outline, 2 crosses at the corners, 3 ticks at the edges).
QPixmap cropMarksPicture(int kind)
{
    QPixmap picture(36, 24);
    picture.fill(Qt::white);
    QPainter p(&picture);
    const QRect label(8, 6, 20, 12);
    p.fillRect(label, QColor(0xD8, 0xE4, 0xF0));
    QPen pen(Qt::black);
    if (kind == 1) {
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // drawRect draws its right and bottom lines one pixel past the rectangle, hence 1 there
        // against -2 at the left and top: the label covers x 8 to 27 and the outline runs at 6 and
        // 29, two pixels off on either side.
        p.drawRect(label.adjusted(-2, -2, 1, 1));
    } else if (kind == 2) {
        p.setPen(pen);
        for (const QPoint corner : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()}) {
            p.drawLine(corner - QPoint(4, 0), corner + QPoint(4, 0));
            p.drawLine(corner - QPoint(0, 4), corner + QPoint(0, 4));
        }
    } else if (kind == 3) {
        p.setPen(pen);
        for (const int x : {label.left(), label.right()}) {
            p.drawLine(x, 0, x, 3);
            p.drawLine(x, 21, x, 23);
        }
        for (const int y : {label.top(), label.bottom()}) {
            p.drawLine(0, y, 5, y);
            p.drawLine(30, y, 35, y);
        }
    }
    return picture;
}

// The entry whose item data is the number, else the first entry.
void selectByData(QComboBox* box, int32_t number)
{
    // A number the list does not hold selects the first entry, and an empty list gives -1. Where a
    // list writes to the settings on selection, the fallback entry's number can therefore replace
    // the one asked for.
    const int at = box->findData(int(number));
    box->setCurrentIndex(at >= 0 ? at : (box->count() > 0 ? 0 : -1));
}

// Pairs names with numbers up to the shorter of the two lists. Adding the first entry to an empty
// box selects it, which for the paper lists writes that entry's number into the settings. current
// is passed by value and read before the filling starts, so selectByData can still put the wanted
// number back.
template <class Numbers>
void fill(QComboBox* box, const QStringList& names, const Numbers& numbers, int32_t current)
{
    box->clear();
    if (names.isEmpty() || numbers.isEmpty())
        return;
    for (qsizetype i = 0; i < names.size() && i < numbers.size(); ++i)
        box->addItem(names[i], int(numbers[i]));
    selectByData(box, current);
}

} // namespace

// Lists the system's printers and selects current. A name the system does not list is put at the
// top, so it stays visible and selected. The selection changes on the way; jPrinterSettings holds
// its event lock around the call so that its handler does not take these changes for the user's
// choice.
void fillPrinterNames(QComboBox* box, const QString& current)
{
    box->clear();
    box->addItems(modKVH::kvhGetPrinterNames());
    if (box->findText(current) < 0)
        box->insertItem(0, current);
    box->setCurrentIndex(box->findText(current));
}

// Builds the panel and fills the lists whose entries are fixed; the printer and paper lists stay
// empty until initializeData. The signals are connected last, so the filling above them sets off
// none of the handlers.
jPrinterSettings::jPrinterSettings(QWidget* parent)
    : QWidget(parent), m_settings(std::make_shared<clsPrinterSettings>()), m_queue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jPrinterSettings"));

    cboPrinterNames = list(this, "cboPrinterNames", false);
    cmdProperties = modWindowKit::button(this, "cmdProperties", "P&roperties...", modWindowKit::Enter::LeavesToDefault, "Show Printer's Properties");
    cboPrinterTypes = list(this, "cboPrinterTypes", true);
    lblPrinterTypes = modWindowKit::buddyLabel(this, "lblPrinterTypes", "Printer &Type", cboPrinterTypes);
    cmdAutoDetect = modWindowKit::button(this, "cmdAutoDetect", "Auto &Detect...", modWindowKit::Enter::LeavesToDefault, "Detect Printer Type");
    cmdAdvanced = modWindowKit::button(this, "cmdAdvanced", "Ad&vanced Settings...", modWindowKit::Enter::LeavesToDefault, "Show Advanced Printer Properties");
    printerGrid = new QGridLayout;
    printerGrid->addWidget(modWindowKit::buddyLabel(this, "lblPrinterNames", "Pri&nter", cboPrinterNames), 0, 0);
    printerGrid->addWidget(cboPrinterNames, 0, 1);
    printerGrid->addWidget(cmdProperties, 0, 2);
    printerGrid->addWidget(lblPrinterTypes, 1, 0);
    printerGrid->addWidget(cboPrinterTypes, 1, 1);
    printerGrid->addWidget(cmdAutoDetect, 1, 2);
    printerGrid->addWidget(cmdAdvanced, 2, 2);
    printerGrid->setColumnStretch(1, 1);
    fraSeparator1 = separator(this, "fraSeparator1");

    fraPaperOptions = named(new QWidget(this), "fraPaperOptions");
    cboPaperTypes = list(fraPaperOptions, "cboPaperTypes", false);
    cboPaperNumbers = list(fraPaperOptions, "cboPaperNumbers", false);
    cboPaperBins = list(fraPaperOptions, "cboPaperBins", false);
    cmdAutoSelect = modWindowKit::button(fraPaperOptions, "cmdAutoSelect", "&Auto Select...", modWindowKit::Enter::LeavesToDefault, "Automatically select the paper size");
    // The label and its list share a widget of their own, so showCropMarksUI and the report layout
    // hide both in one call.
    fraCropMarks = named(new QWidget(fraPaperOptions), "fraCropMarks");
    cboCropMarks = list(fraCropMarks, "cboCropMarks", true);
    auto* cropRow = new QHBoxLayout(fraCropMarks);
    cropRow->setContentsMargins(0, 0, 0, 0);
    cropRow->addWidget(modWindowKit::buddyLabel(fraCropMarks, "lblCropMarks", "Crop Mar&ks", cboCropMarks));
    cropRow->addWidget(cboCropMarks, 1);
    auto* paperGrid = new QGridLayout(fraPaperOptions);
    paperGrid->setContentsMargins(0, 0, 0, 0);
    paperGrid->addWidget(modWindowKit::buddyLabel(fraPaperOptions, "lblPaperTypes", "Paper T&ype", cboPaperTypes), 0, 0);
    paperGrid->addWidget(cboPaperTypes, 0, 1);
    paperGrid->addWidget(modWindowKit::buddyLabel(fraPaperOptions, "lblPaperNumbers", "Paper Si&ze", cboPaperNumbers), 1, 0);
    paperGrid->addWidget(cboPaperNumbers, 1, 1);
    paperGrid->addWidget(cmdAutoSelect, 1, 2);
    paperGrid->addWidget(modWindowKit::buddyLabel(fraPaperOptions, "lblPaperBins", "Pap&er Tray", cboPaperBins), 2, 0);
    paperGrid->addWidget(cboPaperBins, 2, 1);
    paperGrid->addWidget(fraCropMarks, 3, 0, 1, 3);
    paperGrid->setColumnStretch(1, 1);
    fraSeparator2 = separator(this, "fraSeparator2");

    fraPrintMethod = named(new QWidget(this), "fraPrintMethod");
    cboPrintMethod = list(fraPrintMethod, "cboPrintMethod", true);
    cboPrintSide = list(fraPrintMethod, "cboPrintSide", true);
    lblPrintSide = modWindowKit::buddyLabel(fraPrintMethod, "lblPrintSide", "Print &Side", cboPrintSide);
    cboSpoolOption = list(fraPrintMethod, "cboSpoolOption", true);
    chkCalibrate = named(new QCheckBox(QStringLiteral("Cali&brate Printer"), fraPrintMethod), "chkCalibrate");
    fraCalibration = named(new QWidget(fraPrintMethod), "fraCalibration");
    jMeasuringUnit1 = named(new jMeasuringUnit(fraCalibration), "jMeasuringUnit1");
    jTextbox_XCalibration = named(new jTextbox(fraCalibration), "jTextbox_XCalibration");
    jTextbox_YCalibration = named(new jTextbox(fraCalibration), "jTextbox_YCalibration");
    auto* calibrationRow = new QHBoxLayout(fraCalibration);
    calibrationRow->setContentsMargins(0, 0, 0, 0);
    calibrationRow->addWidget(jMeasuringUnit1);
    calibrationRow->addWidget(modWindowKit::buddyLabel(fraCalibration, "lblXCalibration", "&X:", jTextbox_XCalibration));
    calibrationRow->addWidget(jTextbox_XCalibration, 1);
    // "Y" has no access key: the paper type already answers to it.
    calibrationRow->addWidget(modWindowKit::buddyLabel(fraCalibration, "lblYCalibration", "Y:", jTextbox_YCalibration));
    calibrationRow->addWidget(jTextbox_YCalibration, 1);
    auto* methodGrid = new QGridLayout(fraPrintMethod);
    methodGrid->setContentsMargins(0, 0, 0, 0);
    methodGrid->addWidget(modWindowKit::buddyLabel(fraPrintMethod, "lblPrintMethod", "Print &Method", cboPrintMethod), 0, 0);
    methodGrid->addWidget(cboPrintMethod, 0, 1);
    methodGrid->addWidget(lblPrintSide, 1, 0);
    methodGrid->addWidget(cboPrintSide, 1, 1);
    methodGrid->addWidget(modWindowKit::buddyLabel(fraPrintMethod, "lblSpoolOption", "Spoo&ling", cboSpoolOption), 2, 0);
    methodGrid->addWidget(cboSpoolOption, 2, 1);
    methodGrid->addWidget(chkCalibrate, 3, 0, 1, 2);
    methodGrid->addWidget(fraCalibration, 4, 0, 1, 2);
    methodGrid->setColumnStretch(1, 1);

    // The driver's names are long; the lists keep room for them in every layout.
    for (QComboBox* box : {cboPrinterNames, cboPaperTypes, cboPaperNumbers, cboPaperBins}) {
        box->setMinimumContentsLength(20);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    auto* top = new QVBoxLayout(this);
    top->addLayout(printerGrid);
    top->addWidget(fraSeparator1);
    top->addWidget(fraPaperOptions);
    top->addWidget(fraSeparator2);
    top->addWidget(fraPrintMethod);
    top->addStretch(1);

    // The list's order differs from the codes, so each entry carries its code as item data: index
    // 0 holds 9 and index 1 holds 3. Read and select types by data, not by index.
    for (const int32_t code : kTypeOrder)
        cboPrinterTypes->addItem(modL10::tr(modPrinterTypes::displayName(code)), int(code));
    const char* const marks[] = {"No Marks", "Dotted Marks", "Cross Marks", "Edge Marks"};
    for (int kind = 0; kind < 4; ++kind)
        cboCropMarks->addItem(QIcon(cropMarksPicture(kind)), modL10::tr(QString::fromLatin1(marks[kind])));
    cboCropMarks->setIconSize(QSize(36, 24));
    // The next three lists, like the crop marks, are read by index, so their order is fixed:
    // initializeData and readControls both count on 0, 1 and 2 here being native, bitmap and
    // inverted bitmap.
    for (const char* method : {"Send Native Commands", "Send Bitmap", "Send Inverted Bitmap"})
        cboPrintMethod->addItem(modL10::tr(QString::fromLatin1(method)));
    for (const char* side : {"Front Side", "Back Side", "Both Sides"})
        cboPrintSide->addItem(modL10::tr(QString::fromLatin1(side)));
    for (const char* spool : {"Spool Entire Batch", "Spool Each Page"})
        cboSpoolOption->addItem(modL10::tr(QString::fromLatin1(spool)));

    jMeasuringUnit1->setMeasuringUnit(modMeasurements::unitInches);
    for (jTextbox* box : {jTextbox_XCalibration, jTextbox_YCalibration}) {
        box->setValues(-kCalibrationLimit, kCalibrationLimit, kCalibrationStep, modMeasurements::unitInches, true);
        box->setValue(0);
    }
    fraCalibration->hide();
    showHidePrintSide();

    connect(cboPrinterNames, &QComboBox::currentIndexChanged, this, &jPrinterSettings::cboPrinterNames_Click);
    connect(cboPrinterTypes, &QComboBox::currentIndexChanged, this, &jPrinterSettings::cboPrinterTypes_Click);
    // activated is sent for the user's own choice and not for setCurrentIndex, so a type selected
    // by code does not count as chosen.
    connect(cboPrinterTypes, &QComboBox::activated, this, [this] { m_typeChosen = true; });
    // The three driver lists keep the record in line even while the panel
    // fills them.
    connect(cboPaperBins, &QComboBox::currentIndexChanged, this, [this](int at) {
        // Clearing a list reports index -1, which must not reach the settings as a number.
        if (at >= 0)
            m_settings->setBinNumber(cboPaperBins->itemData(at).toInt());
    });
    connect(cboPaperTypes, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (at >= 0)
            m_settings->setPaperTypeNumber(cboPaperTypes->itemData(at).toInt());
    });
    connect(cboPaperNumbers, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (at >= 0)
            m_settings->setPaperNumber(cboPaperNumbers->itemData(at).toInt());
    });
    connect(chkCalibrate, &QCheckBox::clicked, this, &jPrinterSettings::chkCalibrate_Click);
    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this,
            &jPrinterSettings::jMeasuringUnit1_MeasuringUnitChanged);
    connect(cmdProperties, &QPushButton::clicked, this, &jPrinterSettings::cmdProperties_Click);
    connect(cmdAutoDetect, &QPushButton::clicked, this, &jPrinterSettings::cmdAutoDetect_Click);
    connect(cmdAutoSelect, &QPushButton::clicked, this, &jPrinterSettings::cmdAutoSelect_Click);
    connect(cmdAdvanced, &QPushButton::clicked, this, &jPrinterSettings::cmdAdvanced_Click);
}

jPrinterSettings::~jPrinterSettings() = default;

void jPrinterSettings::showCropMarksUI(bool show) { fraCropMarks->setVisible(show); }

// Copies settings into a new object, so the caller's own stays as it is while the panel is used;
// with null settings the panel starts from a default record. A null pageSettings keeps the one
// given before.
void jPrinterSettings::initializeData(const clsPrinterSettings* settings, std::shared_ptr<clsPageSettings> pageSettings,
                                      bool forReport)
{
    m_settings = std::make_shared<clsPrinterSettings>();
    m_typeChosen = false;
    if (settings)
        m_settings->assignObject(*settings);
    if (pageSettings)
        m_pageSettings = std::move(pageSettings);
    {
        // Without the lock, filling the printer list would start cboPrinterNames_Click, with its
        // connection check and offline message, for each passing selection.
        clsEventLock lock(m_queue);
        m_settings->synchronizeWithPrinter();
        fillPrinterNames(cboPrinterNames, m_settings->getPrinterName());
        fillPaperLists();
        selectPrinterType(m_settings->getPrinterType());
        // Stored values outside the list go to its nearest end: 5 gives index 2.
        cboPrintSide->setCurrentIndex(std::clamp(modPrintSide::toStored(m_settings->getPrintSide()), 0, 2));
        // Native commands are shown when the bitmap method is off, even with the inverted flag
        // set; with the method on, the flag picks index 2 over 1.
        cboPrintMethod->setCurrentIndex(!m_settings->getPrintAsGraphics() ? 0 : m_settings->getPrintInverted() ? 2 : 1);
        cboSpoolOption->setCurrentIndex(m_settings->getSpoolEachPage() ? 1 : 0);
        cboCropMarks->setCurrentIndex(std::clamp(m_settings->getCropMarks(), 0, 3));
        jTextbox_XCalibration->setValue(m_settings->getXCalibration());
        jTextbox_YCalibration->setValue(m_settings->getYCalibration());
        // Calibration has no flag of its own: an offset other than 0 on either axis ticks the box
        // and shows the fields.
        const bool calibrated = m_settings->getXCalibration() != 0 || m_settings->getYCalibration() != 0;
        chkCalibrate->setChecked(calibrated);
        fraCalibration->setVisible(calibrated);
        // Called directly, since the printer list's handler that also does this is held back by
        // the lock.
        enableProperties();
    }
    if (forReport)
        applyReportLayout();
    alignColumns();
}

// The three sections lay out in grids of their own: their labels take the
// widest one's width and their buttons the widest one's, so every list
// starts on one line in every language and the paper lists end where the
// printer's list ends.
void jPrinterSettings::alignColumns()
{
    // Hidden labels and buttons count as well, so the columns stay put when a section is shown or
    // hidden later. A name that is not found is skipped.
    QList<QLabel*> labels;
    int labelWidth = 0;
    for (const char* name : {"lblPrinterNames", "lblPrinterTypes", "lblPaperTypes", "lblPaperNumbers", "lblPaperBins",
                             "lblCropMarks", "lblPrintMethod", "lblPrintSide", "lblSpoolOption"})
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
            label->setMinimumWidth(0);
            labels << label;
            labelWidth = std::max(labelWidth, label->sizeHint().width());
        }
    for (QLabel* label : labels)
        label->setMinimumWidth(labelWidth);
    int buttonWidth = 0;
    const std::initializer_list<QPushButton*> buttons{cmdProperties, cmdAutoDetect, cmdAdvanced, cmdAutoSelect};
    for (QPushButton* button : buttons)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton* button : buttons)
        button->setMinimumWidth(buttonWidth);
}

// Tray, paper type and paper size as the bound printer's driver lists them.
void jPrinterSettings::fillPaperLists()
{
    const clsPrinter* printer = m_settings->getPrinterObject().get();
    fill(cboPaperBins, modKVH::getBinNames(printer), modKVH::getBinNumbers(printer), m_settings->getBinNumber());
    fill(cboPaperTypes, modKVH::getMediaTypeNames(printer), modKVH::getMediaTypeNumbers(printer),
         m_settings->getPaperTypeNumber());
    fill(cboPaperNumbers, modKVH::getPaperNames(printer), modKVH::getPaperNumbers(printer),
         m_settings->getPaperNumber());
}

// Types the list does not offer (-1, 8) show as a Windows compatible printer.
void jPrinterSettings::selectPrinterType(int32_t code)
{
    // An unlisted code such as 8 selects index 0, whose code is 9, and the next readControls
    // stores that 9 in the copy.
    const int at = cboPrinterTypes->findData(int(code));
    cboPrinterTypes->setCurrentIndex(at >= 0 ? at : 0);
    // Called by hand because setCurrentIndex sends no signal when the index stays the same, and
    // the Advanced button must still be set.
    cboPrinterTypes_Click();
}

void jPrinterSettings::cboPrinterTypes_Click()
{
    const int32_t code = cboPrinterTypes->currentData().toInt();
    cmdAdvanced->setEnabled(modPrinterTypes::isThermalPrinterType(code));
}

// Reduces the panel to printer and paper. A later initializeData without forReport does not bring
// the hidden controls back. They still hold the values initializeData gave them, and readControls
// goes on reading them, so the copy gets these values although the user cannot see them.
void jPrinterSettings::applyReportLayout()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrinterTypes, cboPrinterTypes, cmdAutoDetect, fraCropMarks,
                                                      fraSeparator2, fraPrintMethod})
        w->hide();
    // The button moves up to the place of the hidden Auto Detect button; it leaves its old cell
    // first, so the grid does not hold it twice.
    printerGrid->removeWidget(cmdAdvanced);
    printerGrid->addWidget(cmdAdvanced, 1, 2);
}

// These setters go through the lists, so the copy gets the number from the selection handler.
void jPrinterSettings::setBinNumber(int32_t bin) { selectByData(cboPaperBins, bin); }
void jPrinterSettings::setPaperTypeNumber(int32_t paperType) { selectByData(cboPaperTypes, paperType); }
void jPrinterSettings::setPaperNumber(int32_t paper) { selectByData(cboPaperNumbers, paper); }

// Hiding the list also puts it back to the front side, because readControls reads it whether it is
// visible or not.
void jPrinterSettings::enablePrintSide(bool enable)
{
    lblPrintSide->setVisible(enable);
    cboPrintSide->setVisible(enable);
    if (!enable)
        cboPrintSide->setCurrentIndex(0);
}

void jPrinterSettings::showHidePrintSide()
{
    lblPrintSide->setVisible(true);
    cboPrintSide->setVisible(true);
    cboPrintSide->setCurrentIndex(0);
}

// Another printer binds the copy and offers its own trays and papers; the
// type detected for it is proposed in the list, unless the user picked a
// type there, and reaches the copy only when the panel is read. An offline
// printer leaves everything as it was.
void jPrinterSettings::cboPrinterNames_Click()
{
    // This also stops the handler from answering its own changes, such as the return to the old
    // printer below.
    if (m_queue->areEventsLocked())
        return;
    clsEventLock lock(m_queue);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString name = cboPrinterNames->currentText();
    if (!modKVH::kvhIsNamedPrinterConnected(name)) {
        QApplication::restoreOverrideCursor();
        modCaptionsCommon::showPrinterOfflineMessage(name);
        cboPrinterNames->setCurrentIndex(cboPrinterNames->findText(m_settings->getPrinterName()));
        return;
    }
    if (name == m_settings->getPrinterName()) {
        m_settings->synchronizeWithPrinter();
    } else {
        // The name comes before the synchronising, which binds the printer, and the lists come
        // last because they ask the bound printer for its papers.
        m_settings->setPrinterName(name);
        m_settings->synchronizeWithPrinter();
        fillPaperLists();
        if (!m_typeChosen)
            selectPrinterType(modKVH::kvhDetectPrinterType(m_settings->getPrinterObject().get()));
        setPaperNumber(m_settings->getPaperNumber());
    }
    enableProperties();
    QApplication::restoreOverrideCursor();
}

void jPrinterSettings::enableProperties()
{
    const clsPrinter* printer = m_settings->getPrinterObject().get();
    cmdProperties->setEnabled(printer && !printer->isPdf());
}

// The queue's options for this program's jobs. What the dialog set on the
// printer (paper, source, type) goes into the copy and its lists; then the
// printer is bound again as after a choice in the printer list.
void jPrinterSettings::cmdProperties_Click()
{
    if (m_queue->areEventsLocked())
        return;
    try {
        // Holding the pointer keeps the printer object alive through the dialog and the rebinding
        // below.
        const PrinterPtr printer = m_settings->getPrinterObject();
        if (!printer || !frmPrinterProperties::showFor(*printer, this))
            return;
        // The dialog's choices go into the copy before cboPrinterNames_Click synchronises it with
        // the printer. If the dialog returns false, nothing is taken over.
        m_settings->setBinNumber(printer->paperBin());
        m_settings->setPaperTypeNumber(printer->mediaType());
        m_settings->setPaperNumber(printer->paperSize());
        // Has to run before the lock is taken, as it returns at once while events are locked.
        cboPrinterNames_Click();
        clsEventLock lock(m_queue);
        // For an unchanged printer the call above leaves the lists alone, so the new tray, type
        // and size are selected here.
        setBinNumber(m_settings->getBinNumber());
        setPaperTypeNumber(m_settings->getPaperTypeNumber());
        setPaperNumber(m_settings->getPaperNumber());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jPrinterSettings.cmdProperties_Click"), &e);
    }
}

// setChecked does not send clicked, so the tick set by initializeData does not get here. Unticking
// sets both offsets to 0, since initializeData would otherwise find an offset and tick the box
// again the next time.
void jPrinterSettings::chkCalibrate_Click()
{
    const bool on = chkCalibrate->isChecked();
    fraCalibration->setVisible(on);
    if (!on) {
        jTextbox_XCalibration->setValue(0);
        jTextbox_YCalibration->setValue(0);
    }
}

void jPrinterSettings::jMeasuringUnit1_MeasuringUnitChanged(int32_t unit)
{
    jTextbox_XCalibration->setDisplayUnit(unit);
    jTextbox_YCalibration->setDisplayUnit(unit);
}

// Takes the whole panel over into the copy. A list without a selection, such as a paper list of a
// driver that names no papers, leaves the copy's number as it was.
void jPrinterSettings::readControls()
{
    m_settings->setPrinterName(cboPrinterNames->currentText());
    if (cboPrinterTypes->currentIndex() >= 0)
        m_settings->setPrinterType(cboPrinterTypes->currentData().toInt());
    if (cboPaperBins->currentIndex() >= 0)
        m_settings->setBinNumber(cboPaperBins->currentData().toInt());
    if (cboPaperTypes->currentIndex() >= 0)
        m_settings->setPaperTypeNumber(cboPaperTypes->currentData().toInt());
    if (cboPaperNumbers->currentIndex() >= 0)
        m_settings->setPaperNumber(cboPaperNumbers->currentData().toInt());
    if (cboPrintSide->currentIndex() >= 0)
        m_settings->setPrintSide(modPrintSide::fromStored(cboPrintSide->currentIndex()));
    const int method = cboPrintMethod->currentIndex();
    // Index 0 clears both flags, 1 sets the bitmap flag alone and 2 sets both, the reverse of the
    // mapping in initializeData.
    m_settings->setPrintAsGraphics(method >= 1);
    m_settings->setPrintInverted(method == 2);
    m_settings->setSpoolEachPage(cboSpoolOption->currentIndex() == 1);
    if (cboCropMarks->currentIndex() >= 0)
        m_settings->setCropMarks(cboCropMarks->currentIndex());
    m_settings->setXCalibration(jTextbox_XCalibration->getValue());
    m_settings->setYCalibration(jTextbox_YCalibration->getValue());
    m_settings->synchronizeWithPrinter();
}

// Returns the panel's own object and not a fresh copy: later choices in the panel still change it,
// until initializeData starts a new one.
std::shared_ptr<clsPrinterSettings> jPrinterSettings::getPrinterSettings()
{
    readControls();
    return m_settings;
}

// The type the printer's driver names (its make and model, which tells a
// label printer's command language) goes into the copy at once.
void jPrinterSettings::cmdAutoDetect_Click()
{
    // Reading first makes the copy name the printer shown, and that is the one asked for its type.
    readControls();
    const int32_t code = modKVH::kvhDetectPrinterType(m_settings->getPrinterObject().get());
    m_settings->setPrinterType(code);
    selectPrinterType(code);
    // The type no longer counts as the user's pick, so another printer chosen later gets its own
    // type detected.
    m_typeChosen = false;
    modCaptionsCommon::showPrinterTypeDetectedMessage(code);
}

void jPrinterSettings::cmdAutoSelect_Click()
{
    if (!modCaptionsCommon::confirmAutoSelectPaperSize())
        return;
    // Without page settings nothing is searched, and the user gets the same failure message as
    // when no paper is found.
    const bool found = m_pageSettings && m_settings->autoSelectPaper(m_pageSettings->getPageWidth(),
                                                                     m_pageSettings->getPageHeight(),
                                                                     m_pageSettings->getPageOrientation());
    if (found)
        setPaperNumber(m_settings->getPaperNumber());
    else
        modCaptionsCommon::showAutoSelectFailedMessage();
}

// The EPL2 or ZPL2 dialog of the type chosen in the list, on the copy's
// own settings block.
void jPrinterSettings::cmdAdvanced_Click()
{
    if (!modPrinterTypes::isThermalPrinterType(cboPrinterTypes->currentData().toInt()))
        return;
    // The dialog is given the copy, so the type shown in the list has to be in it first.
    readControls();
    clsThermalDialogs().editAdvancedSettings(*m_settings, this);
}

// True at once when the printer's shared name is a UNC path; for another printer the user decides
// whether to go on with it.
bool jPrinterSettings::isValidServerPrinterSettings()
{
    const QString name = cboPrinterNames->currentText();
    if (modUNCName::isUNCPath(modUNCName::getSharedPrinterUNCName(name)))
        return true;
    return modMessages::confirmNonSharedPrinter(name);
}
