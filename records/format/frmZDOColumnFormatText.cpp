/*
 * Runs the text column dialog, where a text column can be entered as plain text, a number, a date,
 * a drop-down choice or an image path. Each kind has its own page in a stack, and the Data Type
 * box selects the page by position, while the column stores a separate type code. writeTypeToUI
 * fills the pages from the working attributes and readTypeFromUI writes back the chosen one.
 * refreshFormatFrames is the hub: loading, a change of type and the enable box all go through it
 * to set the page, the enabled controls, the preview and the auto-update editor.
 */
#include "records/format/frmZDOColumnFormatText.h"

#include "records/forms/modRecordFormDialogs.h"
#include "records/lists/clsDropDownLists.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/format/clsDBColumnFormatText.h"
#include "images/acquire/clsCaptureDeviceChoice.h"
#include "records/format/jAutoUpdateByEntryType.h"
#include "shell/filedialogs/modBrowse.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/kit/modWindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Entry type codes by Data Type list position.
constexpr int32_t kEntryTypes[] = {0, 1, 2, 5, 3};

// Names a new widget and hands the same pointer back, so creation and naming fit in one
// expression. Some names are also looked up later with findChild, in enableNumericCurrencyOptions
// and enableImageFileNaming, so a renamed widget must be renamed there too.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Turns a list position into the stored code. The two agree for 0 to 2 and then part: position 3
// (drop-down list) is code 5 and position 4 (image path) is code 3. Any position outside the list,
// such as -1 for no selection, counts as text.
int32_t frmZDOColumnFormatText::entryTypeForPosition(int32_t position)
{
    return position >= 0 && position < 5 ? kEntryTypes[position] : 0;
}

// The reverse search: code 5 gives position 3, and a code that is not in the table, such as 4,
// falls back to position 0, text.
int32_t frmZDOColumnFormatText::positionForEntryType(int32_t code)
{
    for (int32_t p = 0; p < 5; ++p)
        if (kEntryTypes[p] == code)
            return p;
    return 0;
}

frmZDOColumnFormatText::frmZDOColumnFormatText(QWidget* parent)
    : frmZDOColumnFormatTyped({"frmZDOColumnFormatText", "Text Field Format", true, true}, parent)
{
    QWidget* tab = buildFormatTab();
    // refreshFormatFrames uses this editor, and the connections made in buildFormatTab can reach
    // that method. It therefore has to exist before the constructor ends and a click can arrive.
    jAUByType = new jAutoUpdateByEntryType(this);
    jAUByType->setObjectName(QStringLiteral("jAUByType"));
    buildFrame(jAUByType, tab, QStringLiteral("Data For&mat"));
}

// Builds the Data Format tab with its five stacked pages and connects their signals. The pages
// must be added in the order of the Data Type captions and of kEntryTypes, since the position in
// the box is used directly as the page index, and other methods fetch pages 1 to 4 by number.
QWidget* frmZDOColumnFormatText::buildFormatTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("fraTabs2"));
    auto* layout = new QVBoxLayout(tab);
    fraFormat = named(new QGroupBox(tab), "fraFormat");
    auto* inner = new QVBoxLayout(fraFormat);
    chkEnableFormatting = named(new QCheckBox(QStringLiteral("&Enable formatting"), fraFormat), "chkEnableFormatting");
    inner->addWidget(chkEnableFormatting);
    auto* typeRow = new QHBoxLayout;
    cboDataEntryType = named(new QComboBox(fraFormat), "cboDataEntryType");
    namespace key = modCaptionsCommon::key;
    // The order of these captions defines the positions that entryTypeForPosition translates;
    // moving one means moving its code and its page as well.
    for (QStringView k : {key::captionText, key::captionNumeric, key::captionDateAndTime, key::captionDropDownList,
                          key::captionImagePath})
        cboDataEntryType->addItem(modCatalogue::text(k));
    modL10::setDoNotTranslate(cboDataEntryType);
    lblDataEntryType = modWindowKit::buddyLabel(fraFormat, "lblDataEntryType", QStringLiteral("&Data Type:"), cboDataEntryType);
    typeRow->addWidget(lblDataEntryType);
    typeRow->addWidget(cboDataEntryType, 1);
    inner->addLayout(typeRow);
    fraDataEntryTypes = named(new QStackedWidget(fraFormat), "fraDataEntryTypes");
    inner->addWidget(fraDataEntryTypes);
    chkSaveFormattedData = named(
        new QCheckBox(QStringLiteral("&Replace original data with formatted data when record is saved"), fraFormat),
        "chkSaveFormattedData");
    inner->addWidget(chkSaveFormattedData);
    layout->addWidget(fraFormat);
    layout->addStretch(1);

    // Text
    auto* text = named(new QWidget(fraDataEntryTypes), "fraDataEntryTypeText");
    auto* textRows = new QFormLayout(text);
    txtDefaultValue = named(new QLineEdit(text), "txtDefaultValue");
    lblDefaultValue = modWindowKit::buddyLabel(text, "lblDefaultValue", QStringLiteral("Default &Value:"), txtDefaultValue);
    textRows->addRow(lblDefaultValue, txtDefaultValue);
    cboTextFormat = named(new QComboBox(text), "cboTextFormat");
    for (int32_t i = 0; i < 5; ++i)
        cboTextFormat->addItem(modCaptionsCommon::getTextCaseFormatCaption(i));
    modL10::setDoNotTranslate(cboTextFormat);
    lblTextFormat = modWindowKit::buddyLabel(text, "lblTextFormat", QStringLiteral("Text &Format:"), cboTextFormat);
    textRows->addRow(lblTextFormat, cboTextFormat);
    txtCustomFormat = named(new QLineEdit(text), "txtCustomFormat");
    lblCustom = modWindowKit::buddyLabel(text, "lblCustom", QStringLiteral("Cust&om Format:"), txtCustomFormat);
    textRows->addRow(lblCustom, txtCustomFormat);
    lblPreviewTextData = named(new QLabel(QStringLiteral("John Doe"), text), "lblPreviewTextData");
    modL10::setDoNotTranslate(lblPreviewTextData);
    lblPreview = named(new QLabel(QStringLiteral("Preview:"), text), "lblPreview");
    textRows->addRow(lblPreview, lblPreviewTextData);
    fraDataEntryTypes->addWidget(text);

    // Numeric
    auto* numeric = named(new QWidget(fraDataEntryTypes), "fraDataEntryTypeNumeric");
    auto* g = new QGridLayout(numeric);
    txtDefaultNumericValue = named(new QLineEdit(numeric), "txtDefaultNumericValue");
    auto* lblDefaultNumericValue = modWindowKit::buddyLabel(numeric,
                                         "lblDefaultNumericValue", QStringLiteral("Default &Value:"), txtDefaultNumericValue);
    optNumericCurrencyFormat =
        named(new QRadioButton(QStringLiteral("&Numeric / Currency Format"), numeric), "optNumericCurrencyFormat");
    cboDecimalPlaces = named(new QComboBox(numeric), "cboDecimalPlaces");
    // The validator below attaches to the line edit, which exists once the box is editable, so
    // this call comes first.
    cboDecimalPlaces->setEditable(true);
    for (int32_t i = 0; i <= 9; ++i)
        cboDecimalPlaces->addItem(QString::number(i));
    cboDecimalPlaces->setValidator(new QIntValidator(0, 9, cboDecimalPlaces));
    modL10::setDoNotTranslate(cboDecimalPlaces);
    auto* lblNumDecimalPlaces =
        modWindowKit::buddyLabel(numeric, "lblNumDecimalPlaces", QStringLiteral("De&cimal places:"), cboDecimalPlaces);
    chkIncludeCurrencySymbol =
        named(new QCheckBox(QStringLiteral("Include currency sym&bol"), numeric), "chkIncludeCurrencySymbol");
    chkIncludeLeadingZero = named(new QCheckBox(QStringLiteral("Include &leading zero for fractional values"), numeric),
                                  "chkIncludeLeadingZero");
    chkUseParenthesis =
        named(new QCheckBox(QStringLiteral("&Use parenthesis for negative numbers"), numeric), "chkUseParenthesis");
    chkGroupDigits = named(new QCheckBox(QStringLiteral("Use 1000 &separator"), numeric), "chkGroupDigits");
    optCustomFormat = named(new QRadioButton(QStringLiteral("Cust&om Format:"), numeric), "optCustomFormat");
    txtCustomNumericFormat = named(new QLineEdit(numeric), "txtCustomNumericFormat");
    lblPreviewNumericData = named(new QLabel(QStringLiteral("-1234.56"), numeric), "lblPreviewNumericData");
    modL10::setDoNotTranslate(lblPreviewNumericData);
    auto* lblNumericPreview = named(new QLabel(QStringLiteral("Preview:"), numeric), "lblNumericPreview");
    g->addWidget(lblDefaultNumericValue, 0, 0);
    g->addWidget(txtDefaultNumericValue, 0, 1);
    g->addWidget(optNumericCurrencyFormat, 1, 0, 1, 2);
    g->addWidget(lblNumDecimalPlaces, 2, 0);
    g->addWidget(cboDecimalPlaces, 2, 1);
    g->addWidget(chkIncludeCurrencySymbol, 3, 0, 1, 2);
    g->addWidget(chkIncludeLeadingZero, 4, 0, 1, 2);
    g->addWidget(chkUseParenthesis, 5, 0, 1, 2);
    g->addWidget(chkGroupDigits, 6, 0, 1, 2);
    g->addWidget(optCustomFormat, 7, 0);
    g->addWidget(txtCustomNumericFormat, 7, 1);
    g->addWidget(lblNumericPreview, 8, 0);
    g->addWidget(lblPreviewNumericData, 8, 1);
    g->setColumnStretch(1, 1);
    // The page's controls that refreshFormatFrames enables as one group before
    // enableNumericCurrencyOptions narrows them to the chosen option. A control added to the page
    // belongs in this list too.
    m_numericControls = {lblPreviewNumericData, lblNumericPreview,   lblDefaultNumericValue,   txtDefaultNumericValue,
                         optNumericCurrencyFormat, lblNumDecimalPlaces, cboDecimalPlaces,        chkGroupDigits,
                         chkIncludeCurrencySymbol, chkIncludeLeadingZero, chkUseParenthesis,     optCustomFormat,
                         txtCustomNumericFormat};
    fraDataEntryTypes->addWidget(numeric);

    // Date and time
    auto* dateTime = named(new QWidget(fraDataEntryTypes), "fraDataEntryTypeDateTime");
    auto* dateRows = new QFormLayout(dateTime);
    txtDefaultDateTimeValue = named(new QLineEdit(dateTime), "txtDefaultDateTimeValue");
    dateRows->addRow(modWindowKit::buddyLabel(dateTime,
                           "lblDefalutDateTimeValue", QStringLiteral("Default &Value:"), txtDefaultDateTimeValue),
                     txtDefaultDateTimeValue);
    cboDateTimeOption = named(new QComboBox(dateTime), "cboDateTimeOption");
    for (int32_t kind = 0; kind < 3; ++kind)
        cboDateTimeOption->addItem(modCaptionsCommon::getDateTimeKindCaption(kind));
    modL10::setDoNotTranslate(cboDateTimeOption);
    dateRows->addRow(modWindowKit::buddyLabel(dateTime, "lblDateTimeFormat", QStringLiteral("F&ormat:"), cboDateTimeOption),
                     cboDateTimeOption);
    lblPreviewDateTimeData =
        named(new QLabel(modL10::tr(QStringLiteral("April 1, 2006")), dateTime), "lblPreviewDateTimeData");
    modL10::setDoNotTranslate(lblPreviewDateTimeData);
    dateRows->addRow(named(new QLabel(QStringLiteral("Preview:"), dateTime), "lblDateTimePreview"),
                     lblPreviewDateTimeData);
    fraDataEntryTypes->addWidget(dateTime);

    // Drop-down list
    auto* list = named(new QWidget(fraDataEntryTypes), "fraDataEntryTypeDropDownList");
    auto* listLayout = new QVBoxLayout(list);
    auto* listRow = new QHBoxLayout;
    cboDropDownList = named(new QComboBox(list), "cboDropDownList");
    modL10::setDoNotTranslate(cboDropDownList);
    cmdDropDownListSetup = named(new QPushButton(QStringLiteral("&Setup..."), list), "cmdDropDownListSetup");
    listRow->addWidget(modWindowKit::buddyLabel(list, "lblDropDownList", QStringLiteral("Drop Down &List:"), cboDropDownList));
    listRow->addWidget(cboDropDownList, 1);
    listRow->addWidget(cmdDropDownListSetup);
    listLayout->addLayout(listRow);
    auto* fraDropDownListPreview = named(new QGroupBox(QStringLiteral("Previe&w"), list), "fraDropDownListPreview");
    auto* previewLayout = new QVBoxLayout(fraDropDownListPreview);
    cboDropDownListPreview = named(new QComboBox(fraDropDownListPreview), "cboDropDownListPreview");
    cboDropDownComboPreview = named(new QComboBox(fraDropDownListPreview), "cboDropDownComboPreview");
    cboDropDownComboPreview->setEditable(true);
    for (QComboBox* b : {cboDropDownListPreview, cboDropDownComboPreview}) {
        modL10::setDoNotTranslate(b);
        previewLayout->addWidget(b);
    }
    // One of the two preview boxes is visible at a time. The plain one shows first, and
    // refreshDropDownListPreview swaps them when the list accepts other entries.
    cboDropDownComboPreview->hide();
    listLayout->addWidget(fraDropDownListPreview);
    listLayout->addStretch(1);
    fraDataEntryTypes->addWidget(list);

    // Image path
    auto* image = named(new QWidget(fraDataEntryTypes), "fraDataEntryTypeImagePath");
    auto* imageLayout = new QVBoxLayout(image);
    auto* deviceRow = new QHBoxLayout;
    cboDeviceList = named(new QComboBox(image), "cboDeviceList");
    modL10::setDoNotTranslate(cboDeviceList);
    // The capture devices, read off this thread the first time.
    m_devices = new clsCaptureDeviceChoice(cboDeviceList, clsCaptureDeviceChoice::Unlisted::kept);
    auto* lblCaptureDevice = modWindowKit::buddyLabel(image, "lblCaptureDevice", QStringLiteral("&Capture Device:"), cboDeviceList);
    deviceRow->addWidget(lblCaptureDevice);
    deviceRow->addWidget(cboDeviceList, 1);
    imageLayout->addLayout(deviceRow);
    chkDisplayDeviceSelectionDialog =
        named(new QCheckBox(QStringLiteral("Display Device &Selection before capturing image"), image),
              "chkDisplayDeviceSelectionDialog");
    chkDisplayImageEditor = named(new QCheckBox(QStringLiteral("Display Image Edit&or after capturing image"), image),
                                  "chkDisplayImageEditor");
    chkAutonameImageFile =
        named(new QCheckBox(QStringLiteral("A&utomatically save image file as:"), image), "chkAutonameImageFile");
    imageLayout->addWidget(chkDisplayDeviceSelectionDialog);
    imageLayout->addWidget(chkDisplayImageEditor);
    imageLayout->addWidget(chkAutonameImageFile);
    auto* fraImagePath = named(new QGroupBox(image), "fraImagePath");
    auto* pathLayout = new QVBoxLayout(fraImagePath);
    txtImagePath = named(new QLineEdit(fraImagePath), "txtImagePath");
    pathLayout->addWidget(txtImagePath);
    auto* links = new QHBoxLayout;
    jHyperLabel_DF = named(new jHyperLabel(fraImagePath), "jHyperLabel_DF");
    jHyperLabel_DF->setKvqText(QStringLiteral("Insert Database &Field..."));
    jHyperLabel_FP = named(new jHyperLabel(fraImagePath), "jHyperLabel_FP");
    jHyperLabel_FP->setKvqText(QStringLiteral("Insert Folder Pat&h..."));
    links->addWidget(jHyperLabel_DF);
    links->addWidget(jHyperLabel_FP);
    links->addStretch(1);
    pathLayout->addLayout(links);
    imageLayout->addWidget(fraImagePath);
    auto* fileRow = new QHBoxLayout;
    cboFileType = named(new QComboBox(image), "cboFileType");
    for (int32_t i = 0; i < 4; ++i)
        cboFileType->addItem(modCaptionsCommon::getImageFileTypeCaption(i));
    modL10::setDoNotTranslate(cboFileType);
    auto* lblFileType = modWindowKit::buddyLabel(image, "lblFileType", QStringLiteral("F&ile Type:"), cboFileType);
    fileRow->addWidget(lblFileType);
    fileRow->addWidget(cboFileType, 1);
    imageLayout->addLayout(fileRow);
    imageLayout->addStretch(1);
    fraDataEntryTypes->addWidget(image);

    // The controls that follow the enable box directly, whichever page is showing. The custom text
    // format is left out because it depends on the chosen text format instead.
    m_formatControls = {lblDataEntryType, cboDataEntryType,     lblPreview,   lblPreviewTextData,
                        lblDefaultValue,  txtDefaultValue,      lblTextFormat, cboTextFormat,
                        chkSaveFormattedData, lblCaptureDevice, cboDeviceList, chkAutonameImageFile,
                        cboFileType,      chkDisplayDeviceSelectionDialog, chkDisplayImageEditor};

    // activated and clicked report what the user does, not setCurrentIndex or setChecked, so
    // filling the controls from code does not run these handlers. Those that go through guarded
    // also stay quiet while the event lock is held.
    connect(cboDataEntryType, &QComboBox::activated, this, [this] { guarded([this] { refreshFormatFrames(); }); });
    connect(chkEnableFormatting, &QCheckBox::clicked, this, [this] { guarded([this] { refreshFormatFrames(); }); });
    connect(cboTextFormat, &QComboBox::activated, this, [this] { guarded([this] { refreshFormatFrames(); }); });
    connect(chkAutonameImageFile, &QCheckBox::clicked, this,
            [this] { guarded([this] { enableImageFileNaming(chkAutonameImageFile->isChecked()); }); });
    connect(cboDecimalPlaces, &QComboBox::activated, this, [this] { guarded([this] { refreshPreview(); }); });
    for (QCheckBox* box : {chkGroupDigits, chkIncludeCurrencySymbol, chkIncludeLeadingZero, chkUseParenthesis})
        connect(box, &QCheckBox::clicked, this, [this] { guarded([this] { refreshPreview(); }); });
    connect(cboDateTimeOption, &QComboBox::activated, this, [this] { refreshPreview(); });
    connect(txtCustomFormat, &QLineEdit::textEdited, this, [this] { refreshPreview(); });
    connect(txtCustomNumericFormat, &QLineEdit::textEdited, this, [this] { refreshPreview(); });
    connect(optCustomFormat, &QRadioButton::clicked, this, [this] { enableNumericCurrencyOptions(false); });
    connect(optNumericCurrencyFormat, &QRadioButton::clicked, this, [this] { enableNumericCurrencyOptions(true); });
    connect(cboDropDownList, &QComboBox::activated, this, [this] { refreshDropDownListPreview(); });
    connect(cmdDropDownListSetup, &QPushButton::clicked, this, &frmZDOColumnFormatText::cmdDropDownListSetup_Click);
    connect(jHyperLabel_DF, &jHyperLabel::labelClicked, this, &frmZDOColumnFormatText::jHyperLabel_DF_Click);
    connect(jHyperLabel_FP, &jHyperLabel::labelClicked, this, &frmZDOColumnFormatText::jHyperLabel_FP_Click);
    return tab;
}

// Keeps the choices for later use and touches no control. The drop-down box is filled when
// writeTypeToUI runs, so the lists have to be set before that; the column names are read each time
// the field menu opens.
void frmZDOColumnFormatText::setChoices(const QString& dropDownListsBlock, const QStringList& columnNames)
{
    m_dropDownLists = dropDownListsBlock;
    m_columnNames = columnNames;
}

// Null when the working column has no format object or one that is not a text format. The pointer
// leads to the live object, so a change made through it is a change to the working attributes.
clsDBColumnFormatText* frmZDOColumnFormatText::textFormat()
{
    return dynamic_cast<clsDBColumnFormatText*>(working().getColumnFormatObject());
}

// Runs the action unless events are locked, and holds the lock until it is done, so a handler that
// passes through here cannot start a second one inside the first. Code already under the lock must
// call the target method directly, because a nested guarded call would do nothing.
void frmZDOColumnFormatText::guarded(const std::function<void()>& action)
{
    if (eventQueue()->areEventsLocked())
        return;
    clsEventLock lock(eventQueue());
    action();
}

// Loads every page, not just the visible one, so that switching the type shows the stored settings
// of the other kinds. The final refreshFormatFrames relies on the type, the check boxes and the
// radio buttons being set already, since it reads them to decide what to enable and preview.
void frmZDOColumnFormatText::writeTypeToUI()
{
    if (eventQueue()->areEventsLocked())
        return;
    clsEventLock lock(eventQueue());
    clsDBColumnFormatText* format = textFormat();
    chkEnableFormatting->setChecked(format && format->getFormattingEnabled());
    chkSaveFormattedData->setChecked(working().getSaveFormattedData());
    const int32_t position = positionForEntryType(working().getDataEntryType());
    cboDataEntryType->setCurrentIndex(position);
    const QString defaultValue = working().getDefaultValue();
    if (format) {
        // Each default box shows the value only in the stored type's frame.
        if (position == 0)
            txtDefaultValue->setText(defaultValue);
        cboTextFormat->setCurrentIndex(std::clamp(format->getTextFormat(), 0, 4));
        txtCustomFormat->setText(format->getCustomFormatString());
        // Also selects the stored list name, so the box needs no further setting here.
        refreshDropDownListChoice();
        // There is no separate flag for automatic naming: a non-empty pattern means it is on, and
        // readTypeFromUI stores an empty one to turn it off.
        chkAutonameImageFile->setChecked(!format->getAutonameFormat().isEmpty());
        txtImagePath->setText(format->getAutonameFormat());
        // Text that is not a number converts to 0 and so shows the first of the four file types,
        // as does a number outside 0 to 3.
        const int32_t fileType = format->getImageFileType().toInt();
        cboFileType->setCurrentIndex(fileType >= 0 && fileType < 4 ? fileType : 0);
        chkDisplayDeviceSelectionDialog->setChecked(format->getShowDeviceSelection());
        chkDisplayImageEditor->setChecked(format->getShowImageEditor());
        m_devices->setDevice(format->getDeviceName());
        const clsDBColumnFormatNumeric* numeric = format->getNumericFormatting();
        if (position == 1)
            txtDefaultNumericValue->setText(defaultValue);
        txtCustomNumericFormat->setText(numeric->getCustomFormatString());
        // Found by text rather than by index; a stored count without an entry, such as 12, shows
        // as 0.
        const int32_t places = cboDecimalPlaces->findText(QString::number(numeric->getNumDecimalPlaces()));
        cboDecimalPlaces->setCurrentIndex(places >= 0 ? places : 0);
        chkGroupDigits->setChecked(numeric->getGroupDigits());
        chkIncludeCurrencySymbol->setChecked(numeric->getIncludeCurrencySymbol());
        chkIncludeLeadingZero->setChecked(numeric->getIncludeLeadingZero());
        chkUseParenthesis->setChecked(numeric->getUseParenthesis());
        (txtCustomNumericFormat->text().isEmpty() ? optNumericCurrencyFormat : optCustomFormat)->setChecked(true);
        if (position == 2)
            txtDefaultDateTimeValue->setText(defaultValue);
        const int32_t option = format->getDateTimeFormatting()->getDateTimeOption();
        cboDateTimeOption->setCurrentIndex(option >= 0 && option < 3 ? option : -1);
    }
    refreshFormatFrames();
}

// Writes back the common settings and then those of the chosen kind alone, so the format details
// of the other kinds keep their stored values. It also serves refreshPreview, which calls it to
// fill the format for a moment, so it has to cope with half-finished input.
void frmZDOColumnFormatText::readTypeFromUI()
{
    clsDBColumnFormatText* format = textFormat();
    if (format)
        format->setFormattingEnabled(chkEnableFormatting->isChecked());
    const int32_t code = entryTypeForPosition(cboDataEntryType->currentIndex());
    working().setDataEntryType(code);
    working().setSaveFormattedData(chkSaveFormattedData->isChecked());
    // With formatting off, or without a text format, the type and the save flag are still stored,
    // but the default value and the details of each kind stay as they were.
    if (!chkEnableFormatting->isChecked() || !format)
        return;
    // These cases are type codes, not list positions: 5 is the drop-down list and 3 the image
    // path. The switch in refreshFormatFrames counts by position, where those two are 3 and 4.
    switch (code) {
    case 0:
        working().setDefaultValue(txtDefaultValue->text());
        format->setTextFormat(std::max(0, cboTextFormat->currentIndex()));
        format->setCustomFormatString(txtCustomFormat->text());
        break;
    case 5:
        // No selection is stored as an empty name; in that state currentText is not consulted.
        format->setDropDownListName(cboDropDownList->currentIndex() >= 0 ? cboDropDownList->currentText() : QString());
        break;
    case 3:
        format->setDeviceName(m_devices->device());
        format->setAutonameFormat(chkAutonameImageFile->isChecked() ? txtImagePath->text() : QString());
        format->setImageFileType(std::max(0, cboFileType->currentIndex()));
        format->setShowDeviceSelection(chkDisplayDeviceSelectionDialog->isChecked());
        format->setShowImageEditor(chkDisplayImageEditor->isChecked());
        break;
    case 1: {
        working().setDefaultValue(txtDefaultNumericValue->text());
        clsDBColumnFormatNumeric* numeric = format->getNumericFormatting();
        bool ok = false;
        const int32_t places = cboDecimalPlaces->currentText().trimmed().toInt(&ok);
        // An empty or unreadable entry keeps the previous number of places instead of replacing it
        // with 0.
        if (ok && places >= 0 && places <= 9)
            numeric->setNumDecimalPlaces(places);
        numeric->setIncludeCurrencySymbol(chkIncludeCurrencySymbol->isChecked());
        numeric->setIncludeLeadingZero(chkIncludeLeadingZero->isChecked());
        numeric->setUseParenthesis(chkUseParenthesis->isChecked());
        numeric->setGroupDigits(chkGroupDigits->isChecked());
        // As with automatic naming, the empty string is the mark: it means the number option, and
        // the next load selects that radio button from it.
        numeric->setCustomFormatString(optCustomFormat->isChecked() ? txtCustomNumericFormat->text() : QString());
        break;
    }
    case 2:
        working().setDefaultValue(txtDefaultDateTimeValue->text());
        // An empty choice, index -1, is stored as 0, the first entry.
        format->getDateTimeFormatting()->setDateTimeOption(std::max(0, cboDateTimeOption->currentIndex()));
        break;
    default:
        break;
    }
}

// Brings the tab in line with the enable box and the Data Type. It first switches the common
// controls, then settles the type, shows its page and lets that page's case refine what is
// enabled. It takes no lock itself: writeTypeToUI and the guarded handlers already hold one, and
// updateAutoUpdateControls calls it as it is.
void frmZDOColumnFormatText::refreshFormatFrames()
{
    const bool enabled = chkEnableFormatting->isChecked();
    for (QWidget* w : m_formatControls)
        w->setEnabled(enabled);
    // With formatting off the column is plain text, so the type goes back to position 0. Positions
    // 1 to 4 below are therefore reached with formatting on.
    if (!enabled)
        cboDataEntryType->setCurrentIndex(0);
    const int32_t position = std::max(0, cboDataEntryType->currentIndex());
    fraDataEntryTypes->setCurrentIndex(position);
    switch (position) {
    case 0: {
        // Position 4 is the last of the five text formats and the one that uses the custom format
        // box.
        const bool custom = cboTextFormat->currentIndex() == 4;
        lblCustom->setEnabled(custom);
        txtCustomFormat->setEnabled(custom);
        refreshPreview();
        break;
    }
    case 1:
        // Everything is enabled first and then reduced by the chosen option; in the reverse order
        // this loop would undo the reduction.
        for (QWidget* w : m_numericControls)
            w->setEnabled(enabled);
        if (enabled)
            enableNumericCurrencyOptions(optNumericCurrencyFormat->isChecked());
        refreshPreview();
        break;
    case 2:
        for (QWidget* w : fraDataEntryTypes->widget(2)->findChildren<QWidget*>())
            w->setEnabled(enabled);
        txtDefaultDateTimeValue->setEnabled(true);
        refreshPreview();
        break;
    case 3:
        for (QWidget* w : fraDataEntryTypes->widget(3)->findChildren<QWidget*>())
            w->setEnabled(enabled);
        // Follows the loop, because it disables both preview boxes and then enables the one that
        // fits the list.
        if (enabled)
            refreshDropDownListPreview();
        break;
    case 4:
        // The common loop above has just enabled the file type box, so this call has the last word
        // on it, according to the automatic naming check box.
        enableImageFileNaming(chkAutonameImageFile->isChecked());
        break;
    default:
        break;
    }
    jAUByType->showAutoUpdateControlForType(position);
    // The class name in the call is needed: without it the call would reach the override below,
    // which comes straight back here, and the two would recurse without end.
    frmZDOColumnFormatTyped::updateAutoUpdateControls();
}

void frmZDOColumnFormatText::updateAutoUpdateControls() { refreshFormatFrames(); }

// Gives the numeric page to one of its two options: true frees the decimal places and the four
// check boxes, false the custom format text. The label is looked up by name because buildFormatTab
// keeps it in a local variable, not in a member.
void frmZDOColumnFormatText::enableNumericCurrencyOptions(bool numberFormat)
{
    for (QWidget* w : {static_cast<QWidget*>(cboDecimalPlaces), static_cast<QWidget*>(chkGroupDigits),
                       static_cast<QWidget*>(chkIncludeCurrencySymbol), static_cast<QWidget*>(chkIncludeLeadingZero),
                       static_cast<QWidget*>(chkUseParenthesis)})
        w->setEnabled(numberFormat);
    if (auto* l = fraDataEntryTypes->widget(1)->findChild<QLabel*>(QStringLiteral("lblNumDecimalPlaces")))
        l->setEnabled(numberFormat);
    txtCustomNumericFormat->setEnabled(!numberFormat);
}

// Switches the controls that matter only when captured images are named automatically. They are
// found by name on page 4, and a name that is not found is skipped, so a mismatch would show as a
// control that stays as it was. The two link labels have their own enableUI call.
void frmZDOColumnFormatText::enableImageFileNaming(bool enabled)
{
    auto* frame = fraDataEntryTypes->widget(4);
    for (const char* name : {"lblFileType", "cboFileType", "fraImagePath", "txtImagePath"})
        if (auto* w = frame->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(enabled);
    jHyperLabel_DF->enableUI(enabled);
    jHyperLabel_FP->enableUI(enabled);
}

// Shows the effect of the controls on the sample text. The format is copied, overwritten from the
// controls, asked for its sample and then restored, so with "2" stored and "0" typed for the
// places it holds 0 just for the preview. Positions 0 to 2 have a sample label; the drop-down list
// and the image path have none here.
void frmZDOColumnFormatText::refreshPreview()
{
    clsDBColumnFormatText* format = textFormat();
    if (!format)
        return;
    const clsDBColumnFormatText backup = *format;
    readTypeFromUI();
    switch (std::max(0, cboDataEntryType->currentIndex())) {
    case 0: lblPreviewTextData->setText(format->getSampleData(0)); break;
    case 1: lblPreviewNumericData->setText(format->getSampleData(1)); break;
    case 2: lblPreviewDateTimeData->setText(format->getSampleData(2)); break;
    default: break;
    }
    format->assignObject(backup);
}

// Refills the box from the serialized lists and selects the column's stored list. If that name is
// not among them the first list is selected, and with no lists the box is disabled with nothing
// chosen. The current selection is lost on the way, so a caller that wants it back must note it
// first.
void frmZDOColumnFormatText::refreshDropDownListChoice()
{
    cboDropDownList->clear();
    clsDropDownLists lists;
    lists.readObject(m_dropDownLists);
    cboDropDownList->addItems(lists.getNames());
    cboDropDownList->setEnabled(cboDropDownList->count() > 0);
    const clsDBColumnFormatText* format = textFormat();
    const int32_t stored = format ? cboDropDownList->findText(format->getDropDownListName()) : -1;
    cboDropDownList->setCurrentIndex(stored >= 0 ? stored : (cboDropDownList->count() ? 0 : -1));
}

// Shows the entries of the selected list in the kind of box a user would get. Both boxes are
// disabled before anything else, so if no list is selected or its properties are missing, the
// early return leaves a disabled preview.
void frmZDOColumnFormatText::refreshDropDownListPreview()
{
    cboDropDownListPreview->setEnabled(false);
    cboDropDownComboPreview->setEnabled(false);
    clsDropDownLists lists;
    lists.readObject(m_dropDownLists);
    const auto desc = cboDropDownList->currentIndex() >= 0 ? lists.getDropDownListDesc(cboDropDownList->currentText()) : nullptr;
    const clsDropDownListProperties* l = desc ? desc->getDropDownListProperties() : nullptr;
    if (!l)
        return;
    // A list that accepts other entries is shown in the editable box, a closed one in the plain
    // box.
    const bool allowOthers = l->getAllowNonListEntries();
    QComboBox* shown = allowOthers ? cboDropDownComboPreview : cboDropDownListPreview;
    QComboBox* hidden = allowOthers ? cboDropDownListPreview : cboDropDownComboPreview;
    hidden->hide();
    shown->show();
    shown->setEnabled(true);
    shown->clear();
    shown->addItems(l->getListEntries());
    shown->setCurrentIndex(l->getListEntries().isEmpty() ? -1 : 0);
}

// Lets the user edit the lists on a separate object parsed from the stored text. Nothing changes
// if the dialog is not confirmed; otherwise the result is serialized back, marked as changed, and
// both the choice and the preview are rebuilt from it.
void frmZDOColumnFormatText::cmdDropDownListSetup_Click()
{
    clsDropDownLists lists;
    lists.readObject(m_dropDownLists);
    if (!modRecordFormDialogs::showDropDownListsSetupDialog(&lists, this))
        return;
    m_dropDownLists = lists.writeObject();
    m_listsChanged = true;
    // Must be read before the refill clears the box. If the list was renamed or removed, the
    // search below fails and the selection made by the refill stands.
    const QString chosen = cboDropDownList->currentText();
    refreshDropDownListChoice();
    if (const int i = cboDropDownList->findText(chosen); i >= 0)
        cboDropDownList->setCurrentIndex(i);
    refreshDropDownListPreview();
}

void frmZDOColumnFormatText::jHyperLabel_DF_Click()
{
    // The table's columns to pick from; a picture named after the column
    // itself would name every picture alike.
    QMenu menu(this);
    for (const QString& name : m_columnNames)
        menu.addAction(name)->setData(name);
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;
    const QString name = chosen->data().toString();
    // The column name may carry a prefix, so its last part is compared: for "Items.Photo" the
    // choice "photo" is refused, since case is ignored.
    if (name.compare(working().getColumnName().section(QLatin1Char('.'), -1), Qt::CaseInsensitive) == 0) {
        modMSGDB::showInvalidFieldSelectionMessage();
        return;
    }
    // Adds the marker at the end of the pattern, wherever the cursor is: "scans/" with the field
    // Code becomes "scans/<<Code>>".
    txtImagePath->setText(txtImagePath->text() + QStringLiteral("<<") + name + QStringLiteral(">>"));
}

// Appends a chosen folder to the image path pattern. An empty result from the browser means no
// folder was picked, and then neither the pattern nor the working directory changes.
void frmZDOColumnFormatText::jHyperLabel_FP_Click()
{
    QString folder = modBrowse::browseForFolder(modShellUiHost::getWorkingDirectory(), this,
                                                modL10::tr(QStringLiteral("Select Folder Path...")));
    if (folder.isEmpty())
        return;
    // Ends the folder with a separator so that whatever is appended next starts a new path part;
    // either kind of slash counts, so none is doubled.
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    txtImagePath->setText(txtImagePath->text() + folder);
    // The browser above starts from this directory, so the next search begins where this one
    // ended.
    modShellUiHost::setWorkingDirectory(folder);
}
