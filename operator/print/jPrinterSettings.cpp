/*
 * Edits a private copy of printer settings through eight combo boxes. initializeData must run
 * first: it makes the copy and loads the boxes from it. Choosing another printer changes the copy
 * at once and refills the paper type, paper size and tray lists, while the other choices stay in
 * their boxes until getPrinterSettings writes them into the copy. m_locked tells a change made by
 * the code from one made by the user, because the boxes signal both alike.
 */
#include "operator/print/jPrinterSettings.h"

#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// With translated false the box is tagged as not to be translated, which suits entries that are
// names coming from the printer.
QComboBox* list(QWidget* parent, const char* name, bool translated)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    if (!translated)
        box->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    return box;
}

// Pairs names with numbers by position, stops at the shorter list and keeps each number as item
// data. A current number that is not among them selects the first entry, and getPrinterSettings
// then stores that entry's number.
template <class Numbers>
void fill(QComboBox* box, const QStringList& names, const Numbers& numbers, int32_t current)
{
    box->clear();
    for (qsizetype i = 0; i < names.size() && i < numbers.size(); ++i)
        box->addItem(names[i], int(numbers[i]));
    const int at = box->findData(int(current));
    box->setCurrentIndex(at >= 0 ? at : 0);
}

} // namespace

void fillPrinterNames(QComboBox* box, const QString& current)
{
    box->clear();
    box->addItems(modKVH::kvhGetPrinterNames());
    // Inserting a missing name first means the lookup below finds it, so the box does not show
    // some other printer in its place.
    if (box->findText(current) < 0)
        box->insertItem(0, current);
    box->setCurrentIndex(box->findText(current));
}

jPrinterSettings::jPrinterSettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jPrinterSettings"));
    cboPrinterNames = list(this, "cboPrinterNames", false);
    cboPaperTypes = list(this, "cboPaperTypes", false);
    cboPaperNumbers = list(this, "cboPaperNumbers", false);
    cboPaperBins = list(this, "cboPaperBins", false);
    cboCropMarks = list(this, "cboCropMarks", true);
    cboPrintMethod = list(this, "cboPrintMethod", true);
    cboPrintSide = list(this, "cboPrintSide", true);
    cboSpoolOption = list(this, "cboSpoolOption", true);
    auto* form = new QFormLayout(this);
    const std::pair<const char*, QComboBox*> rows[] = {
        {"Pri&nter", cboPrinterNames},       {"Paper T&ype", cboPaperTypes}, {"Paper Si&ze", cboPaperNumbers},
        {"Pap&er Tray", cboPaperBins},       {"Crop Mar&ks", cboCropMarks},  {"Print &Method", cboPrintMethod},
        {"Print &Side", cboPrintSide},       {"Spoo&ling", cboSpoolOption},
    };
    for (const auto& [caption, box] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(box);
        form->addRow(label, box);
    }
    // The order of the entries in these four lists matters: the code below reads and writes their
    // positions, not their texts.
    for (const char* mark : {"No Marks", "Dotted Marks", "Cross Marks", "Edge Marks"})
        cboCropMarks->addItem(modL10::tr(QString::fromLatin1(mark)));
    for (const char* method : {"Send Native Commands", "Send Bitmap", "Send Inverted Bitmap"})
        cboPrintMethod->addItem(modL10::tr(QString::fromLatin1(method)));
    for (const char* side : {"Front Side", "Back Side", "Both Sides"})
        cboPrintSide->addItem(modL10::tr(QString::fromLatin1(side)));
    for (const char* spool : {"Spool Entire Batch", "Spool Each Page"})
        cboSpoolOption->addItem(modL10::tr(QString::fromLatin1(spool)));
    // This signal also fires when code clears, fills or selects in the box, hence the m_locked
    // check in the slot.
    connect(cboPrinterNames, &QComboBox::currentIndexChanged, this, &jPrinterSettings::cboPrinterNames_Click);
}

void jPrinterSettings::initializeData(const clsPrinterSettings& settings, bool doubleSided)
{
    m_settings = std::make_shared<clsPrinterSettings>();
    m_settings->assignObject(settings);
    // Without the lock, filling the names would run the slot for whichever printer is current for
    // a moment and bind the copy to it.
    m_locked = true;
    fillPrinterNames(cboPrinterNames, m_settings->getPrinterName());
    // A stored value outside 0 to 3 is brought to the nearest end: 7 shows the last entry and is
    // written back as 3.
    cboCropMarks->setCurrentIndex(std::clamp(m_settings->getCropMarks(), 0, 3));
    // Two flags become one position: graphics off gives 0 whatever the inverted flag says,
    // graphics alone gives 1, graphics with inverted gives 2.
    cboPrintMethod->setCurrentIndex(!m_settings->getPrintAsGraphics() ? 0 : m_settings->getPrintInverted() ? 2 : 1);
    cboPrintSide->setCurrentIndex(modPrintSide::toStored(m_settings->getPrintSide()));
    cboPrintSide->setEnabled(doubleSided);
    cboSpoolOption->setCurrentIndex(m_settings->getSpoolEachPage() ? 1 : 0);
    fillPrinterLists();
    m_locked = false;
}

// Reads the printer object held by the copy, so a new printer must be set there before this runs.
// Numbers the copy already holds stay selected where the new printer offers them too.
void jPrinterSettings::fillPrinterLists()
{
    const clsPrinter* printer = m_settings->getPrinterObject().get();
    fill(cboPaperTypes, modKVH::getMediaTypeNames(printer), modKVH::getMediaTypeNumbers(printer),
         m_settings->getPaperTypeNumber());
    fill(cboPaperNumbers, modKVH::getPaperNames(printer), modKVH::getPaperNumbers(printer),
         m_settings->getPaperNumber());
    fill(cboPaperBins, modKVH::getBinNames(printer), modKVH::getBinNumbers(printer), m_settings->getBinNumber());
}

// Another printer: the copy binds it and offers its own trays and papers.
void jPrinterSettings::cboPrinterNames_Click()
{
    if (m_locked || !m_settings)
        return;
    // When no printer is returned for the name, the copy keeps its former printer and the lists
    // stay as they are.
    const PrinterPtr printer = modKVH::kvhSelectPrinter(cboPrinterNames->currentText());
    if (!printer)
        return;
    m_settings->setPrinterName(printer->deviceName());
    m_settings->setPrinterObject(printer);
    m_settings->setPrinterType(modKVH::kvhDetectPrinterType(printer.get()));
    m_locked = true;
    fillPrinterLists();
    m_locked = false;
}

// Gives nullptr before initializeData. The result is the object this widget goes on editing, not a
// snapshot, so a later printer change or call writes into it as well.
std::shared_ptr<clsPrinterSettings> jPrinterSettings::getPrinterSettings()
{
    if (!m_settings)
        return nullptr;
    m_settings->setPaperTypeNumber(cboPaperTypes->currentData().toInt());
    m_settings->setPaperNumber(cboPaperNumbers->currentData().toInt());
    m_settings->setBinNumber(cboPaperBins->currentData().toInt());
    m_settings->setCropMarks(cboCropMarks->currentIndex());
    m_settings->setPrintAsGraphics(cboPrintMethod->currentIndex() > 0);
    m_settings->setPrintInverted(cboPrintMethod->currentIndex() == 2);
    // A disabled box means the document is not double-sided; the stored side is then left
    // untouched.
    if (cboPrintSide->isEnabled())
        m_settings->setPrintSide(modPrintSide::fromStored(cboPrintSide->currentIndex()));
    m_settings->setSpoolEachPage(cboSpoolOption->currentIndex() == 1);
    return m_settings;
}
