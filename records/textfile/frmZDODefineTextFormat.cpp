/*
 * Lets the user describe how a text file is laid out and keeps that description in the schema.ini
 * that belongs to the file. The pages work on one shared clsTextSchema, m_schema: the fill methods
 * copy it into the widgets under an event lock, and the change handlers copy edits back when no
 * lock is held. The disk is written through writeFile, which the preview, Auto Scan and Ok call.
 * initialize has to succeed first, because it sets the paths and takes the backup that Cancel or
 * the destructor puts back.
 */
#include "records/textfile/frmZDODefineTextFormat.h"

#include "core/files/modRegularFile.h"
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/helpers/modString.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDOFileImport.h"
#include "data/types/modADODataTypes.h"
#include "records/clsRecordsWindow.h"
#include "records/list/jRecordSelector.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modQueryTextsKeys.h"
#include "templates/viewer/frmViewContents.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/datetime/modDate.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both the position of "Fixed Length" in cboTextFormat and the format type kept in m_schema, so
// the order of that list and this number have to change together.
constexpr int32_t kFixedLength = 3;
// ANSI, OEM and UTF-8: the sets the Character Set list names.
constexpr int kCharacterSetsListed = 3;

void showError(const QString& text)
{
    modCLShare::showMessage(text, mb::Exclamation | mb::OKOnly, QString(), false);
}

// Plain range tests, not QChar::isLetterOrNumber: a letter outside ASCII, such as an accented one,
// does not count here and so stays usable as a delimiter or qualifier.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A delimiter the text source cannot take: a letter, a digit or the
// double quote, which would split values inside words or numbers.
bool isRefusedDelimiter(const QString& text)
{
    // The size test comes first so that text[0] is not read from an empty string. Empty text is
    // not refused here; what an empty box means is left to the callers.
    return text.size() == 1 && (isAsciiLetterOrDigit(text[0]) || text[0] == u'"');
}

// Unlike a delimiter, a qualifier may be the double quote, which is the first entry of
// cboTextIdentifier.
bool isRefusedQualifier(const QString& text) { return text.size() == 1 && isAsciiLetterOrDigit(text[0]); }

// Creates a named combo box with its fixed entries already in it. Callers connect their handlers
// afterwards, so adding the entries runs none of them.
QComboBox* list(QWidget* parent, const char* name, const QStringList& entries = {})
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);
    return c;
}

// A maxLength of 0 leaves Qt's own limit in place; the file path and the date pattern use that.
// The text is kept out of translation because it is the user's data, not a caption.
QLineEdit* box(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    modL10::setDoNotTranslate(e);
    return e;
}

// Builds an icon button from a space-separated list of theme icon names, the preferred name first.
QToolButton* picture(QWidget* parent, const char* name, const char* icon, const char* tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // Themes without the first name have the second.
    const QStringList names = QString::fromLatin1(icon).split(u' ');
    // Walks the names from last to first and hands each result on as the fallback of the next
    // lookup, so the first name wins where the theme has it. For "edit-rename document-edit
    // document-edit-symbolic" the symbolic icon is looked up first and shows only if neither of
    // the other two exists.
    QIcon picture;
    for (auto n = names.crbegin(); n != names.crend(); ++n)
        picture = QIcon::fromTheme(*n, picture);
    b->setIcon(picture);
    b->setToolTip(QString::fromUtf8(tip));
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// The order is a contract with fillSymbol and currentSymbol: 0 is ".", 1 is ",", 2 is "/" and 3
// opens the box for a symbol of the user's own.
QStringList decimalEntries()
{
    return {QStringLiteral("Period (Dot)"), QStringLiteral("Comma"), QStringLiteral("Slash (Divide)"),
            QStringLiteral("Other")};
}

} // namespace

// Builds the pages, connects the handlers and then fills the widgets with the defaults of
// m_schema. No file is attached yet: m_path stays empty until initialize, and the actions that
// need a file return early or report an error while it is.
frmZDODefineTextFormat::frmZDODefineTextFormat(QWidget* parent)
    : QDialog(parent), m_queue(std::make_shared<clsEventQueue>()), m_session(std::make_unique<clsZDOSession>())
{
    // Held to the end of the constructor. Handlers are connected before the lists are filled, and
    // without the lock those fills would run them and write half-filled pages back into m_schema.
    clsEventLock lock(m_queue);
    setObjectName(QStringLiteral("frmZDODefineTextFormat"));
    setWindowTitle(QStringLiteral("Text File Format"));

    auto* lblTextFileName = modWindowKit::buddyLabel(this, "lblTextFileName", "Text File:");
    txtTextFileName = box(this, "txtTextFileName", 0);
    txtTextFileName->setReadOnly(true);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(lblTextFileName);
    fileRow->addWidget(txtTextFileName, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order has to match the tab constants, since pages[FormatTab] to pages[PreviewTab] and
    // later calls of setCurrentIndex use them as indexes into these six pages.
    const char* captions[] = {"&Format", "&Number", "&Currency", "&Date", "Fie&lds", " Previe&w Records"};
    QWidget* pages[6];
    for (int i = 0; i < 6; ++i) {
        pages[i] = new QWidget(SSTab1);
        pages[i]->setObjectName(QStringLiteral("fraTab%1").arg(i));
        SSTab1->addTab(pages[i], QString::fromUtf8(captions[i]));
    }
    buildFormatPage(pages[FormatTab]);
    buildNumberPage(pages[NumberTab]);
    buildCurrencyPage(pages[CurrencyTab]);
    buildDatePage(pages[DateTab]);
    buildFieldsPage(pages[FieldsTab]);
    jRecordSelector1 = new jRecordSelector(pages[PreviewTab]);
    jRecordSelector1->setObjectName(QStringLiteral("jRecordSelector1"));
    // The records are only listed: no check boxes, no find box.
    // The preview shows the file's lines in the file's order.
    jRecordSelector1->setOpensFromLastRecord(false);
    // Starts with no table; loadPreview initializes the selector again once there is a schema.ini
    // to read the file with.
    jRecordSelector1->initializeRecordSelector(nullptr, false, false);
    auto* previewLayout = new QVBoxLayout(pages[PreviewTab]);
    previewLayout->addWidget(jRecordSelector1);

    cmdViewFile = new QPushButton(QStringLiteral("&View File..."), this);
    cmdViewFile->setObjectName(QStringLiteral("cmdViewFile"));
    cmdViewFile->setAutoDefault(false);
    auto* buttons = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    buttons->insertWidget(0, cmdViewFile);
    clsDialogButtons::tabAlong(buttons);
    auto* top = new QVBoxLayout(this);
    top->addLayout(fileRow);
    top->addWidget(SSTab1, 1);
    top->addLayout(buttons);
    setMinimumSize(560, 440);

    // These boxes share eventFilter, which selects their text on focus, tidies it when focus
    // leaves and swallows refused keys. A new box with such rules needs an entry here and a branch
    // in normalizeBox.
    for (QLineEdit* e : {txtDelimiterCharacter, txtTextIdentifier, txtNumDecimalSymbol, txtCurrencySymbol,
                         txtCurrDecimalSymbol, txtThousandSymbol, txtDateFormat})
        e->installEventFilter(this);

    connect(SSTab1, &QTabWidget::currentChanged, this, &frmZDODefineTextFormat::tabChanged);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDODefineTextFormat::cmdOK_Click);
    connect(cmdViewFile, &QPushButton::clicked, this, &frmZDODefineTextFormat::cmdViewFile_Click);

    // Runs before localizeForm, and translates the field type names itself, because their
    // untranslated form is needed to look up the type codes.
    fillLists();
    modL10::localizeForm(this);
    // The text boxes keep their texts; their tips are shown translated.
    for (QLineEdit* e : {txtDelimiterCharacter, txtTextIdentifier})
        e->setToolTip(modL10::getLocalizedString(e->toolTip()));
}

// After Ok m_exit is true and nothing is undone. After Cancel it is still false, but restoreBackup
// has by then cleared m_written, so the second call made here does nothing.
frmZDODefineTextFormat::~frmZDODefineTextFormat()
{
    // Closed without Ok or Cancel (the owner went away): what the preview
    // or Auto Scan wrote is undone all the same.
    if (!m_exit)
        restoreBackup();
}

// Handlers ask this first. Locks are nested freely, for example from loadSchema through
// fillFieldList and refreshFieldValues to setUpWidth, so a method that fills widgets can take its
// own without knowing whether its caller holds one.
bool frmZDODefineTextFormat::locked() const { return m_queue->areEventsLocked(); }

void frmZDODefineTextFormat::buildFormatPage(QWidget* page)
{
    // The index of an entry is stored directly as the format type, 0 to 3, so entries cannot be
    // reordered without changing what existing schemas mean.
    cboTextFormat = list(page, "cboTextFormat",
                         {QStringLiteral("Comma Separated Values"), QStringLiteral("Tab Delimited Values"),
                          QStringLiteral("Other Delimiter"), QStringLiteral("Fixed Length")});
    txtDelimiterCharacter = box(page, "txtDelimiterCharacter", 1);
    txtDelimiterCharacter->setAlignment(Qt::AlignCenter);
    txtDelimiterCharacter->setMaximumWidth(40);
    txtDelimiterCharacter->setToolTip(
        QStringLiteral("Specify an appropriate character which delimits/separates the fields in the text file"));
    // fillFormatPage and currentTextIdentifier rely on this order: 0 double quote, 1 single quote,
    // 2 none, 3 the character in txtTextIdentifier.
    cboTextIdentifier = list(page, "cboTextIdentifier",
                             {QStringLiteral("Double Quotes"), QStringLiteral("Single Quotes"), QStringLiteral("None"),
                              QStringLiteral("Other")});
    lblTextIdentifier = modWindowKit::buddyLabel(page, "lblTextIdentifier", "Text Field Identifie&r", cboTextIdentifier);
    lblTextIdentifier->setToolTip(QStringLiteral("If a pair of special characters is used to do indicate a text field"));
    txtTextIdentifier = box(page, "txtTextIdentifier", 1);
    txtTextIdentifier->setAlignment(Qt::AlignCenter);
    txtTextIdentifier->setMaximumWidth(40);
    txtTextIdentifier->setToolTip(
        QStringLiteral("Specify an appropriate character which identifies/delimits a TEXT field in the text file"));
    cboCharacterSet =
        list(page, "cboCharacterSet", {QStringLiteral("ANSI"), QStringLiteral("OEM"), QStringLiteral("UTF-8")});
    modL10::setDoNotTranslate(cboCharacterSet);
    chkColumnHeaderPresent = new QCheckBox(QStringLiteral("First Line Is A &Header"), page);
    chkColumnHeaderPresent->setObjectName(QStringLiteral("chkColumnHeaderPresent"));
    chkRowsTerminatedByCarriageReturn = new QCheckBox(QStringLiteral("&Rows Terminated By <CR> *"), page);
    chkRowsTerminatedByCarriageReturn->setObjectName(QStringLiteral("chkRowsTerminatedByCarriageReturn"));
    lblNoteFixedLengthType = modWindowKit::buddyLabel(page, "lblNoteFixedLengthType", "* <CR> - Carriage Return");

    auto* grid = new QGridLayout(page);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblTextFormat", "For&mat", cboTextFormat), 0, 0);
    grid->addWidget(cboTextFormat, 0, 1);
    grid->addWidget(txtDelimiterCharacter, 0, 2);
    grid->addWidget(lblTextIdentifier, 1, 0);
    grid->addWidget(cboTextIdentifier, 1, 1);
    grid->addWidget(txtTextIdentifier, 1, 2);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCharacterSet", "Character Se&t", cboCharacterSet), 2, 0);
    grid->addWidget(cboCharacterSet, 2, 1);
    grid->addWidget(chkColumnHeaderPresent, 3, 0, 1, 3);
    grid->addWidget(chkRowsTerminatedByCarriageReturn, 4, 0, 1, 3);
    grid->addWidget(lblNoteFixedLengthType, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 40);
    grid->setRowStretch(6, 1);

    connect(cboTextFormat, &QComboBox::currentIndexChanged, this, &frmZDODefineTextFormat::cboTextFormat_Click);
    connect(txtDelimiterCharacter, &QLineEdit::textChanged, this,
            &frmZDODefineTextFormat::txtDelimiterCharacter_Change);
    connect(cboTextIdentifier, &QComboBox::currentIndexChanged, this,
            &frmZDODefineTextFormat::cboTextIdentifier_Click);
    connect(txtTextIdentifier, &QLineEdit::textChanged, this, &frmZDODefineTextFormat::txtTextIdentifier_Change);
    connect(cboCharacterSet, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (locked() || at < 0)
            return;
        // ANSI and OEM are stored by their names, UTF-8 as its code page
        // (65001), as schema.ini names it; a set the file was described
        // with that the list does not name stays as it was stored.
        if (at < kCharacterSetsListed) {
            // The first two entries are their own codes, 0 and 1. The third is stored as code 3
            // together with a code page, so index 2 becomes 3 here, and fillFormatPage turns it
            // back into 2.
            m_schema.setCharacterSet(at == 2 ? 3 : at);
            if (at == 2)
                m_schema.setCharacterSetCodePage(QStringLiteral("65001"));
        } else {
            // Reached for the extra entry that fillFormatPage appends, which carries its set code
            // as the item's data and its code page one role further on. Picking it again after a
            // listed set brings both back unchanged.
            m_schema.setCharacterSet(cboCharacterSet->itemData(at).toInt());
            m_schema.setCharacterSetCodePage(cboCharacterSet->itemData(at, Qt::UserRole + 1).toString());
        }
    });
    connect(chkColumnHeaderPresent, &QCheckBox::toggled, this, [this](bool on) {
        if (!locked())
            m_schema.setColumnHeadersPresent(on);
    });
    // Rows not ended by a carriage return are the true fixed-length kind.
    connect(chkRowsTerminatedByCarriageReturn, &QCheckBox::toggled, this, [this](bool on) {
        // The stored value is the reverse of the tick: ticked gives 0, unticked gives 1.
        // fillFormatPage compares with 0 for the same reason.
        if (!locked())
            m_schema.setFixedLengthFormat(on ? 0 : 1);
    });
}

void frmZDODefineTextFormat::buildNumberPage(QWidget* page)
{
    cboNumDecimalSymbol = list(page, "cboNumDecimalSymbol", decimalEntries());
    txtNumDecimalSymbol = box(page, "txtNumDecimalSymbol", 3);
    txtNumDecimalSymbol->setMaximumWidth(60);
    jstNumberDecimalDigits = new jSpinText(page);
    jstNumberDecimalDigits->setObjectName(QStringLiteral("jstNumberDecimalDigits"));
    chkNumLeadingZero = new QCheckBox(QStringLiteral("Has Leading &Zero"), page);
    chkNumLeadingZero->setObjectName(QStringLiteral("chkNumLeadingZero"));

    auto* grid = new QGridLayout(page);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblNumDecimalSymbol", "Decimal &Symbol", cboNumDecimalSymbol), 0, 0);
    grid->addWidget(cboNumDecimalSymbol, 0, 1);
    grid->addWidget(txtNumDecimalSymbol, 0, 2);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblNumberDecimalDigits", "Deci&mal Digits", jstNumberDecimalDigits), 1, 0);
    grid->addWidget(jstNumberDecimalDigits, 1, 1, Qt::AlignLeft);
    grid->addWidget(chkNumLeadingZero, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 60);
    grid->setRowStretch(3, 1);

    // Picking an entry decides whether the free box shows and stores the new symbol at once.
    // Nothing is checked here: an empty box under "Other" is caught later by isInputValid.
    connect(cboNumDecimalSymbol, &QComboBox::currentIndexChanged, this, [this] {
        if (locked())
            return;
        txtNumDecimalSymbol->setVisible(cboNumDecimalSymbol->currentIndex() == 3);
        storeSymbols();
    });
    connect(txtNumDecimalSymbol, &QLineEdit::textChanged, this, [this] {
        if (!locked())
            storeSymbols();
    });
    connect(jstNumberDecimalDigits, &jSpinText::valueChanged, this, [this] {
        if (!locked())
            m_schema.setNumberDecimalDigits(jstNumberDecimalDigits->getCurrentValue());
    });
    connect(chkNumLeadingZero, &QCheckBox::toggled, this, [this](bool on) {
        if (!locked())
            m_schema.setNumberLeadingZero(on);
    });
}

void frmZDODefineTextFormat::buildCurrencyPage(QWidget* page)
{
    // Wires the currency page. The two format lists store their index as the format number, so
    // their entries have to stay in the order in which modZDODBTypeText lists them.
    txtCurrencySymbol = box(page, "txtCurrencySymbol", 6);
    txtCurrencySymbol->setMaximumWidth(80);
    cboCurrDecimalSymbol = list(page, "cboCurrDecimalSymbol", decimalEntries());
    txtCurrDecimalSymbol = box(page, "txtCurrDecimalSymbol", 3);
    txtCurrDecimalSymbol->setMaximumWidth(60);
    cboThousandSymbol =
        list(page, "cboThousandSymbol", {QStringLiteral("Period (Dot)"), QStringLiteral("Comma"), QStringLiteral("Other")});
    txtThousandSymbol = box(page, "txtThousandSymbol", 3);
    txtThousandSymbol->setMaximumWidth(60);
    jstCurrencyDecimalDigits = new jSpinText(page);
    jstCurrencyDecimalDigits->setObjectName(QStringLiteral("jstCurrencyDecimalDigits"));
    cboCurrPositiveFormat = list(page, "cboCurrPositiveFormat");
    modL10::setDoNotTranslate(cboCurrPositiveFormat);
    cboCurrNegativeFormat = list(page, "cboCurrNegativeFormat");
    modL10::setDoNotTranslate(cboCurrNegativeFormat);
    lblNoteCurrency = modWindowKit::buddyLabel(page, "lblNoteCurrency", "* '$' in drop down will be replaced by the currency symbol specified");
    lblNoteCurrency->setWordWrap(true);

    auto* grid = new QGridLayout(page);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCurrencySymbol", "Cu&rrency Symbol", txtCurrencySymbol), 0, 0);
    grid->addWidget(txtCurrencySymbol, 0, 1, Qt::AlignLeft);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCurrDecimalSymbol", "Decimal &Symbol", cboCurrDecimalSymbol), 1, 0);
    grid->addWidget(cboCurrDecimalSymbol, 1, 1);
    grid->addWidget(txtCurrDecimalSymbol, 1, 2);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblThousandSymbol", "&Thousand Symbol", cboThousandSymbol), 2, 0);
    grid->addWidget(cboThousandSymbol, 2, 1);
    grid->addWidget(txtThousandSymbol, 2, 2);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCurrencyDecimalDigits", "Deci&mal Digits", jstCurrencyDecimalDigits), 3, 0);
    grid->addWidget(jstCurrencyDecimalDigits, 3, 1, Qt::AlignLeft);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCurrPositiveFormat", "&Positive Format *", cboCurrPositiveFormat), 4, 0);
    grid->addWidget(cboCurrPositiveFormat, 4, 1);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCurrNegativeFormat", "N&egative Format *", cboCurrNegativeFormat), 5, 0);
    grid->addWidget(cboCurrNegativeFormat, 5, 1);
    grid->addWidget(lblNoteCurrency, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 60);
    grid->setRowStretch(7, 1);

    // Digits are left out of the stored symbol while the user types, though the box still shows
    // them; normalizeBox takes them out of the box when focus leaves it.
    connect(txtCurrencySymbol, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!locked())
            m_schema.setCurrencySymbol(modString::removeDigits(text));
    });
    // Both pairs behave alike and differ in the index of "Other": 3 for the decimal symbol, 2 for
    // the thousand symbol. The widgets have to exist before this loop, and the first lambda copies
    // the pair because the loop's reference is gone when the signal arrives.
    for (const SymbolPair& pair : {currencyDecimal(), thousand()}) {
        connect(pair.list, &QComboBox::currentIndexChanged, this, [this, pair] {
            if (locked())
                return;
            pair.box->setVisible(pair.list->currentIndex() == pair.other);
            storeSymbols();
        });
        connect(pair.box, &QLineEdit::textChanged, this, [this] {
            if (!locked())
                storeSymbols();
        });
    }
    connect(jstCurrencyDecimalDigits, &jSpinText::valueChanged, this, [this] {
        if (!locked())
            m_schema.setCurrencyDecimalDigits(jstCurrencyDecimalDigits->getCurrentValue());
    });
    connect(cboCurrPositiveFormat, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (!locked() && at >= 0)
            m_schema.setCurrencyPositiveFormat(at);
    });
    connect(cboCurrNegativeFormat, &QComboBox::currentIndexChanged, this, [this](int at) {
        if (!locked() && at >= 0)
            m_schema.setCurrencyNegativeFormat(at);
    });
}

void frmZDODefineTextFormat::buildDatePage(QWidget* page)
{
    // The pattern comes from the list or, when chkCustomDateFormat is ticked, from the text box.
    // currentDatePattern makes that choice for the handlers and the preview alike.
    cboDateFormat = list(page, "cboDateFormat");
    modL10::setDoNotTranslate(cboDateFormat);
    chkCustomDateFormat = new QCheckBox(QStringLiteral("Customi&ze"), page);
    chkCustomDateFormat->setObjectName(QStringLiteral("chkCustomDateFormat"));
    txtDateFormat = box(page, "txtDateFormat", 0);
    lblDatePreview = modWindowKit::buddyLabel(page, "lblDatePreview", "");
    modL10::setDoNotTranslate(lblDatePreview);
    lblDatePreview->setFrameShape(QFrame::StyledPanel);

    auto* grid = new QGridLayout(page);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblDateFormat", "For&mat", cboDateFormat), 0, 0);
    grid->addWidget(cboDateFormat, 0, 1);
    grid->addWidget(chkCustomDateFormat, 1, 0, 1, 2);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblCustomDateFormat", "Pa&ttern", txtDateFormat), 2, 0);
    grid->addWidget(txtDateFormat, 2, 1);
    grid->addWidget(modWindowKit::buddyLabel(page, "lblDatePreviewCaption", "Preview"), 3, 0);
    grid->addWidget(lblDatePreview, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    connect(cboDateFormat, &QComboBox::currentIndexChanged, this, &frmZDODefineTextFormat::cboDateFormat_Click);
    // Toggling changes which widget the pattern comes from, so it is stored again even though
    // neither the list nor the text has changed.
    connect(chkCustomDateFormat, &QCheckBox::toggled, this, [this] {
        if (locked())
            return;
        enableDateControls();
        m_schema.setDateTimeFormat(currentDatePattern());
    });
    // Runs for typing and also when cboDateFormat_Click sets the text, which is how the preview
    // follows a pick from the list.
    connect(txtDateFormat, &QLineEdit::textChanged, this, [this] {
        if (locked())
            return;
        showDatePreview();
        m_schema.setDateTimeFormat(currentDatePattern());
    });
}

void frmZDODefineTextFormat::buildFieldsPage(QWidget* page)
{
    // Rows of lstFields mirror the columns of m_schema: row r shows column r + 1. Adding, deleting
    // and moving a field have to change both sides in the same step, or later edits reach the
    // wrong column.
    lstFields = new QListWidget(page);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    modL10::setDoNotTranslate(lstFields);
    cboFieldType = list(page, "cboFieldType");
    modL10::setDoNotTranslate(cboFieldType);
    jstFieldWidth = new jSpinText(page);
    jstFieldWidth->setObjectName(QStringLiteral("jstFieldWidth"));
    lblFieldWidth = modWindowKit::buddyLabel(page, "lblFieldWidth", "W&idth:", jstFieldWidth);
    cmdAdd = picture(page, "cmdAdd", "list-add", "Add Field");
    cmdRemove = picture(page, "cmdRemove", "list-remove", "Delete Field");
    cmdUp = picture(page, "cmdUp", "go-up", "Move Up");
    cmdDown = picture(page, "cmdDown", "go-down", "Move Down");
    cmdRename = picture(page, "cmdRename", "edit-rename document-edit document-edit-symbolic", "Rename Field");
    cmdAutoScanFields = new QPushButton(QStringLiteral("&Auto Scan Fields"), page);
    cmdAutoScanFields->setObjectName(QStringLiteral("cmdAutoScanFields"));
    cmdAutoScanFields->setAutoDefault(false);

    auto* listButtons = new QHBoxLayout;
    for (QToolButton* b : {cmdAdd, cmdRemove, cmdUp, cmdDown, cmdRename})
        listButtons->addWidget(b);
    listButtons->addStretch();
    auto* left = new QVBoxLayout;
    // The tab's caption takes "l"; the list is reached with "s".
    left->addWidget(modWindowKit::buddyLabel(page, "lblFields", "Field Li&st:", lstFields));
    left->addWidget(lstFields, 1);
    left->addLayout(listButtons);
    auto* right = new QFormLayout;
    right->addRow(modWindowKit::buddyLabel(page, "lblFieldType", "&Type:", cboFieldType), cboFieldType);
    right->addRow(lblFieldWidth, jstFieldWidth);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addLayout(right);
    rightColumn->addStretch();
    rightColumn->addWidget(cmdAutoScanFields);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addLayout(rightColumn);

    // Selecting another field loads its type and width into the widgets. Methods that change the
    // row under a lock do not get this refresh, so those that need it call the same two methods
    // themselves.
    connect(lstFields, &QListWidget::currentRowChanged, this, [this] {
        if (locked())
            return;
        refreshFieldValues();
        updateFieldButtons();
    });
    connect(cboFieldType, &QComboBox::currentIndexChanged, this, &frmZDODefineTextFormat::cboFieldType_Click);
    // The new width goes straight into the selected column. With no field in the list there is no
    // column and the change is dropped.
    connect(jstFieldWidth, &jSpinText::valueChanged, this, [this] {
        if (locked())
            return;
        if (clsZDOXColumn* c = selectedColumn())
            c->setColumnSize(jstFieldWidth->getCurrentValue());
    });
    connect(cmdAdd, &QToolButton::clicked, this, &frmZDODefineTextFormat::addColumn);
    connect(cmdRename, &QToolButton::clicked, this, &frmZDODefineTextFormat::renameColumn);
    connect(cmdRemove, &QToolButton::clicked, this, &frmZDODefineTextFormat::deleteField);
    connect(cmdUp, &QToolButton::clicked, this, [this] { moveField(true); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { moveField(false); });
    connect(cmdAutoScanFields, &QPushButton::clicked, this, &frmZDODefineTextFormat::autoScanFields);
}

// Called once, from the constructor. The lists need their entries before the page fills at the
// end, since those select entries by index or by data.
void frmZDODefineTextFormat::fillLists()
{
    clsEventLock lock(m_queue);
    const QString today = modDate::shortDateText(rt::OleDate::fromDate(QDate::currentDate()));
    modDate::fillDateFormatBox(cboDateFormat, today, 4);
    modListBox::fillBox(cboFieldType, modZDODBTypeText::listColumnTypeNames());
    // Each entry keeps its type's code; the names are schema.ini's own, shown
    // translated where the language has a word for them.
    for (int i = 0; i < cboFieldType->count(); ++i) {
        // The name is read before the entry's text is replaced by its translation, because the
        // lookup works on the untranslated name. From here on the code in the item's data
        // identifies the type, not the text shown.
        const QString name = cboFieldType->itemText(i);
        cboFieldType->setItemData(i, modZDODBTypeText::getDataTypeFromTextTypeName(name));
        cboFieldType->setItemText(i, modL10::getLocalizedString(name));
    }
    modListBox::fillBox(cboCurrPositiveFormat, modZDODBTypeText::listPositiveCurrencyFormats(QStringLiteral("$"), 0));
    modListBox::fillBox(cboCurrNegativeFormat, modZDODBTypeText::listNegativeCurrencyFormats(QStringLiteral("$"), 0));
    jstNumberDecimalDigits->initializeValues(0, 9, 1, false);
    jstCurrencyDecimalDigits->initializeValues(0, 9, 1, false);
    // The pages show the defaults until a file's schema is read.
    fillFormatPage();
    fillNumberPage();
    fillCurrencyPage();
    fillDatePage();
    fillFieldList();
}

// Attaches the dialog to a text file and returns false, after a message, if the file is missing or
// its schema.ini cannot be read for the backup. Nothing is written here; m_schema is loaded from
// the file and shown on the pages.
bool frmZDODefineTextFormat::initialize(const QString& textFilePath)
{
    m_exit = false;
    SSTab1->setCurrentIndex(FormatTab);
    const QString path = textFilePath.trimmed();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showError(modCatalogue::text(modQueryTexts::key::textFileMissing, {path}));
        return false;
    }
    // The session reads the file when the preview first needs it: reading
    // it here would cost a whole read of a file the user may only set up.
    m_session->getConnection()->closeConnection();
    m_session->getAddress()->setDBType(3);
    m_session->getAddress()->setConnectionSettings(path);
    m_iniPath = clsTextSchema::iniPathFor(path);
    // An empty m_backup means there was no schema.ini at the start, and restoreBackup then deletes
    // the one written by this dialog. It is reset here so that a backup from an earlier file is
    // not put back for this one.
    m_backup.reset();
    if (QFileInfo::exists(m_iniPath)) {
        // Kept to put back on Cancel; a schema.ini is a few kilobytes.
        QByteArray backup;
        // Anything but a full read within 16 MiB stops the dialog from opening the file: without a
        // complete copy, Cancel could not put the old contents back.
        const modRegularFile::Status status = modRegularFile::read(m_iniPath, 16 * 1024 * 1024, backup);
        if (status != modRegularFile::Status::Opened) {
            showError(modRegularFile::message(status, m_iniPath, 16 * 1024 * 1024));
            return false;
        }
        m_backup = backup;
    }
    // Set after the backup is held. While m_path is empty, the preview, Auto Scan and View File do
    // nothing and writeFile reports an error, so no schema.ini is written without a way to undo
    // it.
    m_path = path;
    loadSchema();
    return true;
}

void frmZDODefineTextFormat::loadSchema()
{
    // Shown as the data layer reads the file, so Ok without a change keeps
    // reading it so (a file without a section has its names in line one).
    m_schema.readSchemaAsRead(m_path);
    // The character set shown is the one the file is read in: a file of
    // UTF-8 (or one with a byte-order mark) under ANSI or OEM is read in
    // what its bytes are, and Ok then names that.
    const auto [readAs, codePage] = modZDOFileImport::characterSetReadAs(m_path, m_schema);
    // Changes the schema in memory, not the file. A user who cancels keeps the old entry; one who
    // presses Ok writes the set found here.
    m_schema.setCharacterSet(readAs);
    m_schema.setCharacterSetCodePage(codePage);
    // The page fills below set widgets one after another. Without the lock, the first changed
    // symbol list would call storeSymbols, which reads all three symbols and would overwrite in
    // m_schema those not yet shown.
    clsEventLock lock(m_queue);
    txtTextFileName->setText(m_path);
    fillFormatPage();
    fillNumberPage();
    fillCurrencyPage();
    fillDatePage();
    fillFieldList();
}

// --- Format page ------------------------------------------------------------

void frmZDODefineTextFormat::showTextFormatControls(int32_t format)
{
    // A format outside 0 to 3 leaves these controls as they were; only the width controls are then
    // looked at again. cboTextIdentifier has to hold its entry already, because the visibility of
    // its text box is worked out from it.
    if (format >= 0 && format <= kFixedLength) {
        const bool fixed = format == kFixedLength;
        txtDelimiterCharacter->setVisible(format == 2);
        lblTextIdentifier->setVisible(!fixed);
        cboTextIdentifier->setVisible(!fixed);
        txtTextIdentifier->setVisible(!fixed && cboTextIdentifier->currentIndex() == 3);
        chkRowsTerminatedByCarriageReturn->setVisible(fixed);
        lblNoteFixedLengthType->setVisible(fixed);
        cmdAutoScanFields->setVisible(!fixed);
    }
    // Reads the format type from m_schema rather than from the argument, so the schema has to be
    // set before this method is called, as cboTextFormat_Click does.
    showWidthControls();
}

// Shows the general settings of m_schema. Callers hold an event lock, since the widgets changed
// here would otherwise write back into the schema while it is being read.
void frmZDODefineTextFormat::fillFormatPage()
{
    chkColumnHeaderPresent->setChecked(m_schema.getColumnHeadersPresent());
    const int32_t format = m_schema.getTextFormatType();
    if (format >= 0 && format < cboTextFormat->count())
        cboTextFormat->setCurrentIndex(format);
    txtDelimiterCharacter->setText(m_schema.getDelimiterCharacter());
    chkRowsTerminatedByCarriageReturn->setChecked(m_schema.getFixedLengthFormat() == 0);
    const int32_t charset = m_schema.getCharacterSet();
    const QString codePage = m_schema.getCharacterSetCodePage().trimmed();
    // Drops the extra entry an earlier fill may have added, so that one appended below lands at
    // index 3, where itemData is set and read.
    while (cboCharacterSet->count() > kCharacterSetsListed)
        cboCharacterSet->removeItem(kCharacterSetsListed);
    // Codes 0 and 1 are shown as they are, and code 3 with code page "65001" as entry 2. Code 3
    // with another page, say "1252", gives -1 and gets an entry of its own below, so the stored
    // set is shown instead of being replaced by a listed one.
    int shown = charset == 0 || charset == 1 ? charset : charset == 3 && codePage == QLatin1String("65001") ? 2 : -1;
    if (shown < 0) {
        cboCharacterSet->addItem(modZDODBTypeText::getCharacterSetName(charset, codePage), charset);
        shown = kCharacterSetsListed;
        cboCharacterSet->setItemData(shown, codePage, Qt::UserRole + 1);
    }
    cboCharacterSet->setCurrentIndex(shown);
    const QString qualifier = m_schema.getTextIdentifier();
    // Both the word "None" and an empty qualifier select the third entry. A character other than
    // the two quotes, such as "|", selects "Other" and goes into the box.
    const int entry = qualifier == QLatin1String("\"")                       ? 0
        : qualifier == QLatin1String("'")                                    ? 1
        : qualifier == QLatin1String("None") || qualifier.isEmpty()          ? 2
                                                                             : 3;
    cboTextIdentifier->setCurrentIndex(entry);
    // The box holds one character: only a qualifier of its own goes in.
    txtTextIdentifier->setText(entry == 3 ? qualifier : QString());
    // Comes last, because it reads the qualifier entry chosen above to decide whether the box for
    // a custom one is visible.
    showTextFormatControls(format);
}

// Turns the list and its box into the text m_schema stores. "Other" with an empty box falls
// through to "None", so an unfinished entry means no qualifier rather than an empty one.
QString frmZDODefineTextFormat::currentTextIdentifier() const
{
    switch (cboTextIdentifier->currentIndex()) {
    case 0: return QStringLiteral("\"");
    case 1: return QStringLiteral("'");
    case 3:
        if (!txtTextIdentifier->text().isEmpty())
            return txtTextIdentifier->text();
        [[fallthrough]];
    default: return QStringLiteral("None");
    }
}

void frmZDODefineTextFormat::cboTextFormat_Click()
{
    if (locked())
        return;
    const int32_t format = cboTextFormat->currentIndex();
    // Stored before the controls are updated, because showWidthControls takes the format from
    // m_schema.
    m_schema.setTextFormatType(format);
    showTextFormatControls(format);
}

void frmZDODefineTextFormat::txtDelimiterCharacter_Change()
{
    if (locked())
        return;
    const QString text = txtDelimiterCharacter->text();
    // A refused character is stored as an empty delimiter. This covers pasted text, which does not
    // come through the key filter; the box itself is cleared when it loses focus.
    m_schema.setDelimiterCharacter(isRefusedDelimiter(text) ? QString() : text);
}

void frmZDODefineTextFormat::cboTextIdentifier_Click()
{
    if (locked())
        return;
    // The same rule as in showTextFormatControls: the box shows for "Other" and stays hidden for
    // fixed-length files, which have no qualifier here.
    txtTextIdentifier->setVisible(cboTextIdentifier->currentIndex() == 3
                                  && cboTextFormat->currentIndex() != kFixedLength);
    m_schema.setTextIdentifier(currentTextIdentifier());
}

void frmZDODefineTextFormat::txtTextIdentifier_Change()
{
    if (!locked())
        m_schema.setTextIdentifier(currentTextIdentifier());
}

// --- Number and currency pages ----------------------------------------------

void frmZDODefineTextFormat::fillSymbol(const SymbolPair& pair, const QString& symbol)
{
    // Starts from "Other", so a symbol without an entry, even an empty one, ends there. "/" has an
    // entry only in the decimal lists: with pair.other at 3 it selects 2, while for the thousand
    // symbol, where 2 is itself "Other", it goes into the box.
    int entry = pair.other;
    if (symbol == QLatin1String("."))
        entry = 0;
    else if (symbol == QLatin1String(","))
        entry = 1;
    else if (symbol == QLatin1String("/") && pair.other == 3)
        entry = 2;
    pair.list->setCurrentIndex(entry);
    // The box gets the symbol even when it stays hidden, so switching to "Other" later starts from
    // the current symbol.
    pair.box->setText(symbol);
    pair.box->setVisible(entry == pair.other);
}

QString frmZDODefineTextFormat::currentSymbol(const SymbolPair& pair)
{
    const int entry = pair.list->currentIndex();
    // Tested before the switch because the meaning of 2 depends on the pair: in the thousand list
    // it is "Other" and must read the box, in the decimal lists it is "/".
    if (entry == pair.other)
        return modString::removeDigits(pair.box->text());
    switch (entry) {
    case 0: return QStringLiteral(".");
    case 1: return QStringLiteral(",");
    case 2: return QStringLiteral("/");
    default: return QString();
    }
}

// Writes all three symbols whichever one changed. That is correct as long as the number and
// currency pages have both been filled from m_schema, since an unfilled widget would overwrite a
// good value.
void frmZDODefineTextFormat::storeSymbols()
{
    m_schema.setNumberDecimalSymbol(currentSymbol(numberDecimal()));
    m_schema.setCurrencyDecimalSymbol(currentSymbol(currencyDecimal()));
    m_schema.setCurrencyThousandSymbol(currentSymbol(thousand()));
}

void frmZDODefineTextFormat::fillNumberPage()
{
    fillSymbol(numberDecimal(), m_schema.getNumberDecimalSymbol());
    jstNumberDecimalDigits->setCurrentValue(m_schema.getNumberDecimalDigits());
    chkNumLeadingZero->setChecked(m_schema.getNumberLeadingZero());
}

void frmZDODefineTextFormat::fillCurrencyPage()
{
    txtCurrencySymbol->setText(m_schema.getCurrencySymbol());
    fillSymbol(thousand(), m_schema.getCurrencyThousandSymbol());
    fillSymbol(currencyDecimal(), m_schema.getCurrencyDecimalSymbol());
    jstCurrencyDecimalDigits->setCurrentValue(m_schema.getCurrencyDecimalDigits());
    // A format number the list does not have is shown as the first entry. Under the caller's lock
    // this does not touch m_schema, which keeps its number until the user picks an entry.
    for (auto [list, format] : {std::pair{cboCurrPositiveFormat, m_schema.getCurrencyPositiveFormat()},
                                std::pair{cboCurrNegativeFormat, m_schema.getCurrencyNegativeFormat()}})
        list->setCurrentIndex(format >= 0 && format < list->count() ? format : 0);
}

// --- Date page ----------------------------------------------------------------

QString frmZDODefineTextFormat::currentDatePattern() const
{
    // A custom pattern is normalized on each reading, so the schema and the preview get the tidy
    // form while the box still shows what was typed.
    if (chkCustomDateFormat->isChecked())
        return modDate::normalizeDatePattern(txtDateFormat->text());
    return modDate::getDateFormatPattern(cboDateFormat->currentData().toInt());
}

void frmZDODefineTextFormat::showDatePreview()
{
    lblDatePreview->setText(modDate::formatDate(QDate::currentDate(), currentDatePattern()));
}

void frmZDODefineTextFormat::enableDateControls()
{
    cboDateFormat->setEnabled(!chkCustomDateFormat->isChecked());
    txtDateFormat->setEnabled(chkCustomDateFormat->isChecked());
}

void frmZDODefineTextFormat::fillDatePage()
{
    const QString pattern = m_schema.getDateTimeFormat();
    // The custom box is ticked when the list has no entry for the pattern. The text is set in both
    // cases, and both come before the two calls below, which read them.
    chkCustomDateFormat->setChecked(!modDate::selectDateFormatItem(cboDateFormat, pattern));
    txtDateFormat->setText(pattern);
    enableDateControls();
    showDatePreview();
}

void frmZDODefineTextFormat::cboDateFormat_Click()
{
    if (locked() || cboDateFormat->currentIndex() < 0)
        return;
    // Where this changes the text, the textChanged handler runs and refreshes the preview; no
    // other call here does so. The pattern is stored again below, which also covers a text that
    // was already the same.
    txtDateFormat->setText(modDate::getDateFormatPattern(cboDateFormat->currentData().toInt()));
    m_schema.setDateTimeFormat(currentDatePattern());
}

// --- Fields page ----------------------------------------------------------------

int32_t frmZDODefineTextFormat::selectedPosition() const
{
    // Positions count from 1, as in the column list, and 0 means there are no fields. Row 2 gives
    // 3; a filled list without a current row counts as its first field.
    if (lstFields->count() == 0)
        return 0;
    return lstFields->currentRow() < 0 ? 1 : lstFields->currentRow() + 1;
}

clsZDOXColumn* frmZDODefineTextFormat::selectedColumn() const
{
    // The pointer belongs to the column list of m_schema. It is fetched anew for each use, since
    // adding, removing or replacing columns may leave an older one invalid.
    const int32_t at = selectedPosition();
    return at > 0 ? m_schema.getColumnList()->getColumnAtIndex(at) : nullptr;
}

// Sets the limits of the width box from the column's type and then shows its width. A null column
// gets the ordinary limits and no value.
void frmZDODefineTextFormat::setUpWidth(clsZDOXColumn* column)
{
    clsEventLock lock(m_queue);
    const bool memo = column && modADODataTypes::isLongTextDataType(column->getColumnType());
    // Long text types take widths up to 64000, other types up to 255. The limits are set before
    // the value, so that the value is judged by those of the new type.
    jstFieldWidth->initializeValues(1, memo ? 64000 : 255, memo ? 5 : 1, false);
    if (!column)
        return;
    jstFieldWidth->setCurrentValue(column->getColumnSize());
    // If the box could not take the column's width and shows another, the shown one is written to
    // the column. The lock keeps the valueChanged handler from doing this, so without this step
    // the screen and m_schema would disagree.
    if (jstFieldWidth->getCurrentValue() != column->getColumnSize())
        column->setColumnSize(jstFieldWidth->getCurrentValue());
}

void frmZDODefineTextFormat::showWidthControls()
{
    // In a fixed-length file a field of any type needs a width; in a delimited one it matters for
    // text types. The type is read from cboFieldType, which therefore has to show the selected
    // field first.
    const bool shown = m_schema.getTextFormatType() == kFixedLength
        || modADODataTypes::isTextDataType(cboFieldType->currentData().toInt());
    lblFieldWidth->setVisible(shown);
    jstFieldWidth->setVisible(shown);
}

void frmZDODefineTextFormat::refreshFieldValues()
{
    clsEventLock lock(m_queue);
    clsZDOXColumn* column = selectedColumn();
    cboFieldType->setEnabled(column != nullptr);
    jstFieldWidth->setEnabled(column != nullptr);
    if (!column) {
        // With no field to show, the list rests on the type that addColumn gives a new field.
        // std::max turns the -1 of a failed search into the first entry.
        cboFieldType->setCurrentIndex(std::max(0, cboFieldType->findData(202)));
        setUpWidth(nullptr);
        return;
    }
    // A code without an entry of its own shows the entry of its name.
    const int at = cboFieldType->findData(modZDODBTypeText::getDataTypeFromTextTypeName(
        modZDODBTypeText::getTextTypeNameFromDataType(column->getColumnType())));
    // If no entry matches, the list keeps the one it had, and under the lock the column's own type
    // stays untouched.
    if (at >= 0)
        cboFieldType->setCurrentIndex(at);
    setUpWidth(column);
    // Follows the selection of the type above, since the visibility of the width depends on the
    // entry now shown.
    showWidthControls();
}

void frmZDODefineTextFormat::updateFieldButtons()
{
    const int row = lstFields->currentRow();
    const bool selected = row >= 0;
    // The first row cannot move up and the last cannot move down, so with a single field both
    // buttons are off while remove and rename stay on.
    cmdUp->setEnabled(selected && row >= 1);
    cmdDown->setEnabled(selected && row < lstFields->count() - 1);
    cmdRemove->setEnabled(selected);
    cmdRename->setEnabled(selected);
}

// Rebuilds the list from m_schema and tries to keep the selection by name, because row numbers may
// mean other fields after a scan or a new file. If the name is gone, the first row is selected.
void frmZDODefineTextFormat::fillFieldList()
{
    clsEventLock lock(m_queue);
    // Copied as text before clear(), which deletes the items.
    const QString remembered = lstFields->currentItem() ? lstFields->currentItem()->text() : QString();
    lstFields->clear();
    const clsZDOXColumnList* columns = m_schema.getColumnList();
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const QString name = columns->getColumnAtIndex(i)->getColumnName();
        lstFields->addItem(name);
        if (!remembered.isEmpty() && name.compare(remembered, Qt::CaseInsensitive) == 0)
            lstFields->setCurrentRow(lstFields->count() - 1);
    }
    if (lstFields->currentRow() < 0 && lstFields->count() > 0)
        lstFields->setCurrentRow(0);
    // Called directly because the lock silences the currentRowChanged handler that would otherwise
    // do it.
    refreshFieldValues();
    updateFieldButtons();
}

namespace {

// The position of the column named so, letter case aside (0: none).
int32_t findColumn(const clsZDOXColumnList* columns, const QString& name)
{
    // Column positions run from 1 to the count inclusive, which leaves 0 free to mean that no
    // column has the name.
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i)
        if (columns->getColumnAtIndex(i)->getColumnName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

} // namespace

void frmZDODefineTextFormat::cboFieldType_Click()
{
    if (locked())
        return;
    clsZDOXColumn* column = selectedColumn();
    if (!column)
        return;
    // The type is set first because setUpWidth takes its limits from it. Changing a long text
    // field of width 1000 to another type lowers the limit to 255, and a width the box then
    // refuses is replaced in the column too.
    column->setColumnType(cboFieldType->currentData().toInt());
    setUpWidth(column);
    showWidthControls();
}

// Asks for a name and appends a field to both the schema and the list. An empty answer ends it
// quietly, and a name already in use, letter case aside, ends it with a message.
void frmZDODefineTextFormat::addColumn()
{
    clsEventLock lock(m_queue);
    const QString name = modMSGDB::promptForFieldName(lstFields, QString());
    if (name.isEmpty())
        return;
    if (findColumn(m_schema.getColumnList(), name) > 0) {
        modMSGDB::showFieldExistsMessage();
        return;
    }
    clsZDOXColumn column;
    column.setColumnName(name);
    // A new field starts with this type and a width of 50; the user changes both with the controls
    // beside the list.
    column.setColumnType(202);
    column.setColumnSize(50);
    m_schema.getColumnList()->addColumn(&column);
    lstFields->addItem(name);
    // The new row becomes the current one, and since the lock holds back its handler, the type,
    // width and buttons are refreshed by the calls below.
    lstFields->setCurrentRow(lstFields->count() - 1);
    refreshFieldValues();
    updateFieldButtons();
}

void frmZDODefineTextFormat::renameColumn()
{
    QListWidgetItem* item = lstFields->currentItem();
    if (!item)
        return;
    clsEventLock lock(m_queue);
    const clsZDOXColumnList* columns = m_schema.getColumnList();
    if (findColumn(columns, item->text()) == 0)
        return;
    QString answer = modMSGDB::promptForFieldName(lstFields, item->text());
    if (answer.isEmpty())
        return;
    // Spaces are replaced before the name is compared, so that "Order No" is recognized as a clash
    // with an existing "Order_No".
    answer.replace(u' ', u'_');
    clsZDOXColumn* column = selectedColumn();
    // An answer that differs from the current name in letter case alone counts as no change and
    // leaves the field as it is.
    if (!column || column->getColumnName().compare(answer, Qt::CaseInsensitive) == 0)
        return;
    if (findColumn(columns, answer) > 0) {
        modMSGDB::showFieldExistsMessage();
        return;
    }
    // The column and its row are renamed together; findColumn above looks the row's text up among
    // the column names, so the two have to stay equal.
    column->setColumnName(answer);
    item->setText(answer);
}

void frmZDODefineTextFormat::deleteField()
{
    QListWidgetItem* item = lstFields->currentItem();
    if (!item || !modMSGDB::confirmDeleteField(item->text()))
        return;
    clsEventLock lock(m_queue);
    // Read before the item is taken out, because removing it moves the current row. The column
    // list counts from 1, hence row + 1 below.
    const int row = lstFields->currentRow();
    m_schema.getColumnList()->removeColumnAtIndex(row + 1);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lstFields->takeItem(row);
    // The field that moved into the gap is selected, or the new last one: deleting row 4 of five
    // fields leaves four, and min(4, 3) selects row 3.
    if (lstFields->count() > 0)
        lstFields->setCurrentRow(std::min(row, lstFields->count() - 1));
    refreshFieldValues();
    updateFieldButtons();
}

void frmZDODefineTextFormat::moveField(bool up)
{
    const int i = lstFields->currentRow();
    // The row the field goes to. At either end of the list it falls outside and the check below
    // ends the method, whatever state the buttons are in.
    const int j = up ? i - 1 : i + 1;
    if (i < 0 || j < 0 || j >= lstFields->count())
        return;
    clsEventLock lock(m_queue);
    // The texts are swapped instead of the items, and the schema makes the matching move. For row
    // 2 moving up, rows 2 and 1 trade texts and column 3 is raised.
    const QString text = lstFields->item(i)->text();
    lstFields->item(i)->setText(lstFields->item(j)->text());
    lstFields->item(j)->setText(text);
    if (up)
        m_schema.getColumnList()->raisePosition(i + 1);
    else
        m_schema.getColumnList()->lowerPosition(i + 1);
    // The selection follows the moved field. Its type and width are already on screen, so the
    // buttons alone need an update.
    lstFields->setCurrentRow(j);
    updateFieldButtons();
}

void frmZDODefineTextFormat::autoScanFields()
{
    // Invalid settings, a fixed-length format or a missing file end the scan before anything is
    // changed. Fixed-length fields depend on widths the user has to give, and the scan button is
    // hidden for them.
    if (!isInputValid() || m_schema.getTextFormatType() == kFixedLength || m_path.isEmpty())
        return;
    // Asks first when there are fields to lose; an empty list is scanned without a question.
    if (lstFields->count() > 0 && !modMSGDB::confirmAutoScanFields())
        return;
    // The section keeps every setting shown and no field, so the text
    // source works the fields out of the file by itself.
    m_schema.getColumnList()->clearColumns();
    QString error;
    if (!writeFile(&error)) {
        // The columns are already cleared in m_schema at this point, so the list is refilled to
        // show the same state.
        fillFieldList();
        showError(error);
        return;
    }
    // The preview reads the file again with what was written here.
    clsZDOXColumnList found;
    // The found fields go into m_schema in memory; they reach the schema.ini with the next preview
    // or Ok. If the scan fails, the list is refilled empty.
    if (modZDOFileImport::scanTextFileColumns(m_path, found, &error))
        m_schema.setColumnList(&found);
    else
        showError(error);
    fillFieldList();
}

// --- Boxes, validation, preview and the buttons ------------------------------------

bool frmZDODefineTextFormat::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Delayed to the next turn of the event loop, because the mouse press that gave the focus
        // would otherwise place the cursor and undo the selection. Passing edit as context drops
        // the call if the box is destroyed first.
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut:
        normalizeBox(edit);
        break;
    case QEvent::KeyPress: {
        // Keys such as the arrows produce no text and pass through. Returning true below swallows
        // a refused character before the box sees it, so textChanged does not fire for it.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1
            && ((edit == txtDelimiterCharacter && isRefusedDelimiter(typed))
                || (edit == txtTextIdentifier && isRefusedQualifier(typed))))
            return true;
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// Brings the text of one box into the form that is stored. Any other widget, or null, matches no
// branch and is left alone, so isInputValid can pass whatever has the focus.
void frmZDODefineTextFormat::normalizeBox(QWidget* widget)
{
    if (widget == txtDelimiterCharacter) {
        if (isRefusedDelimiter(txtDelimiterCharacter->text()))
            txtDelimiterCharacter->clear();
    } else if (widget == txtTextIdentifier) {
        if (isRefusedQualifier(txtTextIdentifier->text()))
            txtTextIdentifier->clear();
    } else if (widget == txtNumDecimalSymbol || widget == txtCurrDecimalSymbol || widget == txtThousandSymbol
               || widget == txtCurrencySymbol) {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString kept = modString::removeDigits(edit->text());
        // The text is set only when it differs, since setText moves the cursor and clears the undo
        // history. When it does differ, the change handler stores the tidied text.
        if (kept != edit->text())
            edit->setText(kept);
    } else if (widget == txtDateFormat) {
        const QString normal = modDate::normalizeDatePattern(txtDateFormat->text());
        if (normal != txtDateFormat->text())
            txtDateFormat->setText(normal);
    }
}

bool frmZDODefineTextFormat::isInputValid()
{
    // Enter can press Ok while the cursor is still in a box. FocusOut has not run then, so the box
    // is tidied here before it is checked; one that held nothing but digits is now empty and fails
    // below.
    normalizeBox(focusWidget());
    // Ties a failed condition to its message, its tab and the box to correct. The conditions are
    // worked out when the array is built, and the first failing entry is the one reported.
    struct Check {
        bool fails;
        void (*show)();
        int tab;
        QLineEdit* box;
    };
    // The checks ask whether "Other" or a custom date was chosen with nothing entered. The index
    // of "Other" is 3 in the decimal lists but 2 in the thousand list.
    const Check checks[] = {
        {cboNumDecimalSymbol->currentIndex() == 3 && txtNumDecimalSymbol->text().isEmpty(),
         modCaptionsCommon::showSpecifyNumberDecimalSymbolMessage, NumberTab, txtNumDecimalSymbol},
        {cboCurrDecimalSymbol->currentIndex() == 3 && txtCurrDecimalSymbol->text().isEmpty(),
         modCaptionsCommon::showSpecifyCurrencyDecimalSymbolMessage, CurrencyTab, txtCurrDecimalSymbol},
        {cboThousandSymbol->currentIndex() == 2 && txtThousandSymbol->text().isEmpty(),
         modCaptionsCommon::showSpecifyCurrencyThousandSymbolMessage, CurrencyTab, txtThousandSymbol},
        {chkCustomDateFormat->isChecked() && txtDateFormat->text().trimmed().isEmpty(),
         modCaptionsCommon::showSpecifyDateFormatMessage, DateTab, txtDateFormat},
    };
    for (const Check& c : checks) {
        if (!c.fails)
            continue;
        c.show();
        // The tab is switched before the focus is set, so that the box is visible when it gets it.
        // This also leaves the preview tab if the check was started from there.
        SSTab1->setCurrentIndex(c.tab);
        c.box->setFocus();
        c.box->selectAll();
        return false;
    }
    return true;
}

void frmZDODefineTextFormat::tabChanged(int index)
{
    // Reaching the preview writes the current settings to the schema.ini first, because the text
    // source reads them from there and not from m_schema.
    if (index != PreviewTab || m_path.isEmpty())
        return;
    if (!isInputValid())
        return;
    QString error;
    if (!writeFile(&error)) {
        showError(error);
        return;
    }
    m_previewShown = loadPreview();
}

bool frmZDODefineTextFormat::loadPreview()
{
    // The file is read again with the schema.ini just written; the list
    // reads its records a page at a time, so no recordset of the whole
    // file is fetched.
    m_session->resetConnection();
    m_session->getCommand()->setLinkedTable(QString());
    const auto table = clsRecordsWindow::sessionTable(m_session.get());
    // Runs for a null table too, so records of an earlier preview do not stay on screen under
    // settings that no longer apply. The return value tells preview() whether there was a table.
    jRecordSelector1->initializeRecordSelector(table, false, false);
    return table != nullptr;
}

bool frmZDODefineTextFormat::preview()
{
    // Cleared first, because tabChanged may return early without setting it and an old success
    // would then be reported.
    m_previewShown = false;
    // On the preview tab already, setCurrentIndex would emit no signal, so tabChanged is called
    // directly.
    if (SSTab1->currentIndex() == PreviewTab)
        tabChanged(PreviewTab);
    else
        SSTab1->setCurrentIndex(PreviewTab);
    // The tab is checked as well, since isInputValid moves to another page when an entry is
    // incomplete.
    return SSTab1->currentIndex() == PreviewTab && m_previewShown;
}

// Writes m_schema and proves it by reading it back. The error pointer is written to without a
// test, so callers have to pass a valid one.
bool frmZDODefineTextFormat::writeFile(QString* error)
{
    const QFileInfo folder(QFileInfo(m_iniPath).absolutePath());
    if (m_path.isEmpty() || !folder.isDir() || !folder.isWritable()) {
        *error = modCatalogue::text(modQueryTexts::key::textSchemaNotWritten, {m_iniPath});
        return false;
    }
    // What is written is undone by Cancel.
    m_written = true;
    // m_written is set before this call, so that a write that fails halfway is undone as well.
    m_schema.writeSchema(m_path);
    clsTextSchema back;
    back.readSchema(m_path);
    // The result of the write is judged by what a fresh schema reads back: if five columns were
    // written and four return, or the format type differs, the write counts as failed. Other
    // settings are not compared.
    if (back.getColumnList()->getNumberOfColumns() != m_schema.getColumnList()->getNumberOfColumns()
        || back.getTextFormatType() != m_schema.getTextFormatType()) {
        *error = modCatalogue::text(modQueryTexts::key::textSchemaNotWritten, {m_iniPath});
        return false;
    }
    return true;
}

void frmZDODefineTextFormat::cmdOK_Click()
{
    if (!isInputValid())
        return;
    QString error;
    if (!writeFile(&error)) {
        showError(error);
        return;
    }
    // Set after the write has succeeded. From here the destructor leaves the new schema.ini in
    // place; an earlier failure keeps the dialog open with Cancel still able to undo.
    m_exit = true;
    accept();
}

void frmZDODefineTextFormat::cmdViewFile_Click()
{
    if (m_path.isEmpty())
        return;
    // The text source lets go of the file while it is viewed.
    m_session->getConnection()->closeConnection();
    modDialogs::showContentsForFileDialog(m_path, this);
    // The session is reset after viewing so that it can open the file again for a later preview.
    m_session->resetConnection();
}

void frmZDODefineTextFormat::keyPressEvent(QKeyEvent* event)
{
    // Enter in the preview's find box finds; it does not close the dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Covers focus on any widget inside the record selector. The event is accepted so that it does
    // not travel on and press the dialog's default button.
    if (enter && focusWidget() && jRecordSelector1->isAncestorOf(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmZDODefineTextFormat::restoreBackup()
{
    // Nothing written, or the text file gone: the schema.ini stays as it is.
    if (!m_written || m_path.isEmpty() || !QFileInfo(m_path).isFile())
        return true;
    // Cleared before the attempt, so the restore is tried once per write: when reject has run, the
    // destructor's call returns at the test above.
    m_written = false;
    // The preview's session lets go of the file first.
    m_session->getConnection()->closeConnection();
    // Without a backup the schema.ini did not exist before, so putting things back means removing
    // it. A file that is already gone counts as success.
    if (!m_backup)
        return !QFile::exists(m_iniPath) || QFile::remove(m_iniPath);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure on the
    // way leaves the present schema.ini whole. A short write fails the size comparison and is not
    // committed.
    QSaveFile out(m_iniPath);
    return out.open(QIODevice::WriteOnly) && out.write(*m_backup) == m_backup->size() && out.commit();
}

void frmZDODefineTextFormat::reject()
{
    // A failed restore is reported but does not keep the dialog open; the schema.ini then stays as
    // it was last written.
    if (!restoreBackup())
        showError(modCatalogue::text(modQueryTexts::key::textSchemaNotRestored, {m_iniPath}));
    QDialog::reject();
}
