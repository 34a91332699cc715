/*
 * Runs the scanner configuration dialog on private copies of the caller's scanner and record view,
 * and holds the helpers that settle the page source when no dialog is open. Control values go
 * round in a loop: a choice is read into the copies, then the dependent lists are rebuilt from
 * them, and OK assigns the copies back to the caller. The m_locked flag keeps the handlers from
 * re-entering while controls are being filled or read. The page source takes a separate path,
 * being kept in the scan driver and in the local settings rather than in the copies. Looking for
 * scanners runs on a worker thread, whose answer is queued back to the application's thread.
 */
#include "windows/scan/frmScanner.h"

#include "core/helpers/modOffThread.h"

#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/session/clsZDORecordView.h"
#include "data/types/modADODataTypes.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/scan/modScannerLists.h"
#include "images/idscan/modScanner.h"
#include "images/idscan/modScannerScanShell.h"
#include "platform/scanner/saneScanner.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Grid column indexes; they must match the column count and the header order set in the
// constructor.
constexpr int kNameColumn = 0;
constexpr int kFieldColumn = 1;
// Hidden column holding the text "True" or "False"; it decides which of the two editors, image or
// text fields, serves the row, both when opening the editor and when reading the grid back.
constexpr int kBinaryColumn = 2;

QComboBox* dropDown(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    return box;
}

// Selects the entry of that text, else the first; a stored text the list
// does not offer gives way to the list's first entry.
QString settle(QComboBox* box, const QStringList& items, const QString& stored)
{
    // With an empty list the index stays -1 and the returned text is empty. Otherwise the return
    // value is what is now shown, which the caller compares with the stored text: stored "B"
    // against the list "C", "D" shows and returns "C".
    box->clear();
    box->addItems(items);
    const int index = box->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index >= 0 ? index : 0);
    return box->currentText();
}

void selectByData(QComboBox* box, int32_t value)
{
    // Falls back to the first entry when the value is not offered, so the caller has to read the
    // selection back to learn what was settled on.
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

// The field number of a shown caption in an editor's list; -1 when the
// list does not hold it, whatever an earlier row made current.
int32_t fieldOfCaption(const QComboBox* editor, const QString& caption)
{
    // An empty caption means no mapping; leaving before the search keeps the data of a blank list
    // entry from being taken for a field number.
    if (caption.isEmpty())
        return -1;
    const int index = editor->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 ? editor->itemData(index).toInt() : -1;
}

} // namespace

// Builds the controls and starts the search for scanners, but shows no settings yet: m_scanner and
// m_view stay null until setData, so the handlers connected here have to cope with that.
frmScanner::frmScanner(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmScanner"));
    setWindowTitle(QStringLiteral("Scanner Configuration"));
    auto* layout = new QVBoxLayout(this);
    tabMain = new QTabWidget(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));

    auto* settings = new QWidget;
    auto* settingsLayout = new QVBoxLayout(settings);
    fraDetectedDevice = new QGroupBox(QStringLiteral("Detected Scanner"), settings);
    fraDetectedDevice->setObjectName(QStringLiteral("fraDetectedDevice"));
    auto* device = new QHBoxLayout(fraDetectedDevice);
    lblDetectedDeviceName = new QLabel(QStringLiteral("None"), fraDetectedDevice);
    lblDetectedDeviceName->setObjectName(QStringLiteral("lblDetectedDeviceName"));
    // The scanner's own name.
    modL10::setDoNotTranslate(lblDetectedDeviceName);
    cmdCalibrateScanner = new QPushButton(QStringLiteral("Ca&librate Scanner..."), fraDetectedDevice);
    cmdCalibrateScanner->setObjectName(QStringLiteral("cmdCalibrateScanner"));
    device->addWidget(lblDetectedDeviceName, 1);
    device->addWidget(cmdCalibrateScanner);
    settingsLayout->addWidget(fraDetectedDevice);
    // The device and the document's choices share one form, so their
    // lists start on one line whatever the labels' lengths.
    auto* form = new QFormLayout;
    cboDevice = dropDown("cboDevice", settings);
    // Device names are the devices' own.
    modL10::setDoNotTranslate(cboDevice);
    form->addRow(QStringLiteral("Dev&ice:"), cboDevice);
    cboDocumentType = dropDown("cboDocumentType", settings);
    cboProcessingType = dropDown("cboProcessingType", settings);
    cboRegion = dropDown("cboRegion", settings);
    cboCountry = dropDown("cboCountry", settings);
    cboState = dropDown("cboState", settings);
    // Jurisdictions are names, shown as they are.
    for (QComboBox* box : {cboRegion, cboCountry, cboState})
        modL10::setDoNotTranslate(box);
    form->addRow(QStringLiteral("&Document:"), cboDocumentType);
    form->addRow(QStringLiteral("&Processing:"), cboProcessingType);
    form->addRow(QStringLiteral("&Region:"), cboRegion);
    form->addRow(QStringLiteral("&Country:"), cboCountry);
    form->addRow(QStringLiteral("S&tate:"), cboState);
    // The form layout makes the labels itself from the row texts, so they can be fetched and given
    // object names only after the rows are added.
    const std::pair<QComboBox*, const char*> labels[] = {{cboDocumentType, "lblDocumentType"},
                                                         {cboProcessingType, "lblProcessing"},
                                                         {cboRegion, "lblRegion"},
                                                         {cboCountry, "lblCountry"},
                                                         {cboState, "lblState"}};
    for (const auto& [box, name] : labels)
        if (QWidget* label = form->labelForField(box))
            label->setObjectName(QString::fromLatin1(name));
    settingsLayout->addLayout(form);
    chkAutoFeed = new QCheckBox(QStringLiteral("Enable &Auto-Feed"), settings);
    chkAutoFeed->setObjectName(QStringLiteral("chkAutoFeed"));
    settingsLayout->addWidget(chkAutoFeed);
    settingsLayout->addStretch(1);
    tabMain->addTab(settings, QStringLiteral("&Settings"));

    auto* mapping = new QWidget;
    auto* mappingLayout = new QVBoxLayout(mapping);
    lblSelectFieldMappings =
        new QLabel(QStringLiteral("Select database fields to auto-fill using the available scanner fields."), mapping);
    lblSelectFieldMappings->setObjectName(QStringLiteral("lblSelectFieldMappings"));
    lblSelectFieldMappings->setWordWrap(true);
    mappingLayout->addWidget(lblSelectFieldMappings);
    msgFieldMapping = new QTableWidget(0, 3, mapping);
    msgFieldMapping->setObjectName(QStringLiteral("msgFieldMapping"));
    msgFieldMapping->setHorizontalHeaderLabels({QStringLiteral("Database Field"), QStringLiteral("Scanner Field"), QString()});
    // The column is hidden, not left out, because its cells are read back later to pick the editor
    // of a row.
    msgFieldMapping->setColumnHidden(kBinaryColumn, true);
    msgFieldMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msgFieldMapping->verticalHeader()->hide();
    msgFieldMapping->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgFieldMapping->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control, not round the cells.
    msgFieldMapping->setTabKeyNavigation(false);
    // Mouse events arrive at the viewport and key events at the table itself, so both need the
    // filter.
    msgFieldMapping->viewport()->installEventFilter(this);
    msgFieldMapping->installEventFilter(this);
    mappingLayout->addWidget(msgFieldMapping, 1);
    // The editors are children of the viewport so that the cell rectangles, which are in viewport
    // coordinates, can be used directly as their geometry.
    cboScannerTextFields = dropDown("cboScannerTextFields", msgFieldMapping->viewport());
    cboScannerImageFields = dropDown("cboScannerImageFields", msgFieldMapping->viewport());
    for (QComboBox* editor : {cboScannerTextFields, cboScannerImageFields}) {
        editor->hide();
        editor->installEventFilter(this);
        modL10::setDoNotTranslate(editor);
        // The activated signal comes only from a user's choice, not from setCurrentIndex, so
        // preselecting an entry when the editor opens does not write to the cell.
        connect(editor, &QComboBox::activated, this, [this, editor] { cellEditorChosen(editor); });
    }
    tabMain->addTab(mapping, QStringLiteral("&Field Mapping"));
    layout->addWidget(tabMain, 1);

    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    layout->addLayout(buttons);

    // The state list is left out because no other list is built from it; its choice is simply read
    // on the next refresh or on OK.
    for (QComboBox* box : {cboDocumentType, cboProcessingType, cboRegion, cboCountry})
        connect(box, &QComboBox::activated, this, &frmScanner::refreshUI);
    connect(cboDevice, &QComboBox::activated, this, &frmScanner::cboDevice_Click);
    connect(cmdCalibrateScanner, &QPushButton::clicked, this, [this] {
        if (m_scanner)
            m_scanner->calibrate();
    });
    // An open editor is placed once, over its cell; after scrolling it would cover a different
    // row, so it is hidden.
    connect(msgFieldMapping->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmScanner::hideCellEditors);
    connect(cmdOK, &QPushButton::clicked, this, &frmScanner::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    setMinimumSize(420, 380);
    modL10::localizeForm(this);
    // Comes after the localising, so the entries added here have to be localised by fillDevices
    // itself.
    fillDevices();
}

namespace {

// Settings key of the page source, shared by OK, the start-up restore and the file prompt before a
// scan; all three must use the same one.
const QString kSourceKey = QStringLiteral("IDScannerSource");
// Item data that marks the "Image File..." entry. It is not a path and must not reach the driver
// or the settings, which is why OK tests for it before storing.
const QString kBrowse = QStringLiteral("browse");

// The image file pages are read from, as the device list's "Image File..."
// asks for it; empty when none is chosen.
QString browseForImageSource()
{
    return modCommonDialog::browseForFile(
        modL10::getLocalizedString(QStringLiteral("Select Image...")), QString(),
        modL10::getLocalizedString(QStringLiteral("Images")) + QStringLiteral("|*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff"));
}

} // namespace

namespace {

// A look-up still running when the dialog has gone on and the application
// ends is waited for (for a while), so it never answers into an application
// that is being taken down.
void waitAtExit(QThread* worker)
{
    // The list has no lock, so this function is to be called from one thread only, which here is
    // the thread that creates the dialogs.
    static QList<QPointer<QThread>> running;
    static bool routine = false;
    // Threads delete themselves when finished, which turns their guarded pointers null; dropping
    // those keeps the list from growing with each dialog opened.
    running.removeAll(nullptr);
    running << QPointer<QThread>(worker);
    if (routine)
        return;
    // The exit routine is registered once and goes through the whole list, so later workers only
    // need to be added to it.
    routine = true;
    qAddPostRoutine([] {
        // The limit of 10 seconds applies to each thread in turn, so two stuck look-ups can hold
        // up the exit for 20 seconds.
        for (const QPointer<QThread>& t : std::as_const(running))
            if (t)
                t->wait(QDeadlineTimer(10000));
        running.clear();
    });
}

} // namespace

// The image file in use and an entry to choose a file at once; the SANE
// scanners join the list when SANE has answered, asked off the window's
// thread (looking for scanners can take seconds).
void frmScanner::fillDevices()
{
    cboDevice->clear();
    // A source with the prefix "sane:" names a scanner and gets no entry yet. Until the scanners
    // are in, such a source is not found below and "Image File..." at index 0 is shown in its
    // place.
    const QString source = modScannerScanShell::getDocumentSource();
    if (!source.isEmpty() && !source.startsWith(QLatin1String("sane:")))
        cboDevice->addItem(QFileInfo(source).fileName(), source);
    cboDevice->addItem(modL10::getLocalizedString(QStringLiteral("Image File...")), kBrowse);
    const int current = cboDevice->findData(source);
    cboDevice->setCurrentIndex(current >= 0 ? current : 0);
    m_deviceIndex = cboDevice->currentIndex();
    m_devicesListed = false;
    // The dialog may be closed before the scanners answer. The guarded pointer is tested only
    // inside the queued call, which runs on the application's thread where the dialog is also
    // destroyed, so it cannot vanish between test and use.
    QPointer<frmScanner> self(this);
    QThread* worker = QThread::create([self] {
        std::vector<saneScanner::Device> devices = saneScanner::listDevices();
        // Queued to the application object and not to the dialog, since the dialog may no longer
        // exist when the worker gets here.
        QMetaObject::invokeMethod(
            qApp,
            [self, devices = std::move(devices)] {
                if (self)
                    self->addSaneDevices(devices);
            },
            Qt::QueuedConnection);
    });
    // Nobody else owns the worker; it is deleted through its own finished signal, so this must be
    // connected before the start.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    waitAtExit(worker);
    worker->start();
}

void frmScanner::addSaneDevices(const std::vector<saneScanner::Device>& devices)
{
    const QString source = modScannerScanShell::getDocumentSource();
    const QSignalBlocker quiet(cboDevice);
    // Scanners go in front in the order listed, which keeps "Image File..." last. With two
    // scanners, a file entry at index 0 moves to 2 and the browse entry from 1 to 3.
    int at = 0;
    for (const saneScanner::Device& d : devices)
        cboDevice->insertItem(at++, d.label + QStringLiteral(" (") + d.name + QLatin1Char(')'),
                              QStringLiteral("sane:") + d.name);
    // Inserting in front has shifted the indexes, so the selection is looked up again by its data
    // and m_deviceIndex is taken anew.
    const int current = cboDevice->findData(source);
    cboDevice->setCurrentIndex(current >= 0 ? current : 0);
    m_deviceIndex = cboDevice->currentIndex();
    m_devices = devices;
    // Set before the refresh below, which shows a scanner's name only once this is true.
    m_devicesListed = true;
    refreshDetectedScanner();
}

// Named from the devices listed off the window's thread: until they are
// in, a scanner's name is not known yet and nothing is shown.
void frmScanner::refreshDetectedScanner()
{
    if (!m_scanner)
        return;
    // An image file source does not depend on the device list, so its text can be shown at once.
    const bool known = m_devicesListed || modScannerScanShell::isImageFileSource();
    lblDetectedDeviceName->setText(known ? modScannerScanShell::getScannerModelName(m_devices) : QString());
}

void frmScanner::cboDevice_Click()
{
    // An ordinary entry is only remembered here, as the one to return to; the driver gets the new
    // source on OK, so Cancel leaves it unchanged.
    if (cboDevice->currentData().toString() != kBrowse) {
        m_deviceIndex = cboDevice->currentIndex();
        return;
    }
    const QString path = browseForImageSource();
    if (path.isEmpty()) {
        // No file was chosen: the list returns to the entry that was current before "Image
        // File..." was picked.
        cboDevice->setCurrentIndex(m_deviceIndex);
        return;
    }
    // A new file goes just before the last entry, so "Image File..." stays at the end: with 3
    // entries it is inserted at index 2 and the browse entry moves to 3. A file already listed is
    // selected again, not added twice.
    if (cboDevice->findData(path) < 0)
        cboDevice->insertItem(cboDevice->count() - 1, QFileInfo(path).fileName(), path);
    cboDevice->setCurrentIndex(cboDevice->findData(path));
    m_deviceIndex = cboDevice->currentIndex();
}

frmScanner::~frmScanner() = default;

// Keeps the caller's objects for OK and works on copies. The record view is held as a plain
// pointer, so the caller must keep it alive until the dialog has ended.
void frmScanner::setData(const ScannerPtr& scanner, clsZDORecordView* recordView)
{
    if (m_locked)
        return;
    m_locked = true;
    // Without both objects nothing is filled and only Cancel ends the dialog.
    if (!scanner || !recordView)
        return;
    m_callerScanner = scanner;
    m_callerView = recordView;
    // The copy is created with the type of the caller's scanner before its values are assigned.
    // When no scanner can be created the scanner controls stay unfilled, but the field mapping is
    // still shown.
    m_scanner = modScanner::createScanner(scanner->getType());
    if (m_scanner)
        m_scanner->assignObject(*scanner);
    m_view = std::make_unique<clsZDORecordView>();
    m_view->assignObject(*recordView);
    writeValuesToUI();
    m_locked = false;
}

// The scanner part comes first because it settles the document type, processing and region choices
// before the field lists are asked from that same scanner.
void frmScanner::writeValuesToUI()
{
    writeValuesToScannerUI();
    writeValuesToFieldMappingUI();
}

// Captions are looked up in the editor lists as last loaded, so this has to run before the lists
// are rebuilt for changed scanner settings.
void frmScanner::readValuesFromUI()
{
    readValuesFromScannerUI();
    readValuesFromFieldMappingUI();
}

// Loads each list, selects the stored value or else the first entry, and writes the settled value
// back, so that the working copy agrees with what is shown before the next list is asked for.
void frmScanner::writeValuesToScannerUI()
{
    if (!m_scanner)
        return;
    refreshDetectedScanner();
    modScannerLists::loadDocumentTypeComboBox(cboDocumentType, m_scanner->getDocumentTypes());
    selectByData(cboDocumentType, m_scanner->getDocumentType());
    m_scanner->setDocumentType(cboDocumentType->currentData().toInt());
    modScannerLists::loadProcessingTypeComboBox(cboProcessingType, m_scanner->getProcessingTypes());
    selectByData(cboProcessingType, m_scanner->getProcessingType());
    m_scanner->setProcessingType(cboProcessingType->currentData().toInt());
    // Each list depends on the one before it: the countries on the region
    // settled just now, the states on the country.
    const QString region = settle(cboRegion, m_scanner->getRegions(), m_scanner->getRegion());
    // Must happen before the countries are fetched: if the stored region was not offered, the
    // countries have to be those of the region now shown.
    if (region != m_scanner->getRegion())
        m_scanner->setRegion(region);
    const QString country = settle(cboCountry, m_scanner->getCountries(), m_scanner->getCountry());
    if (country != m_scanner->getCountry())
        m_scanner->setCountry(country);
    const QString state = settle(cboState, m_scanner->getStates(), m_scanner->getState());
    if (state != m_scanner->getState())
        m_scanner->setState(state);
    chkAutoFeed->setChecked(m_scanner->getAutoFeed());
}

// Refills the grid from the column attributes of the working view, one row per column, then loads
// the two editors with the fields of the current scanner settings.
void frmScanner::writeValuesToFieldMappingUI()
{
    if (!m_view)
        return;
    try {
        hideCellEditors();
        // Repainting is off while the rows are filled, so each way out, the early return and the
        // exception included, has to turn it on again.
        msgFieldMapping->setUpdatesEnabled(false);
        const clsZDOColumnAttributesList& list = m_view->getColumnAttributesList();
        const int n = list.getNumberOfItems();
        msgFieldMapping->setRowCount(n);
        // The attribute list counts from 1 and the grid from 0: with three columns, r runs from 1
        // to 3 and fills rows 0 to 2.
        for (int r = 1; r <= n; ++r) {
            const auto attributes = list.getColumnAttriubtesAtIndex(r);
            if (!attributes) {
                msgFieldMapping->setUpdatesEnabled(true);
                return;
            }
            // Binary columns take image fields and the others text fields; the result is kept as
            // text in the hidden column.
            const bool binary = modADODataTypes::isBinaryDataType(attributes->getColumnType());
            msgFieldMapping->setItem(r - 1, kNameColumn, new QTableWidgetItem(attributes->getColumnName()));
            msgFieldMapping->setItem(
                r - 1, kFieldColumn,
                new QTableWidgetItem(modCaptionsCommon::getIDDocumentFieldCaption(attributes->getScannerField())));
            msgFieldMapping->setItem(r - 1, kBinaryColumn,
                                     new QTableWidgetItem(binary ? QStringLiteral("True") : QStringLiteral("False")));
        }
        msgFieldMapping->setUpdatesEnabled(true);
        if (m_scanner) {
            modScannerLists::loadFieldComboBox(cboScannerTextFields, m_scanner->getTextFields(), true);
            modScannerLists::loadFieldComboBox(cboScannerImageFields, m_scanner->getImageFields(), true);
        }
    } catch (...) {
        modCLShare::reportError(QStringLiteral("frmScanner.writeValuesToFieldMappingUI"), 5);
        msgFieldMapping->setUpdatesEnabled(true);
    }
}

// Region, country and state are set in the order in which they depend on each other, as when the
// lists are filled.
void frmScanner::readValuesFromScannerUI()
{
    if (!m_scanner)
        return;
    // An empty list has index -1 and no data, which toInt would turn into 0; the test keeps that
    // from being stored as a type.
    if (cboDocumentType->currentIndex() >= 0)
        m_scanner->setDocumentType(cboDocumentType->currentData().toInt());
    if (cboProcessingType->currentIndex() >= 0)
        m_scanner->setProcessingType(cboProcessingType->currentData().toInt());
    m_scanner->setRegion(cboRegion->currentText());
    m_scanner->setCountry(cboCountry->currentText());
    m_scanner->setState(cboState->currentText());
    m_scanner->setAutoFeed(chkAutoFeed->isChecked());
}

// Turns the captions in the grid back into field numbers, since the cells hold only text. An empty
// caption, or one the row's editor does not list, is stored as -1.
void frmScanner::readValuesFromFieldMappingUI()
{
    if (!m_view)
        return;
    try {
        msgFieldMapping->setUpdatesEnabled(false);
        for (int r = 0; r < msgFieldMapping->rowCount(); ++r) {
            const auto text = [&](int column) {
                const QTableWidgetItem* item = msgFieldMapping->item(r, column);
                return item ? item->text() : QString();
            };
            const QComboBox* editor =
                text(kBinaryColumn) == QLatin1String("True") ? cboScannerImageFields : cboScannerTextFields;
            const int32_t field = fieldOfCaption(editor, text(kFieldColumn));
            // Looked up by column name and not by row number, so the name cell serves as the key
            // and must hold the unchanged name.
            const auto attributes = m_view->getColumnAttributes(text(kNameColumn));
            if (!attributes)
                break;
            attributes->setScannerField(field);
        }
        msgFieldMapping->setUpdatesEnabled(true);
    } catch (...) {
        modCLShare::reportError(QStringLiteral("frmScanner.readValuesFromFieldMappingUI"), 5);
        msgFieldMapping->setUpdatesEnabled(true);
    }
}

// Runs after a choice that other lists depend on. For a new region, the read stores it along with
// the old country; the write then loads the countries of the new region, keeps the old country if
// it is offered or takes the first, and does the same for the states.
void frmScanner::refreshUI()
{
    if (m_locked)
        return;
    m_locked = true;
    readValuesFromUI();
    writeValuesToUI();
    m_locked = false;
}

void frmScanner::hideCellEditors()
{
    cboScannerTextFields->hide();
    cboScannerImageFields->hide();
}

// Lays the text or image editor over the scanner field cell of the row. A row outside the grid, or
// one without a column name, only closes an editor that is open.
void frmScanner::showFieldMappingCombo(int row)
{
    hideCellEditors();
    if (row < 0 || row >= msgFieldMapping->rowCount())
        return;
    // The row is made current because cellEditorChosen writes into the current row; the editor
    // itself does not know which row it belongs to.
    msgFieldMapping->setCurrentCell(row, kFieldColumn);
    const QTableWidgetItem* name = msgFieldMapping->item(row, kNameColumn);
    if (!name || name->text().isEmpty())
        return;
    const QTableWidgetItem* binary = msgFieldMapping->item(row, kBinaryColumn);
    QComboBox* editor = binary && binary->text() == QLatin1String("True") ? cboScannerImageFields : cboScannerTextFields;
    const QTableWidgetItem* caption = msgFieldMapping->item(row, kFieldColumn);
    const QRect cell = msgFieldMapping->visualRect(msgFieldMapping->model()->index(row, kFieldColumn));
    // A row lower than the list box would cut it off, so the larger height wins: a cell of 20 and
    // a hint of 26 give 26.
    editor->setGeometry(cell.left(), cell.top(), cell.width(), qMax(cell.height(), editor->sizeHint().height()));
    // A caption that is not offered shows the first entry, but the cell keeps its text until the
    // user actually picks something.
    const int index = editor->findText(caption ? caption->text() : QString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    editor->setCurrentIndex(index >= 0 ? index : 0);
    editor->show();
    // With the focus on the editor, Esc reaches it, and losing the focus hides it again through
    // the event filter.
    editor->setFocus();
}

// Copies only the chosen caption into the cell; the working view gets the field number when the
// grid is next read.
void frmScanner::cellEditorChosen(QComboBox* editor)
{
    if (m_locked || editor->currentIndex() < 0)
        return;
    const int row = msgFieldMapping->currentRow();
    if (row >= 0) {
        if (QTableWidgetItem* item = msgFieldMapping->item(row, kFieldColumn))
            item->setText(editor->currentText());
    }
    editor->hide();
    msgFieldMapping->setFocus();
}

// Opens and closes the cell editors. Only handled keys are consumed; mouse and focus events are
// passed on, so the grid and the lists still do their own work with them.
bool frmScanner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgFieldMapping->viewport() && event->type() == QEvent::MouseButtonRelease && !m_locked) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Gives -1 for a click below the last row, in which case no editor opens.
        const int row = msgFieldMapping->rowAt(mouse->position().toPoint().y());
        m_locked = true;
        if (row >= 0)
            showFieldMappingCombo(row);
        m_locked = false;
    } else if (watched == msgFieldMapping && event->type() == QEvent::KeyPress && !m_locked) {
        // From the keyboard: Space, Enter or F2 opens the editor on the row.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            showFieldMappingCombo(msgFieldMapping->currentRow());
            // Consumed so that Enter does not go on to press the dialog's default button.
            return true;
        }
    } else if ((watched == cboScannerTextFields || watched == cboScannerImageFields) && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc closes the cell editor, not the dialog.
        static_cast<QWidget*>(watched)->hide();
        msgFieldMapping->setFocus();
        return true;
    } else if ((watched == cboScannerTextFields || watched == cboScannerImageFields) && event->type() == QEvent::FocusOut) {
        auto* editor = static_cast<QComboBox*>(watched);
        // Opening the drop-down list also takes the focus from the box; hiding it then would close
        // the list before anything could be chosen.
        if (!editor->view()->isVisible())
            editor->hide();
    }
    return QDialog::eventFilter(watched, event);
}

void frmScanner::cmdOK_Click()
{
    if (m_locked)
        return;
    // "Image File..." shown once the scanners are in (the only entry where
    // none is found) is what Scan is to use: the file is asked for now, as
    // choosing the entry asks for it. Without a file the dialog stays open.
    if (m_devicesListed && cboDevice->currentData().toString() == kBrowse) {
        // Remembered because a cancelled file prompt puts the list back to the earlier entry,
        // while the dialog should stay open showing what the user had on pressing OK.
        const int shown = cboDevice->currentIndex();
        cboDevice_Click();
        const QString chosen = cboDevice->currentData().toString();
        // Still the browse entry, or a scanner, means that no file came out of the prompt.
        if (chosen == kBrowse || chosen.startsWith(QLatin1String("sane:"))) {
            cboDevice->setCurrentIndex(shown);
            return;
        }
    }
    m_locked = true;
    readValuesFromUI();
    const QString source = cboDevice->currentData().toString();
    // If OK comes before the scanners are listed, "Image File..." may merely stand in for a
    // scanner chosen earlier. The marker is then skipped, and the driver and the settings keep
    // their source.
    if (!source.isEmpty() && source != kBrowse) {
        modScannerScanShell::setDocumentSource(source);
        if (const auto registry = modApp::getRegistryDB())
            registry->setValue(kSourceKey, source);
    }
    // The only place where the caller's objects are changed; leaving by Cancel just drops the
    // working copies.
    if (m_callerScanner && m_scanner)
        m_callerScanner->assignObject(*m_scanner);
    if (m_callerView && m_view)
        m_callerView->assignObject(*m_view);
    m_locked = false;
    accept();
}

namespace modScanDialogs {

void applyStoredDocumentSource()
{
    // A source already set in this run takes precedence over the stored one.
    if (!modScannerScanShell::getDocumentSource().isEmpty())
        return;
    if (const auto registry = modApp::getRegistryDB())
        modScannerScanShell::setDocumentSource(registry->getValue(kSourceKey));
}

// True means that scanning can go ahead: a source is already set, a scanner was found, or the user
// has just given a file. A scanner that is found is not made the source here.
bool chooseImageFileWhereNoScanner()
{
    if (!modScannerScanShell::getDocumentSource().isEmpty())
        return true;
    // Looking for scanners can take seconds: off the window's thread.
    bool found = false;
    // The result is captured by reference, which works because the call returns only after the
    // look-up has finished.
    modOffThread::runAndWait([&found] { found = !saneScanner::listDevices().empty(); });
    if (found)
        return true;
    const QString path = browseForImageSource();
    if (path.isEmpty())
        return false;
    // Set in the driver for the coming scan and stored for later runs; if there is no settings
    // store, the choice still holds for this run.
    modScannerScanShell::setDocumentSource(path);
    if (const auto registry = modApp::getRegistryDB())
        registry->setValue(kSourceKey, path);
    return true;
}

} // namespace modScanDialogs
