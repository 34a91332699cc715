/*
 * Runs the barcode property dialog: it builds the tabs for data, symbology, readable text, bars,
 * colours and dimensions and moves settings between them and a barcode object. writeValuesToUI
 * fills the controls from an object and readValuesFromUI stores them into one; the preview calls
 * the latter on a copy, so it draws what the controls show without changing the working copy. The
 * symbology and several of its options go into the working copy at once, because the enabling
 * rules and the check digit label ask that copy. Three guards keep handlers quiet: isFilling()
 * with the event lock, m_writing during a full fill, and m_syncing while bar height and object
 * height update each other.
 */
#include "designer/dialogs/frmBarcode.h"
#include "widgets/controls/jMeasuringUnit.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/object/modBarcodeFields.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeLinear.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "designer/dialogs/jBarcodeColors.h"
#include "designer/dialogs/modDialogLists.h"
#include "graphics/clsDrawTarget.h"
#include "objects/text/clsCompositeField.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jHyperlink.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace modPropertyDialogs::key;
using modDialogLists::showValue;
using modDialogLists::valueList;
using modDialogLists::valueOf;

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// The parent owns the label, so callers may drop the returned pointer. The buddy gets the keyboard
// focus when the label's mnemonic is pressed. Without a name the object name stays empty unless
// the caller sets one.
QLabel* caption(QStringView key, QWidget* buddy, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text(key), parent);
    label->setBuddy(buddy);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Null when the object's data is not a barcode. The pointer is borrowed: it is good only as long
// as the object keeps that data.
clsBarcode* barcodeOf(const clsObject& object)
{
    return dynamic_cast<clsBarcode*>(object.getObjectData().get());
}

using namespace modBarcodeAttributes;

// The wide-to-narrow ratios offered, in tenths: 2.0 : 1 to 3.0 : 1 in steps
// of 0.1, and for Industrial 2 of 5, which reads best with whole ratios,
// only 2.0 : 1 and 3.0 : 1.
std::vector<int32_t> ratioTenthsFor(int32_t code)
{
    if (code == Industrial2Of5)
        return {20, 30};
    std::vector<int32_t> tenths;
    // Counting in whole tenths gives exactly eleven entries, 20 to 30; adding 0.1 again and again
    // would gather rounding errors.
    for (int32_t t = 20; t <= 30; ++t)
        tenths.push_back(t);
    return tenths;
}

// The entry that shows a stored ratio where the user chooses the ratio:
// its own tenths; else the symbology's fixed ratio, 2.0 : 1 for POSTNET and
// 3.0 : 1 for the others.
double shownRatioTenths(int32_t code, bool allowed, double ratio)
{
    if (!allowed)
        return code == Postnet ? 20 : 30;
    // The result is a double because a stored ratio need not be a whole number of tenths: 2.25
    // gives 22.5.
    return ratio * 10;
}

// "2.0 : 1", "2.25 : 1": the ratio as numbers are written, with ".0" after
// a lone digit.
QString ratioEntry(double ratio)
{
    // Fifteen significant digits hide the binary rounding of values such as 2.3, and the 'g'
    // format drops trailing zeros. So 2.0 comes out as "2" and gets its ".0" below, while 2.25 is
    // already complete.
    QString number = QString::number(ratio, 'g', 15);
    if (number.size() == 1)
        number += QStringLiteral(".0");
    return number + QStringLiteral(" : 1");
}

// The symbologies that show the method list. Adding one here also needs entries in
// fillCheckDigitMethodList and a branch in readCheckDigitMethod; without them its list stays empty
// and its method is not stored when the dialog is read.
bool hasCheckDigitMethod(int32_t code) { return code == Code39 || code == Code39FullAscii || code == Codabar; }
bool isCode128Type(int32_t code) { return code == Code128 || code == Ucc128; }

// The symbology object's options, asked of the classes that have them; a
// symbology without the option answers nothing and is left alone.
std::optional<int32_t> codeSetOf(const infSymbology* s)
{
    // A dynamic_cast of a null pointer gives null, so a barcode without a symbology object also
    // ends at the empty answer.
    if (const auto* c = dynamic_cast<const clsBarcodeCode128*>(s))
        return c->getCode128CodeSet();
    if (const auto* u = dynamic_cast<const clsBarcodeUcc128*>(s))
        return u->getCode128CodeSet();
    return std::nullopt;
}

void setCodeSet(infSymbology* s, int32_t codeSet)
{
    if (auto* c = dynamic_cast<clsBarcodeCode128*>(s))
        c->setCode128CodeSet(codeSet);
    else if (auto* u = dynamic_cast<clsBarcodeUcc128*>(s))
        u->setCode128CodeSet(codeSet);
}

// UCC/EAN 128 data in code set C: the digits and the round brackets that
// set off each application identifier.
constexpr QLatin1StringView kUccCodeSetCCharacters("0123456789()");

// The characters the data box takes for the symbology (the input filter's
// set number); Code 128 takes digits only in code set C, UCC/EAN 128 digits
// and round brackets (its own set, 0).
std::optional<int32_t> inputCharsetFor(int32_t code, int32_t codeSet)
{
    // Code set 3 is C, the fourth entry of the code set list counted from 0. Code 128 therefore
    // moves between sets 1 and 11, and UCC/EAN 128 between 0 and 12, whenever the user enters or
    // leaves code set C.
    switch (code) {
    case UpcA: case Postnet: case Ean13: case Supplement5: case Supplement2: case Industrial2Of5:
    case Interleaved2Of5: case UpcE: case Msi: case Ean8: return 1;
    case Isbn: case Issn: return 16;
    case Code39: case Code93: return 10;
    case Codabar: return 13;
    case Code39FullAscii: case Code93FullAscii: return 11;
    case AustraliaPost: return 14;
    case RoyalMail: return 15;
    case Code128: return codeSet == 3 ? 1 : 11;
    case Ucc128: return codeSet == 3 ? 0 : 12;
    default: return std::nullopt;
    }
}

void applyInputCharset(jCompositeText* box, int32_t code, int32_t codeSet)
{
    // For a symbology without a set of its own the box keeps the filter it has.
    const std::optional<int32_t> charset = inputCharsetFor(code, codeSet);
    if (!charset)
        return;
    box->setKvqInputCharset(*charset);
    if (*charset == 0)
        box->setKvqCustomCharset(QString(kUccCodeSetCCharacters));
}

// The value of the list's chosen entry, at least 0; none without a choice.
std::optional<int32_t> chosenValue(const QComboBox* list)
{
    // An empty list has no current entry, and clearing a filled list announces index -1 to its
    // handler. Answering nothing here keeps that moment from being taken for a choice of value 0.
    if (list->currentIndex() < 0)
        return std::nullopt;
    return std::max(0, valueOf(list));
}

} // namespace

frmBarcode::frmBarcode(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otBarcode, 53)
{
    setObjectName(QStringLiteral("frmBarcode"));
    setWindowTitle(text(modCaptionsCommon::key::captionBarcode));
    // Once filled the title carries the symbology's name.
    modL10::setDoNotTranslate(this);
    // The data page must stay the first tab, because valuesAreValid switches to tab 0 to show the
    // user a data error. All pages are built before the connections below, which join controls of
    // different pages.
    addTab(makeDataPage(), modBarcodeTexts::key::labelData);
    addTab(makeTypePage(), barcodeTypeTab);
    addTab(makeTextPage(), readableTextTab);
    addTab(makeBarPage(), barcodePropertiesTab);
    fraColor = new jBarcodeColors(this);
    addTab(fraColor, colorTab);

    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDimensions1, dimensionsTab);

    // The typed data itself is not put into the working copy here; the label and the preview read
    // it straight from the box. While the code fills the box nothing is done, as the filling
    // method refreshes both when it has finished.
    connect(jCompositeText1, &jCompositeText::eveTextChanged, this, [this] {
        if (isFilling())
            return;
        updateCheckDigitLabel();
        refreshPreview();
    });
    connect(jCompositeText1, &jCompositeText::eveEnterPressed, cmdOK, &QPushButton::click);
    connect(jCompositeText1, &jCompositeText::eveDatabaseError, this, [this](bool error) {
        m_dbError = error;
        refreshUIForDBError();
    });
    // Object height and bar height follow each other: this connection goes one way, and the bar
    // height box, the font controls and the readable text box go the other way through
    // updateDimensionsFromBarHeight. m_syncing stops the circle after one step.
    connect(jDimensions1, &jDimensions::valuesChanged, this, &frmBarcode::updateBarHeightFromDimensions);
    // Showing or hiding the readable text by hand moves the object's height;
    // a symbology's defaults shown by the code leave it.
    connect(chkShowText, &QCheckBox::toggled, this, [this] {
        if (!isFilling())
            updateDimensionsFromBarHeight();
    });
    connect(jFontName1, &jFontName::fontNameChanged, this, &frmBarcode::updateDimensionsFromBarHeight);
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, &frmBarcode::updateDimensionsFromBarHeight);
}

// Builds the data tab. The widgets get the page or the note frame as parent and are freed with it,
// so the members hold plain pointers. The two setDoNotTranslate labels carry content, not wording.
QWidget* frmBarcode::makeDataPage()
{
    auto* page = new QWidget(this);
    jCompositeText1 = new jCompositeText(page);
    jCompositeText1->setObjectName(QStringLiteral("jCompositeText1"));
    modL10::localizeControls(jCompositeText1->getControls());
    jCompositeText1->setKvqMultiLine(false);
    jCompositeText1->setKvqIsRTF(false);
    jCompositeText1->setKvqAllowVFTag(true);
    jCompositeText1->setKvqShowInsertSymbol(false);
    auto* lblCheckDigitCaption = new QLabel(text(modBarcodeTexts::key::checkDigitCaption), page);
    lblCheckDigitCaption->setObjectName(QStringLiteral("lblCheckDigitCaption"));
    lblCheckDigit = new QLabel(page);
    lblCheckDigit->setObjectName(QStringLiteral("lblCheckDigit"));
    modL10::setDoNotTranslate(lblCheckDigit); // the check character
    fraNoteOnUcc128Usage = new QFrame(page);
    fraNoteOnUcc128Usage->setObjectName(QStringLiteral("fraNoteOnUcc128Usage"));
    auto* lblUcc128Usage = new QLabel(text(modBarcodeTexts::key::ucc128Usage), fraNoteOnUcc128Usage);
    lblUcc128Usage->setObjectName(QStringLiteral("lblUcc128Usage"));
    jHyperlinkUcc128Usage = new jHyperlink(fraNoteOnUcc128Usage);
    jHyperlinkUcc128Usage->setObjectName(QStringLiteral("jHyperlinkUcc128Usage"));
    jHyperlinkUcc128Usage->setContextId(137);
    cmdUccAIData = new QPushButton(text(modBarcodeTexts::key::buttonUccAIData), fraNoteOnUcc128Usage);
    cmdUccAIData->setObjectName(QStringLiteral("cmdUccAIData"));
    connect(cmdUccAIData, &QPushButton::clicked, this, &frmBarcode::cmdUccAIData_Click);
    auto* note = new QHBoxLayout(fraNoteOnUcc128Usage);
    note->setContentsMargins(0, 0, 0, 0);
    note->addWidget(lblUcc128Usage);
    note->addWidget(jHyperlinkUcc128Usage);
    note->addStretch();
    note->addWidget(cmdUccAIData);
    // Hidden until showUcc128Note finds UCC/EAN 128 as the symbology.
    fraNoteOnUcc128Usage->hide();
    picPreview = new QLabel(page);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setAlignment(Qt::AlignCenter);
    // This is also the size of the picture: refreshPreview fits the symbol to the minimum size,
    // not to the label's current size. Changing it changes the resolution the preview is drawn at,
    // and enlarging the dialog does not enlarge the symbol.
    picPreview->setMinimumSize(240, 100);
    modL10::setDoNotTranslate(picPreview); // the symbol's picture
    auto* form = new QFormLayout(page);
    // The buddy is the text box inside the composite control, so the caption's mnemonic puts the
    // cursor where the data is typed.
    auto* lblData = caption(modBarcodeTexts::key::labelBarcodeValue, jCompositeText1->getRtbBox(), page);
    lblData->setObjectName(QStringLiteral("lblData"));
    form->addRow(lblData, jCompositeText1);
    auto* check = new QHBoxLayout;
    check->addWidget(lblCheckDigitCaption);
    check->addWidget(lblCheckDigit);
    check->addStretch();
    form->addRow(check);
    form->addRow(fraNoteOnUcc128Usage);
    form->addRow(picPreview);
    return page;
}

// Builds the symbology tab. Lists are filled and given their first entry before any handler is
// connected at the end, since the handlers reach controls on pages that do not exist yet. Keep new
// connections below the filling.
QWidget* frmBarcode::makeTypePage()
{
    auto* page = new QWidget(this);
    // The symbologies' names are the same in every language.
    lstSymbology = new QListWidget(page);
    lstSymbology->setObjectName(QStringLiteral("lstSymbology"));
    modL10::setDoNotTranslate(lstSymbology);
    // Sorting places the rows by name, so a row number says nothing about the symbology. The code
    // travels in Qt::UserRole instead, and code that looks for an entry must compare that value.
    lstSymbology->setSortingEnabled(true);
    for (int32_t code = 0; code < kSymbologyCount; ++code) {
        auto* item = new QListWidgetItem(getBarcodeIdentifier(code));
        item->setData(Qt::UserRole, code);
        lstSymbology->addItem(item);
    }
    // Wide enough for the longest name beside the scroll bar.
    lstSymbology->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstSymbology->setFixedWidth(lstSymbology->sizeHintForColumn(0) + 2 * lstSymbology->frameWidth() +
                                  lstSymbology->verticalScrollBar()->sizeHint().width() + 4);
    // UPC-A until a barcode is shown (the list's handler is not connected yet).
    for (int i = 0; i < lstSymbology->count(); ++i)
        if (lstSymbology->item(i)->data(Qt::UserRole).toInt() == UpcA)
            lstSymbology->setCurrentRow(i);
    lblSymbologyInfo = new QLabel(text(modBarcodeTexts::key::symbologyNote), page);
    lblSymbologyInfo->setObjectName(QStringLiteral("lblSymbologyInfo"));
    lblSymbologyInfo->setWordWrap(true);
    lblSymbologyInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkIncludeCheckDigit = new QCheckBox(text(modBarcodeTexts::key::includeCheckDigit), page);
    chkIncludeCheckDigit->setObjectName(QStringLiteral("chkIncludeCheckDigit"));
    jHyperlinkIncludeCheckDigit = new jHyperlink(page);
    jHyperlinkIncludeCheckDigit->setObjectName(QStringLiteral("jHyperlinkIncludeCheckDigit"));
    jHyperlinkIncludeCheckDigit->setContextId(126);
    // Left empty here: the entries depend on the symbology and come from fillCheckDigitMethodList.
    cboCheckDigitMethods = valueList(page, "cboCheckDigitMethods", {}, 0);
    cboCode128CodeSet =
        valueList(page, "cboCode128CodeSet",
                  {modL10::getLocalizedString(QStringLiteral("Auto")), QStringLiteral("A"), QStringLiteral("B"),
                   QStringLiteral("C")},
                  0);
    // The position of an entry is the format number stored in the symbology object, so new formats
    // may only be added in the order of those numbers.
    cboAustraliaPostFormats = valueList(page, "cboAustraliaPostFormats",
                                        {QStringLiteral("Standard Customer Barcode"),
                                         QStringLiteral("Customer Barcode 2"), QStringLiteral("Customer Barcode 3"),
                                         QStringLiteral("Reply Paid Barcode")},
                                        0);
    cboIsbnFormat = valueList(page, "cboIsbnFormat",
                              {text(modBarcodeTexts::key::isbn10), text(modBarcodeTexts::key::isbn13)}, 0, true);
    // Value 0 means no add-on; the handler and refreshExtensionUI both enable the add-on's text
    // format by testing for a value other than 0.
    cboEan13Ext = valueList(page, "cboEan13Ext",
                            {modL10::getLocalizedString(QStringLiteral("None")), QStringLiteral("2-Digit"),
                             QStringLiteral("5-Digit")},
                            0);
    chkApplyExtensionFormat = new QCheckBox(text(modBarcodeTexts::key::extensionTextFormat), page);
    chkApplyExtensionFormat->setObjectName(QStringLiteral("chkApplyExtensionFormat"));
    txtExtensionFormat = new QLineEdit(page);
    txtExtensionFormat->setObjectName(QStringLiteral("txtExtensionFormat"));
    modL10::setDoNotTranslate(txtExtensionFormat);
    lblExtensionFormatDescription = new QLabel(text(textFormatDescription), page);
    lblExtensionFormatDescription->setObjectName(QStringLiteral("lblExtensionFormatDescription"));

    auto named = [page](QStringView key, QWidget* buddy, const char* name) { return caption(key, buddy, page, name); };
    auto* lblSymbology = named(symbologyLabel, lstSymbology, "lblSymbology");
    lblCheckDigitMethod = named(modBarcodeTexts::key::checkDigitMethod, cboCheckDigitMethods, "lblCheckDigitMethod");
    lblCode128CodeSet = named(modBarcodeTexts::key::code128CodeSet, cboCode128CodeSet, "lblCode128CodeSet");
    lblAustraliaPostFormat =
        named(modBarcodeTexts::key::australiaPostFormat, cboAustraliaPostFormats, "lblAustraliaPostFormat");
    lblIsbnFormat = named(modBarcodeTexts::key::isbnFormat, cboIsbnFormat, "lblIsbnFormat");
    lblExtensionType = named(modBarcodeTexts::key::extensionType, cboEan13Ext, "lblExtensionType");

    auto* symbologies = new QVBoxLayout;
    symbologies->addWidget(lblSymbology);
    symbologies->addWidget(lstSymbology, 1);
    auto* options = new QFormLayout;
    auto* include = new QHBoxLayout;
    include->addWidget(chkIncludeCheckDigit);
    include->addWidget(jHyperlinkIncludeCheckDigit);
    include->addStretch();
    options->addRow(include);
    options->addRow(lblCheckDigitMethod, cboCheckDigitMethods);
    options->addRow(lblCode128CodeSet, cboCode128CodeSet);
    options->addRow(lblAustraliaPostFormat, cboAustraliaPostFormats);
    options->addRow(lblIsbnFormat, cboIsbnFormat);
    options->addRow(lblExtensionType, cboEan13Ext);
    options->addRow(chkApplyExtensionFormat, txtExtensionFormat);
    options->addRow(lblExtensionFormatDescription);
    auto* columns = new QHBoxLayout;
    columns->addLayout(symbologies);
    columns->addLayout(options, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    // The note runs under the list and the options, in a box as wide as the
    // two columns and as high as the longest note needs in this language.
    layout->addWidget(lblSymbologyInfo);
    // Must follow the filling of both columns, because the width reserved for the note is taken
    // from their size hint.
    reserveNoteRoom(columns->sizeHint().width());

    connect(lstSymbology, &QListWidget::currentItemChanged, this, &frmBarcode::lstSymbology_Click);
    // The tick is not written to the working copy here. The calls below read the box itself, and
    // readValuesFromUI passes it to includeCheckDigit when the preview or a fetch needs it.
    connect(chkIncludeCheckDigit, &QCheckBox::toggled, this, [this] {
        if (isFilling())
            return;
        refreshEnabling();
        updateCheckDigitLabel();
        enableCheckDigitMethod();
        refreshPreview();
    });
    connect(cboCheckDigitMethods, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        const std::optional<int32_t> method = chosenValue(cboCheckDigitMethods);
        if (isFilling() || !barcode || !method)
            return;
        // The method has to be in the working copy before the label is refreshed, because
        // updateCheckDigitLabel asks that copy's barcode to work out the digit.
        if (auto* s = dynamic_cast<clsBarcodeWithMethod*>(barcode->getBarcodeObject()))
            s->setCheckDigitMethod(*method);
        updateCheckDigitLabel();
        refreshPreview();
    });
    connect(cboCode128CodeSet, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        const std::optional<int32_t> codeSet = chosenValue(cboCode128CodeSet);
        if (isFilling() || !barcode || !codeSet)
            return;
        // Stored at once, so the input filter, the tags allowed and the stored code set agree
        // before the user types the next character.
        setCodeSet(barcode->getBarcodeObject(), *codeSet);
        const int32_t code = barcode->getSymbology();
        if (isCode128Type(code))
            applyInputCharset(jCompositeText1, code, *codeSet);
        // In code set C the box takes digits only, so special character tags are refused there
        // too. This is the same rule as in setSpecialCharacterTagsAllowed; change both together.
        if (code == Code128)
            jCompositeText1->setKvqAllowSCTag(*codeSet != 3);
        refreshPreview();
    });
    connect(cboAustraliaPostFormats, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        const std::optional<int32_t> format = chosenValue(cboAustraliaPostFormats);
        // The format goes into the working copy before the label below is refreshed, since the
        // label is worked out by that copy's object.
        if (!isFilling() && barcode && format)
            if (auto* s = dynamic_cast<clsBarcodeAustraliaPost*>(barcode->getBarcodeObject()))
                s->setAustraliaPostFormat(*format);
        updateCheckDigitLabel();
        refreshPreview();
    });
    // The ISBN format reaches the barcode on Ok and Apply; the preview shows it at once.
    connect(cboIsbnFormat, &QComboBox::currentIndexChanged, this, [this] {
        if (!isFilling())
            refreshPreview();
    });
    connect(cboEan13Ext, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        const std::optional<int32_t> extension = chosenValue(cboEan13Ext);
        if (isFilling() || !barcode || !extension)
            return;
        // Must come before refreshEnabling, which reads the add-on from the working copy to decide
        // whether an extended style's text can be aligned.
        barcode->getBarcodeProperties()->setEan13Ext(*extension);
        // An add-on lets the extended style's text be aligned.
        refreshEnabling();
        enableExtensionFormat(*extension != 0);
        refreshPreview();
    });
    connect(chkApplyExtensionFormat, &QCheckBox::toggled, this, [this](bool checked) {
        if (isFilling())
            return;
        enableExtensionFormatText(checked);
        refreshPreview();
    });
    // textEdited is sent for the user's typing but not for setText, so this handler needs no
    // isFilling() test.
    connect(txtExtensionFormat, &QLineEdit::textEdited, this, &frmBarcode::refreshPreview);
    return page;
}

// Builds the readable text tab. The order of the entries in the style, placement and alignment
// lists gives the values stored in the text properties, so the entries must not be reordered.
QWidget* frmBarcode::makeTextPage()
{
    auto* page = new QWidget(this);
    chkShowText = new QCheckBox(text(showReadableText), page);
    chkShowText->setObjectName(QStringLiteral("chkShowText"));
    chkShowCheckdigit = new QCheckBox(text(showCheckDigit), page);
    chkShowCheckdigit->setObjectName(QStringLiteral("chkShowCheckdigit"));
    chkShowStopBit = new QCheckBox(text(showStartStop), page);
    chkShowStopBit->setObjectName(QStringLiteral("chkShowStopBit"));
    // Help on what showing the check digit and the start and stop
    // characters mean, beside their boxes.
    jHyperlinkShowCheckDigit = new jHyperlink(page);
    jHyperlinkShowCheckDigit->setObjectName(QStringLiteral("jHyperlinkShowCheckDigit"));
    jHyperlinkShowCheckDigit->setContextId(124);
    jHyperlinkShowStopBit = new jHyperlink(page);
    jHyperlinkShowStopBit->setObjectName(QStringLiteral("jHyperlinkShowStopBit"));
    jHyperlinkShowStopBit->setContextId(125);
    jFontName1 = new jFontName(page);
    jFontName1->setObjectName(QStringLiteral("jFontName1"));
    jFontSize1 = new jFontSize(page);
    jFontSize1->setObjectName(QStringLiteral("jFontSize1"));
    // Standard is value 0 and the extended style value 1; refreshEnabling and
    // refreshReadableTextUI test for these numbers.
    ImageComboStyle = valueList(page, "ImageComboStyle",
                                {modL10::getLocalizedString(QStringLiteral("Standard")), text(extendedStyle)}, 0, true);
    cboPlacement = valueList(page, "cboPlacement", {text(alignTop), text(alignBottom)}, 0, true);
    cboAlignment = valueList(page, "cboAlignment",
                             {text(alignLeft), text(alignCenter), text(alignRight), text(alignJustified)}, 0, true);
    chkApplyTextFormat = new QCheckBox(text(applyTextFormat), page);
    chkApplyTextFormat->setObjectName(QStringLiteral("chkApplyTextFormat"));
    txtTextFormat = new QLineEdit(page);
    txtTextFormat->setObjectName(QStringLiteral("txtTextFormat"));
    modL10::setDoNotTranslate(txtTextFormat);
    auto* form = new QFormLayout(page);
    form->addRow(chkShowText);
    // The row is made without a parent; the form takes it over in addRow, and the two widgets
    // already belong to the page.
    const auto withHelp = [](QCheckBox* box, jHyperlink* help) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(help);
        row->addStretch();
        return row;
    };
    form->addRow(withHelp(chkShowCheckdigit, jHyperlinkShowCheckDigit));
    form->addRow(withHelp(chkShowStopBit, jHyperlinkShowStopBit));
    auto* font = new QHBoxLayout;
    font->addWidget(jFontName1, 1);
    font->addWidget(jFontSize1);
    form->addRow(caption(fontLabel, jFontName1, page, "lblFontName"), font);
    form->addRow(caption(modPanels::key::styleCaption, ImageComboStyle, page, "lblTextStyle"), ImageComboStyle);
    form->addRow(caption(vAlign, cboPlacement, page, "lblPlacement"), cboPlacement);
    form->addRow(caption(hAlign, cboAlignment, page, "lblAlignment"), cboAlignment);
    form->addRow(chkApplyTextFormat, txtTextFormat);
    auto* legend = new QLabel(text(textFormatDescription), page);
    legend->setObjectName(QStringLiteral("lblTextFormatDescription"));
    form->addRow(legend);
    // These three run also while the code fills the controls, as refreshEnabling makes no
    // isFilling() test. With no barcode in the working copy it returns without doing anything.
    connect(chkShowText, &QCheckBox::toggled, this, &frmBarcode::refreshEnabling);
    connect(chkApplyTextFormat, &QCheckBox::toggled, this, &frmBarcode::refreshEnabling);
    connect(ImageComboStyle, &QComboBox::currentIndexChanged, this, &frmBarcode::refreshEnabling);
    // The flag is raised when the code sets the font too, so writeValuesToUI clears it again after
    // filling both controls. Afterwards it means that the user changed the font or its size.
    connect(jFontName1, &jFontName::fontNameChanged, this, [this] { m_fontEdited = true; });
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, [this] { m_fontEdited = true; });
    return page;
}

// Builds the bar tab. As on the symbology tab, the boxes and lists receive their first values
// before their handlers are connected.
QWidget* frmBarcode::makeBarPage()
{
    auto* page = new QWidget(this);
    jtfBarHeight = new jTextbox(page);
    jtfBarHeight->setObjectName(QStringLiteral("jtfBarHeight"));
    jtfBarHeight->setValues(10, 10000, 1, 0, true);
    cboBarWidthOption = valueList(page, "cboBarWidthOption",
                                  {modL10::getLocalizedString(QStringLiteral("Auto")),
                                   modL10::getLocalizedString(QStringLiteral("Fixed"))},
                                  0, true);
    jtfBarWidth = new jTextbox(page);
    jtfBarWidth->setObjectName(QStringLiteral("jtfBarWidth"));
    jtfBarWidth->setValues(1, 200, 1, 0, true);
    jtfBarWidth->setToolTipText(text(barWidthTip));
    cboBarRatio = valueList(page, "cboBarRatio", {}, 0);
    // Gives the list the ratios from 2.0 : 1 to 3.0 : 1 until a barcode is shown;
    // refreshBarRatioUI then refills it for the actual symbology.
    fillBarRatioList(Code39);
    cboBarRatio->setToolTip(text(barRatioTip));
    jtbBarReduction = new jTextbox(page);
    jtbBarReduction->setObjectName(QStringLiteral("jtbBarReduction"));
    jtbBarReduction->setValues(0, 100, 1, 0, true);
    jtbBarReduction->setToolTipText(text(barReductionTip));
    jAngleBox1 = new jAngleBox(page);
    jAngleBox1->setObjectName(QStringLiteral("jAngleBox1"));
    cboHAlignStraight = valueList(page, "cboHAlignStraight", {text(alignLeft), text(alignCenter), text(alignRight)}, 0,
                                  true);
    cboVAlignStraight = valueList(page, "cboVAlignStraight", {text(alignTop), text(alignMiddle), text(alignBottom)}, 0,
                                  true);
    auto* form = new QFormLayout(page);
    lblBarHeight = caption(barHeight, jtfBarHeight->txtNumber, page);
    lblBarHeight->setObjectName(QStringLiteral("lblBarHeight"));
    form->addRow(lblBarHeight, jtfBarHeight);
    auto* width = new QHBoxLayout;
    width->addWidget(cboBarWidthOption);
    width->addWidget(jtfBarWidth, 1);
    lblBarWidth = caption(barWidth, cboBarWidthOption, page);
    lblBarWidth->setObjectName(QStringLiteral("lblBarWidth"));
    form->addRow(lblBarWidth, width);
    lblBarRatio = caption(barRatio, cboBarRatio, page);
    lblBarRatio->setObjectName(QStringLiteral("lblBarRatio"));
    form->addRow(lblBarRatio, cboBarRatio);
    form->addRow(caption(barReduction, jtbBarReduction->txtNumber, page, "lblBarReduction"), jtbBarReduction);
    // The unit the three bar lengths show in; mils when the dialog opens.
    jMeasuringUnitForBar = new jMeasuringUnit(page);
    jMeasuringUnitForBar->setObjectName(QStringLiteral("jMeasuringUnitForBar"));
    jMeasuringUnitForBar->setMeasuringUnit(0);
    jMeasuringUnitForBar->setToolTip(modL10::tr(QStringLiteral("Measuring Scale")));
    jMeasuringUnitForBar->cboUnits->setAccessibleName(jMeasuringUnitForBar->toolTip());
    form->addRow(QString(), jMeasuringUnitForBar);
    // One unit list serves all three boxes, so height, width and reduction are always switched
    // together.
    connect(jMeasuringUnitForBar, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        for (jTextbox* box : {jtfBarHeight, jtfBarWidth, jtbBarReduction})
            box->setDisplayUnit(unit);
    });
    form->addRow(caption(modPanels::key::imageAngle, jAngleBox1->imgCboAngle, page, "lblAngle"), jAngleBox1);
    form->addRow(caption(hAlign, cboHAlignStraight, page, "lblHAlignStraight"), cboHAlignStraight);
    form->addRow(caption(vAlign, cboVAlignStraight, page, "lblVAlignStraight"), cboVAlignStraight);
    // The ratio and the width option go into the working copy at once, so a
    // change of symbology shows them again where they apply.
    connect(cboBarRatio, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        if (isFilling() || !barcode)
            return;
        try {
            // If the properties refuse the ratio, the exception is reported and the two steps
            // after it are skipped: m_ratioChosen is not raised and the preview keeps its picture.
            barcode->getBarcodeProperties()->setBarRatio(getBarRatioFromUI());
            // Remembers a choice by the user, so that readValuesFromUI stores the ratio even when
            // the list is disabled later by a change to a symbology with a fixed ratio.
            m_ratioChosen = true;
        } catch (const std::exception& e) {
            modCLShare::reportCaught(QStringLiteral("frmBarcode.cboBarRatio_Click"), &e);
            return;
        }
        refreshPreview();
    });
    connect(cboBarWidthOption, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = workingBarcode();
        if (isFilling() || !barcode)
            return;
        try {
            barcode->getBarcodeProperties()->setBarWidthOption(valueOf(cboBarWidthOption));
        } catch (const std::exception& e) {
            modCLShare::reportCaught(QStringLiteral("frmBarcode.cboBarWidthOption_Click"), &e);
            return;
        }
        // The option decides which width the user may edit: "Fixed" shows the bar width box,
        // "Auto" frees the width on the dimensions tab.
        refreshEnabling();
        refreshPreview();
    });
    connect(jtfBarHeight, &jTextbox::change, this, &frmBarcode::updateDimensionsFromBarHeight);
    return page;
}

// Null when the working copy holds no barcode, which the callers test before using it. It is asked
// for again in each handler and not kept in a member.
clsBarcode* frmBarcode::workingBarcode()
{
    return barcodeOf(workingCopy());
}

// Sets which controls can be used, from the working copy's symbology and from the boxes on the
// tabs. A new symbology or add-on must therefore be in the working copy, and the text style, check
// digit and width option must be in their controls, before this is called.
void frmBarcode::refreshEnabling()
{
    const clsBarcode* barcode = workingBarcode();
    if (!barcode)
        return;
    const int32_t code = barcode->getSymbology();
    const bool shown = chkShowText->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{jFontName1, jFontSize1})
        w->setEnabled(shown);
    // The check digit can be shown only where it is included and the
    // symbology lets the user show it in its readable text.
    chkShowCheckdigit->setEnabled(shown && barcode->isCheckDigitAvailable() && chkIncludeCheckDigit->isChecked() &&
                                  getIsShowCheckDigitInHRTextAvailable(code) &&
                                  barcode->isCheckDigitIncludedInHRText());
    chkShowStopBit->setEnabled(shown && getIsShowStartStopBitInHRTextAvailable(code));
    // Their help stays offered whether or not the boxes can be changed.
    jHyperlinkShowCheckDigit->setVisible(true);
    jHyperlinkShowStopBit->setVisible(true);
    ImageComboStyle->setEnabled(shown && getIsTextStyleAvailable(code));
    cboPlacement->setEnabled(shown && getIsTextPlacementAvailable(code));
    // The extended style places its digits itself, except where the
    // symbology lets them be aligned or an EAN add-on follows.
    const bool extended = getIsTextStyleAvailable(code) && valueOf(ImageComboStyle) == 1;
    // Standard text can always be aligned. Extended text can be aligned where the symbology allows
    // it, or on an EAN-13 type with an add-on: without the add-on the answer is no, and choosing a
    // 2-digit one turns it to yes. refreshReadableTextUI applies the same rule when it decides
    // whether to show the stored alignment.
    const bool alignable = !extended || getIsTextAlignmentAvailableForExtendedStyle(code) ||
                           (barcode->isEan13Type() && barcode->getBarcodeProperties()->getEan13Ext() != 0);
    // The list shows the default while it is locked, and readValuesFromUI stores that shown value.
    // With the readable text hidden the user's choice is left in the list, ready for when the text
    // is shown again.
    if (shown && !alignable)
        showValue(cboAlignment, getDefaultTextAlignment(code));
    cboAlignment->setEnabled(shown && alignable);
    chkApplyTextFormat->setEnabled(shown && barcode->isTextFormatAvailable());
    // Follows the box above it, so that line has to run first: the format can be typed only when
    // the box is both usable and ticked.
    txtTextFormat->setEnabled(chkApplyTextFormat->isEnabled() && chkApplyTextFormat->isChecked());
    cboBarRatio->setEnabled(barcode->isBarRatioAllowed());
    lblBarRatio->setEnabled(cboBarRatio->isEnabled());
    cboBarWidthOption->setEnabled(!barcode->isBarWidthConstant());
    lblBarWidth->setEnabled(cboBarWidthOption->isEnabled());
    // The width box only where the user fixes the width himself.
    jtfBarWidth->setVisible(cboBarWidthOption->isEnabled() && valueOf(cboBarWidthOption) == 1);
    // With automatic bar width (value 0) the object's width is the user's to set. With a fixed
    // width, which refreshBarWidthUI also shows for symbologies of constant bar width, the width
    // on the dimensions tab is locked.
    jDimensions1->enableWidth(valueOf(cboBarWidthOption) == 0);
    // Bar height and object height depend on each other, so a symbology of constant bar height
    // locks both.
    jDimensions1->enableHeight(!barcode->isBarHeightConstant());
    jtfBarHeight->setEnabled(!barcode->isBarHeightConstant());
    lblBarHeight->setEnabled(jtfBarHeight->isEnabled());
}

// Gives the symbology's code, not the row in the sorted list. Without a current entry the answer
// is 0, which is itself a valid code, so callers that must know the difference have to test
// currentItem() themselves, as savePanelPreferences does.
int32_t frmBarcode::selectedSymbology() const
{
    const QListWidgetItem* item = lstSymbology->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Switches the working copy to the chosen symbology and shows that symbology's defaults. Choosing
// the entry already shown does nothing, so settings the user has changed are not reset by a second
// selection.
void frmBarcode::lstSymbology_Click()
{
    const int32_t code = selectedSymbology();
    clsBarcode* barcode = workingBarcode();
    // Entries chosen by the code (while the controls are filled) and the
    // entry already shown are only noted.
    if (isFilling() || !lstSymbology->currentItem() || code == m_lastSymbology || !barcode) {
        m_lastSymbology = code;
        return;
    }
    {
        // The lock lasts to the end of this block. It keeps the handlers of the controls being
        // refilled from taking the defaults for the user's choices.
        clsEventLock lock(queue());
        m_lastSymbology = code;
        showSymbologyNote(code);
        // The new symbology's object with its defaults. The data box keeps
        // what was typed: Ok writes it over the symbology's default data.
        barcode->setSymbology(code);
        // Comes before refreshReadableTextUI, whose call of refreshEnabling reads the bar width
        // list filled here.
        writeBarsToUI(*barcode);
        refreshSymbologyOptionsUI(*barcode);
        // True asks for the new symbology's default text settings instead of those stored in the
        // properties.
        refreshReadableTextUI(*barcode, true);
        showUcc128Note(*barcode);
        setSpecialCharacterTagsAllowed(*barcode);
    }
    // Drawn once, when all controls fit the new symbology; a picture for each control refilled
    // would show mixed settings.
    refreshPreview();
}

void frmBarcode::showSymbologyNote(int32_t code)
{
    // Empty where the program has no notes.
    lblSymbologyInfo->setText(modBarcode::getSymbologyNote(code));
    // The title takes its name from the list's current entry, not from the code passed in, so the
    // entry must be selected before this is called. Without an entry the name is empty.
    const QListWidgetItem* item = lstSymbology->currentItem();
    setWindowTitle(modCaptionsCommon::getCaptionBarcodeProperties(item ? item->text() : QString()));
}

void frmBarcode::showUcc128Note(const clsBarcode& barcode)
{
    const bool ucc = barcode.getSymbology() == Ucc128;
    if (ucc)
        fraNoteOnUcc128Usage->raise();
    fraNoteOnUcc128Usage->setVisible(ucc);
}

void frmBarcode::cmdUccAIData_Click()
{
    auto* launcher = modServices::Service<infDialogLauncher>::get("frmBarcode.cmdUccAIData_Click");
    if (!launcher)
        return;
    // A selected element "(AI)data" of a known AI is edited and replaced;
    // otherwise a new element, under the user's default AI, goes in at the
    // text cursor, after any selection, so nothing selected (other elements,
    // a field's tag) is lost. An element holding a tag is not taken apart
    // (the dialog would drop the tag), nor one of an AI the table does not
    // know (the dialog could not build it).
    jRichTextBox* box = jCompositeText1->getRtbBox();
    const QString selected = box->selText();
    const auto table = clsUccAIDB::getApplicationTable();
    // For a selection "(01)123" the closing bracket is at 3 and mid(1, 2) gives the identifier
    // "01". A second opening bracket, as in "(01)123(10)A", means several elements, and the
    // selection is then not edited.
    const qsizetype close = selected.indexOf(QLatin1Char(')'));
    const bool oneElement = selected.startsWith(QLatin1Char('(')) && selected.indexOf(QLatin1Char('('), 1) < 0 &&
                            close > 0 && !selected.contains(QLatin1String("<<")) &&
                            !selected.contains(QLatin1String("[[")) && table &&
                            table->isAIPresent(selected.mid(1, close - 1));
    // The code set list starts with Auto, so its row is the code set's number; with no row chosen,
    // 0 stands for Auto.
    const QString element = launcher->showUccAIDataDialog(oneElement ? selected : QString(),
                                                          std::max(0, cboCode128CodeSet->currentIndex()), this);
    // The focus goes back to the data box before the result is tested, so the user can type on
    // after cancelling too.
    box->setFocus();
    if (element.isEmpty())
        return;
    // Shrinks the selection to a cursor at its end: a start of 4 and a length of 6 put it at 10.
    // For a single known element the selection stays, and the new element takes its place.
    if (!oneElement)
        box->setSelection(box->selStart() + box->selLength(), 0);
    jCompositeText1->insertText(element);
}

// The Full ASCII symbologies take special character tags, and so does Code 128 except in code set
// C. The code set is read from the symbology object, so the symbology must have been set before; a
// missing one counts as Auto.
void frmBarcode::setSpecialCharacterTagsAllowed(const clsBarcode& barcode)
{
    const int32_t code = barcode.getSymbology();
    bool allowed = code == Code39FullAscii || code == Code93FullAscii;
    if (code == Code128)
        allowed = codeSetOf(barcode.getBarcodeObject()).value_or(0) != 3;
    jCompositeText1->setKvqAllowSCTag(allowed);
}

// Reads the code set from the barcode's object and not from the list, so the filter is right even
// while the list still shows the previous symbology's choice.
void frmBarcode::setInputCharacterSet(const clsBarcode& barcode)
{
    applyInputCharset(jCompositeText1, barcode.getSymbology(), codeSetOf(barcode.getBarcodeObject()).value_or(0));
    jCompositeText1->setKvqMaxLength(0);
}

// Shows the options of the barcode's symbology and hides the others. A hidden list may still hold
// an old value; that does no harm because the matching read methods test the symbology before they
// store anything.
void frmBarcode::refreshSymbologyOptionsUI(const clsBarcode& barcode)
{
    refreshExtensionUI(barcode);
    refreshCode128CodeSetUI(barcode);
    refreshAustraliaPostFormatUI(barcode);
    refreshIsbnFormatUI(barcode);
    refreshCheckDigitMethodUI(barcode);
    setInputCharacterSet(barcode);
}

void frmBarcode::refreshExtensionUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const bool ean = barcode.isEan13Type();
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtensionType, cboEan13Ext, chkApplyExtensionFormat,
                                                      txtExtensionFormat, lblExtensionFormatDescription})
        w->setVisible(ean);
    // A symbology outside the EAN-13 type shows no add-on, which also disables the format box and
    // text in the next line.
    showValue(cboEan13Ext, ean ? barcode.getBarcodeProperties()->getEan13Ext() : 0);
    enableExtensionFormat(valueOf(cboEan13Ext) != 0);
}

// The format text needs two things: an add-on, and the tick in its box. Removing the add-on leaves
// the tick as it is, so the text can be edited again as soon as an add-on returns.
void frmBarcode::enableExtensionFormat(bool enabled)
{
    chkApplyExtensionFormat->setEnabled(enabled);
    enableExtensionFormatText(enabled && chkApplyExtensionFormat->isChecked());
}

void frmBarcode::enableExtensionFormatText(bool enabled)
{
    modBasicControls::setControlEnabled(txtExtensionFormat, enabled, true);
    lblExtensionFormatDescription->setEnabled(enabled);
}

// Answers 0 for symbologies outside the EAN-13 type, so reading the dialog clears an add-on stored
// earlier under another symbology.
int32_t frmBarcode::getExtensionFromUI(const clsBarcode& barcode) const
{
    if (!barcode.isEan13Type())
        return 0;
    return chosenValue(cboEan13Ext).value_or(0);
}

void frmBarcode::refreshCode128CodeSetUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    // Without a code set in the symbology object the list keeps its entry and is hidden below.
    if (const std::optional<int32_t> codeSet = codeSetOf(barcode.getBarcodeObject()))
        showValue(cboCode128CodeSet, *codeSet);
    const bool shown = isCode128Type(barcode.getSymbology());
    lblCode128CodeSet->setVisible(shown);
    cboCode128CodeSet->setVisible(shown);
}

// With no entry chosen the stored code set stays. The same holds for the Australia Post format and
// the check digit method.
void frmBarcode::readCode128CodeSet(clsBarcode& barcode) const
{
    if (isCode128Type(barcode.getSymbology()))
        if (const std::optional<int32_t> codeSet = chosenValue(cboCode128CodeSet))
            setCodeSet(barcode.getBarcodeObject(), *codeSet);
}

void frmBarcode::refreshAustraliaPostFormatUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const auto* post = dynamic_cast<const clsBarcodeAustraliaPost*>(barcode.getBarcodeObject());
    const bool shown = barcode.getSymbology() == AustraliaPost;
    if (shown && post)
        showValue(cboAustraliaPostFormats, post->getAustraliaPostFormat());
    lblAustraliaPostFormat->setVisible(shown);
    cboAustraliaPostFormats->setVisible(shown);
}

void frmBarcode::readAustraliaPostFormat(clsBarcode& barcode) const
{
    auto* post = dynamic_cast<clsBarcodeAustraliaPost*>(barcode.getBarcodeObject());
    if (barcode.getSymbology() == AustraliaPost && post)
        if (const std::optional<int32_t> format = chosenValue(cboAustraliaPostFormats))
            post->setAustraliaPostFormat(*format);
}

void frmBarcode::refreshIsbnFormatUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const auto* isbn = dynamic_cast<const clsBarcodeIsbn*>(barcode.getBarcodeObject());
    const bool shown = barcode.getSymbology() == Isbn;
    // Row 0 is the 10-digit format and row 1 the 13-digit one; readIsbnFormat turns the row back
    // into the flag. The list's handler refreshes the preview only, so the working copy learns of
    // a change when the dialog is read.
    if (shown && isbn)
        cboIsbnFormat->setCurrentIndex(isbn->getIsISBN13Format() ? 1 : 0);
    lblIsbnFormat->setVisible(shown);
    cboIsbnFormat->setVisible(shown);
}

void frmBarcode::readIsbnFormat(clsBarcode& barcode) const
{
    auto* isbn = dynamic_cast<clsBarcodeIsbn*>(barcode.getBarcodeObject());
    if (barcode.getSymbology() == Isbn && isbn)
        isbn->setIsISBN13Format(cboIsbnFormat->currentIndex() != 0);
}

// Each entry carries the method's number as its data, since row and number differ: MOD 16 is row 0
// of the Codabar list but method 5. Clearing and adding move the current entry and so call the
// list's handler; the caller must hold the event lock. Other symbologies get an empty list.
void frmBarcode::fillCheckDigitMethodList(int32_t code)
{
    cboCheckDigitMethods->clear();
    if (code == Codabar) {
        cboCheckDigitMethods->addItem(QStringLiteral("MOD 16"), 5);
        cboCheckDigitMethods->addItem(QStringLiteral("MOD 10"), 6);
    } else if (code == Code39 || code == Code39FullAscii) {
        const char* const names[] = {"MOD 43", "MOD 11", "UCC MOD 10", "MSI MOD 10", "UNISON MOD 10"};
        for (int32_t method = 0; method < 5; ++method)
            cboCheckDigitMethods->addItem(QString::fromLatin1(names[method]), method);
    }
}

void frmBarcode::refreshCheckDigitMethodUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const int32_t code = barcode.getSymbology();
    const bool shown = hasCheckDigitMethod(code);
    if (shown) {
        fillCheckDigitMethodList(code);
        const auto* s = dynamic_cast<const clsBarcodeWithMethod*>(barcode.getBarcodeObject());
        // findData answers -1 for a method the list lacks, and the first entry is then shown. For
        // Codabar, stored method 6 gives row 1, while method 0 is not found and shows row 0, MOD
        // 16.
        cboCheckDigitMethods->setCurrentIndex(std::max(0, s ? cboCheckDigitMethods->findData(s->getCheckDigitMethod()) : 0));
    }
    lblCheckDigitMethod->setVisible(shown);
    cboCheckDigitMethods->setVisible(shown);
}

// Works for the symbologies with a method list only; with no entry chosen, or a symbology object
// without methods, the barcode is left alone.
void frmBarcode::readCheckDigitMethod(clsBarcode& barcode) const
{
    auto* s = dynamic_cast<clsBarcodeWithMethod*>(barcode.getBarcodeObject());
    const std::optional<int32_t> method = chosenValue(cboCheckDigitMethods);
    if (!s || !method)
        return;
    const bool included = chkIncludeCheckDigit->isChecked();
    const int32_t code = barcode.getSymbology();
    // Code 39 without its check digit goes back to MOD 43; Codabar keeps
    // its method for when the check digit is included again.
    if (code == Code39 || code == Code39FullAscii)
        s->setCheckDigitMethod(included ? *method : 0);
    else if (code == Codabar && included)
        s->setCheckDigitMethod(*method);
}

void frmBarcode::enableCheckDigitMethod()
{
    const bool included = chkIncludeCheckDigit->isChecked();
    lblCheckDigitMethod->setEnabled(included);
    cboCheckDigitMethods->setEnabled(included);
}

// With defaults the symbology decides, otherwise the barcode's stored setting does. Where no check
// digit exists the box is unticked in both cases.
void frmBarcode::writeIncludeCheckDigitToUI(const clsBarcode& barcode, bool defaults)
{
    bool checked = false;
    if (barcode.isCheckDigitAvailable())
        checked = defaults ? barcode.isCheckDigitPresentByDefault() : barcode.isCheckDigitIncluded();
    chkIncludeCheckDigit->setChecked(checked);
}

// A check digit that the symbology requires is available but not optional: the box then shows the
// state it was given and cannot be changed.
void frmBarcode::enableIncludeCheckDigit(const clsBarcode& barcode)
{
    chkIncludeCheckDigit->setEnabled(barcode.isCheckDigitAvailable() && barcode.isCheckDigitOptional());
    jHyperlinkIncludeCheckDigit->setVisible(true);
}

// Shows the readable text settings. With defaults, after a change of symbology, the text is
// displayed and the symbology's own style, placement and alignment are taken; without, the stored
// values are used where the symbology supports them. The enabling calls at the end read the boxes,
// so they come after the filling.
void frmBarcode::refreshReadableTextUI(const clsBarcode& barcode, bool defaults)
{
    const int32_t code = barcode.getSymbology();
    const clsBarcodeProperties* p = barcode.getBarcodeProperties();
    const clsHRTextProperties* t = p->getHRTextProperties();
    {
        clsEventLock lock(queue());
        chkShowText->setChecked(defaults || t->isTextDisplayed());
        writeIncludeCheckDigitToUI(barcode, defaults);
        const bool showAvailable = getIsShowCheckDigitInHRTextAvailable(code);
        // Where the digit is part of the text and the user has no say in it, the box is ticked
        // whatever is stored, and refreshEnabling locks it. Where the user may choose, the stored
        // choice counts unless defaults are asked for.
        bool showCheck = false;
        if (barcode.isCheckDigitAvailable() && (showAvailable || barcode.isCheckDigitIncludedInHRText()))
            showCheck = defaults || !showAvailable || t->getShowCheckdigit();
        chkShowCheckdigit->setChecked(showCheck);
        chkShowStopBit->setChecked(getIsShowStartStopBitInHRTextAvailable(code) &&
                                   (defaults || t->getShowStartStopBit()));
        const int32_t style =
            !defaults && getIsTextStyleAvailable(code) ? t->getTextStyle() : getDefaultTextStyle(code);
        showValue(ImageComboStyle, style);
        int32_t alignment = getDefaultTextAlignment(code);
        // The stored alignment counts for the standard style and for extended text that may be
        // aligned. This must match the rule for "alignable" in refreshEnabling, or the list would
        // show a value that is replaced at once.
        if (!defaults && (style == 0 || (style == 1 && (getIsTextAlignmentAvailableForExtendedStyle(code) ||
                                                        (barcode.isEan13Type() && p->getEan13Ext() != 0)))))
            alignment = t->getTextAlignment();
        showValue(cboAlignment, alignment);
        showValue(cboPlacement, !defaults && getIsTextPlacementAvailable(code) ? t->getTextPlacement()
                                                                               : getDefaultTextPlacement(code));
        chkApplyTextFormat->setChecked(barcode.isTextFormatAvailable() && !defaults && t->getApplyTextFormat());
    }
    enableIncludeCheckDigit(barcode);
    // Runs after the boxes above are set, because it derives the state of each control from the
    // ticks and the style just shown.
    refreshEnabling();
    updateCheckDigitLabel();
    setInputCharacterSet(barcode);
    enableCheckDigitMethod();
}

void frmBarcode::reserveNoteRoom(int width)
{
    // The longest note at the narrowest width the page gives it; wider, a
    // note needs no more lines. Laying out every note takes longer than the
    // rest of the page, so the height is kept for the next dialog with the
    // same notes, width and font.
    struct Room {
        QStringList notes;
        int width = -1;
        QString font;
        int height = 0;
    };
    // Shared by all dialogs of the running program and kept until it ends. As it is unguarded and
    // measured with a widget, it belongs to the GUI thread.
    static Room kept;
    QStringList notes;
    for (int32_t code = 0; code < kSymbologyCount; ++code)
        notes << modBarcode::getSymbologyNote(code);
    const QString font = lblSymbologyInfo->font().key();
    // The texts themselves are compared, so another language or another set of notes is measured
    // again, just like a new width or font.
    if (kept.width != width || kept.font != font || kept.notes != notes) {
        // Measuring puts each note into the visible label in turn, so the text shown before is
        // saved and put back afterwards.
        const QString shown = lblSymbologyInfo->text();
        int height = 0;
        for (const QString& note : notes) {
            lblSymbologyInfo->setText(note);
            height = std::max(height, lblSymbologyInfo->heightForWidth(width));
        }
        lblSymbologyInfo->setText(shown);
        kept = Room{notes, width, font, height};
    }
    // The height was measured for this width; a narrower label would wrap into more lines than the
    // room reserved.
    lblSymbologyInfo->setMinimumWidth(width);
    lblSymbologyInfo->setMinimumHeight(kept.height);
}

// Each entry holds its tenths as data, so 25 is shown as "2.5 : 1". Refilling moves the current
// entry and calls the list's handler, so do it under the event lock or before the handler is
// connected.
void frmBarcode::fillBarRatioList(int32_t code)
{
    cboBarRatio->clear();
    for (int32_t tenths : ratioTenthsFor(code))
        cboBarRatio->addItem(ratioEntry(tenths / 10.0), tenths);
}

void frmBarcode::refreshBarRatioUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const int32_t code = barcode.getSymbology();
    const bool allowed = barcode.isBarRatioAllowed();
    fillBarRatioList(code);
    // A ratio the list lacks (2.25, or 2.5 for Industrial 2 of 5, stored by
    // another program) is shown as an entry of its own and kept.
    const double tenths = shownRatioTenths(code, allowed, barcode.getBarcodeProperties()->getBarRatio());
    int index = -1;
    // The tenths come from a multiplication and may miss a whole number by a rounding error, hence
    // the tolerance. A stored 2.3 finds the entry 23; a stored 2.25 gives 22.5, finds none, and
    // gets an entry "2.25 : 1" with 22.5 as its data.
    for (int i = 0; i < cboBarRatio->count() && index < 0; ++i)
        if (std::abs(cboBarRatio->itemData(i).toDouble() - tenths) < 1e-9)
            index = i;
    if (index < 0) {
        cboBarRatio->addItem(ratioEntry(tenths / 10), tenths);
        index = cboBarRatio->count() - 1;
    }
    cboBarRatio->setCurrentIndex(index);
    cboBarRatio->setEnabled(allowed);
    lblBarRatio->setEnabled(allowed);
}

// The inverse of the list's data: 22.5 gives 2.25 again, so a ratio from outside the normal list
// survives a pass through the dialog. Without an entry the answer is 3.0.
double frmBarcode::getBarRatioFromUI() const
{
    return cboBarRatio->currentIndex() < 0 ? 3.0 : cboBarRatio->currentData().toDouble() / 10.0;
}

void frmBarcode::refreshBarWidthUI(const clsBarcode& barcode)
{
    clsEventLock lock(queue());
    const clsBarcodeProperties* p = barcode.getBarcodeProperties();
    // A symbology whose bars have one width of their own shows "Fixed".
    const bool constant = barcode.isBarWidthConstant();
    showValue(cboBarWidthOption, constant ? 1 : p->getBarWidthOption());
    cboBarWidthOption->setEnabled(!constant);
    lblBarWidth->setEnabled(!constant);
    jtfBarWidth->setValue(p->getBarWidth());
    // The same condition as in refreshEnabling, read from the list and therefore placed after the
    // list has been set.
    jtfBarWidth->setVisible(!constant && valueOf(cboBarWidthOption) == 1);
}

void frmBarcode::writeBarsToUI(const clsBarcode& barcode)
{
    refreshBarRatioUI(barcode);
    refreshBarWidthUI(barcode);
}

// Works out the digit from the text in the box and the options in the working copy, so an option's
// handler must store its value before calling this.
void frmBarcode::updateCheckDigitLabel()
{
    const clsBarcode* barcode = workingBarcode();
    if (!barcode)
        return;
    // Data with tags that stand for values has no digit yet, because the values are not known
    // while editing. The label is then blank, as it is when no digit is included.
    if (!barcode->isCheckDigitAvailable() || !chkIncludeCheckDigit->isChecked() || jCompositeText1->containsVFTags())
        lblCheckDigit->setText(QStringLiteral(" "));
    else
        lblCheckDigit->setText(barcode->getCheckDigit(jCompositeText1->readCompositeText()));
}

// The part of the object's height that the readable text takes: the font's text height plus 10, or
// 0 when the text is hidden. Both height methods use it, one subtracting and one adding, so they
// stay inverse to each other.
int32_t frmBarcode::readableTextAllowance() const
{
    if (!chkShowText->isChecked())
        return 0;
    return modBarcode::getFontTextHeight(jFontName1->getFontName(), jFontSize1->getFontSize()) + 10;
}

void frmBarcode::updateBarHeightFromDimensions()
{
    // m_syncing means the change came from the partner method and must not be answered. m_writing
    // means the controls are being filled, when height, font and text box may not belong together
    // yet.
    if (m_syncing || m_writing)
        return;
    m_syncing = true;
    // With a text height of 120 the allowance is 130, so an object height of 1000 leaves bars of
    // 870.
    jtfBarHeight->setValue(jDimensions1->getBounds().getHeight() - readableTextAllowance());
    m_syncing = false;
}

void frmBarcode::updateDimensionsFromBarHeight()
{
    if (m_syncing || m_writing)
        return;
    m_syncing = true;
    clsBoundingBox bounds = jDimensions1->getBounds();
    // Halves go to the even neighbour: 870.5 becomes 870 and 871.5 becomes 872. Only the height of
    // the copied bounds changes; position and width go back to the control as they were, in the
    // unit it already shows.
    bounds.setHeight(static_cast<int32_t>(rt::roundHalfEven(jtfBarHeight->getValue())) + readableTextAllowance());
    jDimensions1->setValues(jDimensions1->getMeasuringUnit(), &bounds);
    m_syncing = false;
}

// Fills all controls from the object. The event lock and m_writing hold back the handlers
// meanwhile; the steps that depend on several controls at once follow at the end.
void frmBarcode::writeValuesToUI(const clsObject& object)
{
    auto* barcode = barcodeOf(object);
    if (!barcode)
        return;
    clsEventLock lock(queue());
    m_writing = true;
    const clsBarcodeProperties* p = barcode->getBarcodeProperties();
    const clsHRTextProperties* t = p->getHRTextProperties();
    // The first row is the fallback when no entry has the barcode's symbology.
    QListWidgetItem* entry = lstSymbology->item(0);
    for (int i = 0; i < lstSymbology->count(); ++i)
        if (lstSymbology->item(i)->data(Qt::UserRole).toInt() == barcode->getSymbology())
            entry = lstSymbology->item(i);
    lstSymbology->setCurrentItem(entry);
    // Noted so that lstSymbology_Click sees the shown symbology as already known and does not
    // reset the stored settings to defaults.
    m_lastSymbology = selectedSymbology();
    setSpecialCharacterTagsAllowed(*barcode);
    showUcc128Note(*barcode);
    showSymbologyNote(barcode->getSymbology());
    refreshReadableTextUI(*barcode, false);
    // Must come before refreshSymbologyOptionsUI, which reads this tick to decide whether the
    // add-on's format text can be edited.
    chkApplyExtensionFormat->setChecked(p->getEan13ExtApplyFormat());
    txtExtensionFormat->setText(p->getEan13ExtFormat());
    refreshSymbologyOptionsUI(*barcode);
    jCompositeText1->initializeValues(barcode->getCompositeField(), getDocument());
    jFontName1->setFontName(t->getFontName());
    // The control takes whole sizes, so a stored 9.5 is shown as 10. The stored size is still kept
    // unless the user edits the font, because of the flag cleared next.
    jFontSize1->setFontSize(static_cast<int32_t>(std::lround(t->getFontSize())));
    m_fontEdited = false;
    txtTextFormat->setText(t->getTextFormat());
    writeBarsToUI(*barcode);
    jtbBarReduction->setValue(p->getBarReduction());
    jAngleBox1->setAngle(p->getAngle());
    showValue(cboHAlignStraight, p->getHAlign());
    showValue(cboVAlignStraight, p->getVAlign());
    fraColor->writeColors(p->getForeColor(), p->getBackColor());
    jDimensions1->setValues(displayUnit(), barcode->getPhysicalBoundingBox().get());
    refreshEnabling();
    // Cleared before the calls below: updateBarHeightFromDimensions and refreshPreview return at
    // once while it is set. By now the font, the text box and the dimensions they need are all
    // filled.
    m_writing = false;
    updateCheckDigitLabel();
    updateBarHeightFromDimensions();
    refreshPreview();
    // The dialog opens on the barcode's data, ready for typing, as the text
    // dialog opens on its text.
    jCompositeText1->getRtbBox()->setFocus();
}

// Stores the controls into the object given. It reads the controls and never the working copy,
// which lets drawPreview use it on a copy of its own. An object without a barcode is left
// unchanged.
void frmBarcode::readValuesFromUI(clsObject& object)
{
    auto* barcode = barcodeOf(object);
    if (!barcode)
        return;
    // The symbology object is made anew only for another symbology, so
    // the settings of its own that no control shows are kept; the options
    // the tab shows are read back below.
    const int32_t code = selectedSymbology();
    if (code != barcode->getSymbology())
        barcode->setSymbology(code);
    // Follows the change of symbology, so the setting reaches the new symbology. The check digit
    // method is read at the very end and depends on the same tick.
    barcode->includeCheckDigit(chkIncludeCheckDigit->isChecked());
    std::shared_ptr<clsCompositeField> data;
    jCompositeText1->readValues(data);
    barcode->setCompositeField(data.get());
    clsBarcodeProperties* p = barcode->getBarcodeProperties();
    clsHRTextProperties* t = p->getHRTextProperties();
    t->setTextDisplayed(chkShowText->isChecked());
    t->setShowCheckdigit(chkShowCheckdigit->isChecked());
    t->setShowStartStopBit(chkShowStopBit->isChecked());
    // An unedited font is left as stored (a name the list lacks included).
    if (m_fontEdited) {
        t->setFontName(jFontName1->getFontName());
        t->setFontSize(static_cast<float>(jFontSize1->getFontSize()));
    }
    t->setTextStyle(valueOf(ImageComboStyle));
    t->setTextPlacement(valueOf(cboPlacement));
    t->setTextAlignment(valueOf(cboAlignment));
    t->setApplyTextFormat(chkApplyTextFormat->isChecked());
    t->setTextFormat(txtTextFormat->text());
    p->setBarWidthOption(valueOf(cboBarWidthOption));
    p->setBarWidth(jtfBarWidth->getValue());
    // The ratio shown, a stored one the list lacks included; a symbology of
    // a fixed ratio keeps the stored one unless the user chose another
    // before changing to it.
    if (cboBarRatio->isEnabled() || m_ratioChosen)
        p->setBarRatio(getBarRatioFromUI());
    // The barcode already has the symbology chosen in the list, so the add-on is judged by the new
    // symbology and not by the one stored before.
    p->setEan13Ext(getExtensionFromUI(*barcode));
    p->setEan13ExtApplyFormat(chkApplyExtensionFormat->isChecked());
    p->setEan13ExtFormat(txtExtensionFormat->text());
    p->setBarReduction(jtbBarReduction->getValue());
    p->setAngle(jAngleBox1->getAngle());
    p->setHAlign(valueOf(cboHAlignStraight));
    p->setVAlign(valueOf(cboVAlignStraight));
    p->setForeColor(fraColor->foreColor());
    p->setBackColor(fraColor->backColor());
    const clsBoundingBox& box = jDimensions1->getBounds();
    barcode->setLeft(box.getXMin());
    barcode->setTop(box.getYMin());
    barcode->setWidth(box.getWidth());
    barcode->setHeight(box.getHeight());
    // Each of these tests the barcode's symbology and writes only the options that belong to it;
    // that is why the symbology is set at the top of this method.
    readCode128CodeSet(*barcode);
    readAustraliaPostFormat(*barcode);
    readIsbnFormat(*barcode);
    readCheckDigitMethod(*barcode);
}

// Checks in order: data present, typed tags accepted, then the symbology's own rules. The first
// failure ends the check, so the user gets one complaint at a time, and the first two bring the
// data tab to the front.
bool frmBarcode::valuesAreValid()
{
    // A barcode needs data: blanks and line breaks alone are none.
    if (jCompositeText1->isBlank()) {
        modCaptionsCommon::showEnterBarcodeDataMessage(getBarcodeIdentifier(selectedSymbology()));
        SSTab1->setCurrentIndex(0);
        jCompositeText1->setFocus();
        return false;
    }
    // A tag typed by hand prints its column's value, or is refused here.
    if (!jCompositeText1->acceptTypedTags(lstSymbology->currentItem() ? lstSymbology->currentItem()->text() : QString())) {
        SSTab1->setCurrentIndex(0);
        return false;
    }
    // The encoder's own check, on what Ok or Apply would hand back. Data
    // that names a column, a serial number or a date is known only record by
    // record at print time: its tags are not the symbology's to judge here.
    clsObject trial;
    trial.assignObject(fetchCurrentObject());
    auto* barcode = dynamic_cast<clsBarcode*>(trial.getObjectData().get());
    // Zero from validateData means the data is accepted. A field tag ends the test before the
    // encoder is asked. The flag is true here and false in drawPreview, which answers bad data
    // with an empty picture.
    return !barcode || modBarcodeFields::holdsFieldTag(barcode->getStaticData())
        || barcode->validateData(barcode->getStaticData(), true) == 0;
}

// Copies the dialog's settings into the user's options. The user, a chosen symbology and both
// option objects are tested before the first setter runs, so a missing one leaves the options
// untouched instead of half changed.
void frmBarcode::savePanelPreferences()
{
    const auto user = modApp::getPrdUser();
    if (!user || !lstSymbology->currentItem())
        return;
    const std::shared_ptr<clsOptionsBarcode> barcode = user->getOptionsBarcode();
    const std::shared_ptr<clsOptionsDesign> drawing = user->getOptionsDrawing();
    if (!barcode || !drawing)
        return;
    barcode->setSymbology(selectedSymbology());
    // In this list and the next the row equals the stored value, with None and Auto at 0; no
    // chosen row is saved as 0 as well.
    barcode->setEan13Ext(std::max(0, cboEan13Ext->currentIndex()));
    barcode->setCode128CodeSet(std::max(0, cboCode128CodeSet->currentIndex()));
    barcode->setBarRatio(getBarRatioFromUI());
    barcode->setBarWidth(jtfBarWidth->getValue());
    barcode->setBarWidthOption(valueOf(cboBarWidthOption));
    barcode->setBarReduction(jtbBarReduction->getValue());
    barcode->setFontName(jFontName1->getFontName());
    barcode->setFontSize(jFontSize1->getFontSize());
    // The two colours go into the drawing options, not into the barcode options like the settings
    // above.
    drawing->setPenColor(fraColor->jBarcodeColorLabel->getBackColor());
    // The background swatch's colour, also while no background is chosen.
    drawing->setFillColor(fraColor->jBarcodeBackColorLabel->getBackColor());
}

namespace {

// Each factor x factor square of an RGB32 picture averaged into one pixel
// (the rows and columns left over at the right and bottom dropped).
QImage averagedDown(const QImage& image, int factor)
{
    if (factor <= 1 || image.isNull())
        return image;
    // The loops below read each pixel as one 32-bit word, which holds only for this format.
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Whole division drops the remainder: a width of 7 with factor 2 gives 3 pixels, and the last
    // column is not used. A picture smaller than the factor gives a null image, caught below.
    const int width = source.width() / factor;
    const int height = source.height() / factor;
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    // Fewer pixels over the same length: dividing the density as well keeps the picture's physical
    // size.
    out.setDotsPerMeterX(source.dotsPerMeterX() / factor);
    out.setDotsPerMeterY(source.dotsPerMeterY() / factor);
    if (factor == 2) {
        // The usual factor: four pixels summed per output pixel, red and
        // blue side by side in one word (each sum fits in 16 bits).
        for (int y = 0; y < height; ++y) {
            const auto* a = reinterpret_cast<const quint32*>(source.constScanLine(2 * y));
            const auto* b = reinterpret_cast<const quint32*>(source.constScanLine(2 * y + 1));
            auto* target = reinterpret_cast<quint32*>(out.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Adding 2 to each sum before dividing by 4 rounds to the nearest value: 10, 10,
                // 11 and 11 sum to 42, and 44 / 4 gives 11. A sum is at most 4 * 255 + 2 = 1022,
                // ten bits, so blue cannot run into red at bit 16. After the shift, the masks
                // remove the remainder bits that red and green leave in the colour below.
                const quint32 p0 = a[2 * x], p1 = a[2 * x + 1], p2 = b[2 * x], p3 = b[2 * x + 1];
                const quint32 rb =
                    (p0 & 0xff00ffu) + (p1 & 0xff00ffu) + (p2 & 0xff00ffu) + (p3 & 0xff00ffu) + 0x20002u;
                const quint32 g = (p0 & 0xff00u) + (p1 & 0xff00u) + (p2 & 0xff00u) + (p3 & 0xff00u) + 0x200u;
                target[x] = 0xff000000u | ((rb >> 2) & 0xff00ffu) | ((g >> 2) & 0xff00u);
            }
        }
        return out;
    }
    // Half of n is added before the division to round to the nearest value: with factor 3, n is 9,
    // and a sum of 1004 gives 1008 / 9 = 112, where plain division would give 111.
    const quint32 n = quint32(factor) * quint32(factor);
    std::vector<quint32> sums(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        // One row of sums, three per output pixel, is reused for every output row and so must be
        // cleared first.
        std::fill(sums.begin(), sums.end(), 0u);
        for (int dy = 0; dy < factor; ++dy) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor + dy));
            for (int x = 0; x < width; ++x) {
                quint32* sum = &sums[size_t(x) * 3];
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb p = line[x * factor + dx];
                    sum[0] += quint32(qRed(p));
                    sum[1] += quint32(qGreen(p));
                    sum[2] += quint32(qBlue(p));
                }
            }
        }
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32* sum = &sums[size_t(x) * 3];
            target[x] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
        }
    }
    return out;
}

} // namespace

QImage frmBarcode::previewImage(double dpi) { return drawPreview(dpi); }

// Draws what the controls show now. With a box the given resolution is replaced by a whole
// multiple of the one that fits, and the multiple is handed back for averagedDown. The result is a
// null image when there is no barcode, the data is refused, the image cannot be made or the
// drawing fails.
QImage frmBarcode::drawPreview(double dpi, const QSize& box, double leastDpi, int* factor)
{
    // Drawn from a copy: the working copy changes only when it is fetched.
    clsObject trial;
    trial.assignObject(workingCopy());
    readValuesFromUI(trial);
    auto* barcode = dynamic_cast<clsBarcode*>(trial.getObjectData().get());
    if (!barcode || barcode->validateData(barcode->getStaticData(), false) != 0)
        return {};
    // The symbol at its own size with a quarter inch of white around it.
    constexpr int32_t kMargin = 250;
    // Lengths are in thousandths of an inch. Moving the symbol to the margin's corner changes only
    // the copy, not the position the user has set.
    barcode->setLeft(kMargin);
    barcode->setTop(kMargin);
    const double widthMils = barcode->getWidth() + 2.0 * kMargin;
    const double heightMils = barcode->getHeight() + 2.0 * kMargin;
    if (!box.isEmpty() && widthMils > 0 && heightMils > 0) {
        // Example: a symbol of 1900 x 500 with its margins is 2400 x 1000, and a box of 240 x 100
        // fits it at 100 dpi. A least resolution of 120 needs the factor 2, so it is drawn at 200
        // dpi as 480 x 200 and averaged to exactly 240 x 100.
        const double fits = 1000.0 * std::min(box.width() / widthMils, box.height() / heightMils);
        // The tiny amount taken off keeps a quotient that should be exactly 2 from being raised to
        // 3 by a rounding error. The limit of 16 bounds the image's size; a very large symbol may
        // then be drawn below the least resolution.
        const int k = std::clamp(static_cast<int>(std::ceil(leastDpi / fits - 1e-9)), 1, 16);
        dpi = fits * k;
        if (factor)
            *factor = k;
    }
    QImage image(static_cast<int>(widthMils * dpi / 1000.0), static_cast<int>(heightMils * dpi / 1000.0),
                 QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Qt wants dots per metre and an inch is 0.0254 m, so 200 dpi becomes 7874.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    clsDrawTarget target(&image);
    // The user scale maps the whole image to the symbol's area in thousandths of an inch, so the
    // barcode draws with its own coordinates at any resolution.
    target.setScaleMode(clsScaleSurface::smUser);
    target.setScaleLeft(0);
    target.setScaleTop(0);
    target.setScaleWidth(widthMils);
    target.setScaleHeight(heightMils);
    if (!barcode->renderSymbol(&target, barcode->getStaticData()))
        return {};
    return image;
}

void frmBarcode::refreshPreview()
{
    // Half-filled controls would draw a symbol nobody asked for.
    if (m_writing)
        return;
    // Drawn at a whole multiple of the size the box shows (120 dpi at
    // least, where the narrowest bars are a pixel or more) and each square
    // of that many pixels averaged into one: as smooth as a picture scaled
    // down, for a fraction of the scaling's work.
    int factor = 1;
    // The box is the label's minimum size, which is not empty, so the 150 gives way to the
    // resolution worked out from the box.
    const QImage image = drawPreview(150, picPreview->minimumSize(), 120, &factor);
    // A null image clears the label, so data that cannot be encoded does not leave the previous
    // symbol on show.
    picPreview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(averagedDown(image, factor)));
}

// Keeps the caller's wish apart from the database error. Apply is enabled only when neither stands
// against it, so the end of one reason cannot undo the other.
void frmBarcode::disableApply(bool disabled)
{
    m_applyDisabled = disabled;
    refreshUIForDBError();
}

void frmBarcode::refreshUIForDBError()
{
    // The base class's method must be named here: a plain disableApply would call this class's own
    // version, which calls back into this method without end.
    frmPropertyDialog::disableApply(m_applyDisabled || m_dbError);
    // Ok depends on the database error alone; a disabled Apply, as when nothing has changed, must
    // not block closing the dialog with Ok.
    cmdOK->setEnabled(!m_dbError);
}
