/*
 * Combines a filtered rich text box with an Insert menu and an Edit button, so that text can hold
 * tags for variable fields and special characters. The text in the box and the field object behind
 * it are two copies of one value: edits flow from the box to the field through onTextChanged, and
 * initializeValues writes the other way. A shared event queue keeps the control from reacting to
 * its own changes: the handlers return at once while it is locked. Insertions from the menu and
 * from the keyboard use the same methods. The kvq properties mostly pass through to the box and
 * are saved and restored as a map.
 */
#include "widgets/textinput/jCompositeText.h"

#include "core/collections/clsEventLock.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "document/clsDocument.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDescClipboard.h"
#include "objects/text/modCompositeText.h"
#include "objects/text/modRTB.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/infInsertSymbolDialog.h"
#include "widgets/textinput/jLinkLabel.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modTextInputKeys.h"
#include "texts/modServices.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

using modServices::Service;
using modTextInputTwips::toPixels;

namespace {

// Sizes are in twips, 1440 to the inch. On a 96-dpi screen 15 twips make a pixel, so the Edit
// button is at least 79 pixels wide and 22 high.
constexpr int32_t kEditWidthTwips = 1185;
constexpr int32_t kEditHeightTwips = 330;
constexpr int32_t kGapTwips = 100;

// These numbers are handed as plain integers to modRTB::insertVFItem, so they must stay in step
// with the kinds that function knows.
enum VFKind : int32_t { vfDatabase = 1, vfSerialNumber = 2, vfDate = 3, vfTime = 4, vfFillIn = 5 };

} // namespace

jCompositeText::jCompositeText(QWidget* parent)
    : QWidget(parent)
    , m_events(std::make_shared<clsEventQueue>())
{
    jHyperLabel_Insert = new jLinkLabel(QStringLiteral("&Insert"), this);
    jHyperLabel_Insert->setObjectName(QStringLiteral("jHyperLabel_Insert"));
    jFilteredRTB1 = new jFilteredRTB(this);
    jFilteredRTB1->setObjectName(QStringLiteral("jFilteredRTB1"));
    cmdEditVF = new QPushButton(QStringLiteral("&Edit..."), this);
    cmdEditVF->setObjectName(QStringLiteral("cmdEditVF"));
    // Edit starts disabled, as no tag is selected yet; updateEditVFButton turns it on.
    cmdEditVF->setEnabled(false);
    setTabOrder(jHyperLabel_Insert, jFilteredRTB1);
    setTabOrder(jFilteredRTB1, cmdEditVF);

    mnuInsert = new QMenu(QStringLiteral("&Insert"), this);
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    // Adds one entry and gives it an object name equal to its member's name, so that it can be
    // found by name.
    const auto item = [this](const char* name, const char* caption) {
        QAction* a = mnuInsert->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuInsertDatabaseField = item("mnuInsertDatabaseField", "&Database Field...");
    mnuInsertSerialNumber = item("mnuInsertSerialNumber", "&Serial Number...");
    // Its key is A: D is Database Field's.
    mnuInsertDate = item("mnuInsertDate", "D&ate...");
    mnuInsertTime = item("mnuInsertTime", "&Time...");
    mnuInsertFillInField = item("mnuInsertFillInField", "&Fill-In Field...");
    mnuInsertSep = mnuInsert->addSeparator();
    mnuInsertSep->setObjectName(QStringLiteral("mnuInsertSep"));
    mnuInsertSpecialCharacter = item("mnuInsertSpecialCharacter", "Special Characte&r...");
    mnuInsertSymbol = item("mnuInsertSymbol", "Symbo&l...");
    mnuInsertTab = item("mnuInsertTab", "Ta&b");

    const struct {
        QAction* action;
        int32_t kind;
    } kinds[] = {{mnuInsertDatabaseField, vfDatabase}, {mnuInsertSerialNumber, vfSerialNumber},
                 {mnuInsertDate, vfDate},              {mnuInsertTime, vfTime},
                 {mnuInsertFillInField, vfFillIn}};
    for (const auto& k : kinds) {
        // The lambda takes a copy of the number, because the table is a local that is gone by the
        // time the menu is used.
        const int32_t kind = k.kind;
        connect(k.action, &QAction::triggered, this, [this, kind] { insertVFItem(kind); });
    }
    connect(mnuInsertSpecialCharacter, &QAction::triggered, this, &jCompositeText::insertSpecialCharacter);
    connect(mnuInsertSymbol, &QAction::triggered, this, &jCompositeText::insertSymbol);
    connect(mnuInsertTab, &QAction::triggered, this, &jCompositeText::insertTabCharacter);
    connect(jHyperLabel_Insert, &QPushButton::clicked, this, &jCompositeText::showInsertMenu);
    connect(cmdEditVF, &QPushButton::clicked, this, &jCompositeText::cmdEditVF_Click);

    connect(jFilteredRTB1, &jFilteredRTB::eveSelectionChanged, this, &jCompositeText::onSelectionChanged);
    connect(jFilteredRTB1, &jFilteredRTB::eveTextChanged, this, &jCompositeText::onTextChanged);
    // Both values are passed on by reference, so what onKeyDown changes reaches the sender: a key
    // code set to 0 marks the key as handled.
    connect(jFilteredRTB1, &jFilteredRTB::eveKeyDown, this,
            [this](infRichTextBox*, int16_t& keyCode, int16_t& shift) { onKeyDown(keyCode, shift); });
    connect(jFilteredRTB1, &jFilteredRTB::eveEnterPressed, this, &jCompositeText::eveEnterPressed);
    connect(jFilteredRTB1, &jFilteredRTB::eveDblClick, this, &jCompositeText::onDblClick);

    setMinimumSize(toPixels(this, kMinWidthTwips), toPixels(this, kMinHeightTwips));
    resize(toPixels(this, 4800), toPixels(this, 2700));
    {
        // The lock covers the first settings, so that the text and selection handlers stay quiet
        // while the control is being set up. It ends with this block. The propertyChanged signals
        // do not look at the lock.
        clsEventLock lock(m_events);
        setKvqShowInsertSymbol(false);
        setKvqAllowVFTag(true);
        updateInsertMenu();
    }
}

jCompositeText::~jCompositeText() = default;

bool jCompositeText::eventsLocked() const { return m_events->areEventsLocked(); }

// The field is made on first use, so callers never get null, even before initializeValues has run.
// Use this method inside the class rather than m_field, which may still be empty.
const std::shared_ptr<clsCompositeField>& jCompositeText::compositeField() const
{
    if (!m_field)
        m_field = std::make_shared<clsCompositeField>();
    return m_field;
}

void jCompositeText::setKvqEnabled(bool enabled)
{
    setEnabled(enabled);
    enableControls(enabled);
    emit propertyChanged(QStringLiteral("kvqEnabled"));
}

// Whether the link and the Edit button are usable depends on locked and enabled together, so a
// change of the lock works them out again with the enabled state as it is.
void jCompositeText::setKvqLocked(bool locked)
{
    jFilteredRTB1->setKvqLocked(locked);
    enableControls(getKvqEnabled());
    emit propertyChanged(QStringLiteral("kvqLocked"));
}

// The box keeps the value; this control only passes it on and announces the change. The setters
// that follow work in the same way, and those that affect the Insert menu also refresh it.
void jCompositeText::setKvqFont(const QFont& font)
{
    jFilteredRTB1->setKvqFont(font);
    emit propertyChanged(QStringLiteral("kvqFont"));
}

void jCompositeText::setKvqBackColor(int32_t color)
{
    jFilteredRTB1->setKvqBackColor(color);
    emit propertyChanged(QStringLiteral("kvqBackColor"));
}

void jCompositeText::setKvqScrollBars(int32_t bars)
{
    jFilteredRTB1->setKvqScrollBars(bars);
    emit propertyChanged(QStringLiteral("kvqScrollBars"));
}

void jCompositeText::setKvqMultiLine(bool multiLine)
{
    jFilteredRTB1->setKvqMultiLine(multiLine);
    emit propertyChanged(QStringLiteral("kvqMultiLine"));
}

void jCompositeText::setKvqToolTipText(const QString& text)
{
    jFilteredRTB1->setKvqToolTipText(text);
    emit propertyChanged(QStringLiteral("kvqToolTipText"));
}

void jCompositeText::setKvqMaxLength(int32_t length)
{
    jFilteredRTB1->setKvqMaxLength(length);
    emit propertyChanged(QStringLiteral("kvqMaxLength"));
}

void jCompositeText::setKvqAllowSCTag(bool allow)
{
    jFilteredRTB1->setKvqAllowSCTag(allow);
    updateInsertMenu();
    emit propertyChanged(QStringLiteral("kvqAllowSCTag"));
}

void jCompositeText::setKvqAllowVFTag(bool allow)
{
    jFilteredRTB1->setKvqAllowVFTag(allow);
    updateInsertMenu();
    emit propertyChanged(QStringLiteral("kvqAllowVFTag"));
}

void jCompositeText::setKvqIsRTF(bool isRTF)
{
    jFilteredRTB1->setKvqIsRTF(isRTF);
    if (isRTF) {
        // Rich text starts in the font of new text objects.
        QFont f = jFilteredRTB1->getKvqFont();
        f.setFamily(modDefaults::getDefaultFontName());
        // Qt accepts only point sizes above zero, so a default of 0 or less becomes 1.
        f.setPointSize(std::max(1, modDefaults::getDefaultFontSize()));
        // The font goes straight to the box, so no change of kvqFont is announced. Turning rich
        // text off again does not bring the earlier font back.
        jFilteredRTB1->setKvqFont(f);
    }
    updateInsertMenu();
    emit propertyChanged(QStringLiteral("kvqIsRTF"));
}

void jCompositeText::setKvqInputCharset(int32_t number)
{
    jFilteredRTB1->setKvqInputCharset(number);
    emit propertyChanged(QStringLiteral("kvqInputCharset"));
}

void jCompositeText::setKvqCustomCharset(const QString& charset)
{
    jFilteredRTB1->setKvqCustomCharset(charset);
    emit propertyChanged(QStringLiteral("kvqCustomCharset"));
}

// This flag is kept here, not in the box; it takes effect when the menu is worked out again.
void jCompositeText::setKvqShowInsertSymbol(bool show)
{
    m_showInsertSymbol = show;
    updateInsertMenu();
    emit propertyChanged(QStringLiteral("kvqShowInsertSymbol"));
}

// Locked outweighs enabled for the Insert link and the Edit button. The text box follows enabled
// alone, so a locked text can still be selected and scrolled.
void jCompositeText::enableControls(bool enabled)
{
    const bool locked = getKvqLocked();
    jHyperLabel_Insert->enableUI(locked ? false : enabled);
    jFilteredRTB1->setKvqEnabled(enabled);
    // Edit works on the field whose tag is selected: enabling the text
    // enables it only where one is, never over empty or plain text.
    if (enabled && !locked)
        updateEditVFButton();
    else
        cmdEditVF->setEnabled(false);
}

void jCompositeText::updateInsertMenu()
{
    const bool sc = isInsertSpecialCharAllowed();
    const bool symbol = isInsertSymbolAllowed();
    const bool tab = isInsertTabAllowed();
    mnuInsertSpecialCharacter->setVisible(sc);
    mnuInsertSymbol->setVisible(symbol);
    mnuInsertTab->setVisible(tab);
    // The separator shows when at least one of the three entries below it does; otherwise the menu
    // would end in a bare line.
    mnuInsertSep->setVisible(sc || symbol || tab);
}

// Lays out three parts by hand: the link at the top left, the text box across the full width, and
// the Edit button in the bottom right corner.
void jCompositeText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double tpp = modTextInputTwips::twipsPerPixel(this);
    const double heightTwips = height() * tpp;
    // As wide as its caption in the user's language needs, at the least.
    const int buttonWidth = std::max(toPixels(this, kEditWidthTwips), cmdEditVF->sizeHint().width());
    const int buttonHeight = toPixels(this, kEditHeightTwips);
    const int top = toPixels(this, kTextTopTwips);
    // The box gets the height left after the space above it, the button and a gap. Its lower edge
    // ends 430 twips above the bottom and the button begins at 330, which leaves about 100 twips,
    // or 6 to 7 pixels at 96 dpi. A control too low for this gives 0, not a negative height.
    const int boxHeight =
        std::max(0, static_cast<int>((heightTwips - kTextTopTwips - kEditHeightTwips - kGapTwips) / tpp));
    // The link grows with its text (and its font's height) above the box.
    const QSize link = jHyperLabel_Insert->sizeHint();
    // On a 96-dpi screen the link is at least 33 by 13 pixels, and larger when its caption needs
    // it.
    jHyperLabel_Insert->setGeometry(toPixels(this, 30), toPixels(this, 30), std::max(toPixels(this, 495), link.width()),
                                    std::max(toPixels(this, 195), link.height()));
    jFilteredRTB1->setGeometry(0, top, width(), boxHeight);
    cmdEditVF->setGeometry(width() - buttonWidth, height() - buttonHeight, buttonWidth, buttonHeight);
}

// Loads a field and its document into the control. With a null field the present one is kept and
// its text is written to the box again.
void jCompositeText::initializeValues(const clsCompositeField* field, const std::shared_ptr<clsDocument>& document)
{
    try {
        {
            // Writing the text would otherwise run onTextChanged, which rebuilds the field from
            // the box while the loading is still going on.
            clsEventLock lock(m_events);
            m_document = document;
            if (field)
                compositeField()->assignObject(*field);
            writeCompositeText(compositeField()->getCompositeText());
            updateInsertMenu();
            // The field descriptions are put on the program's clipboard at the start, so that
            // synchronizeVFList can bring a field back if its tag is deleted and later returns.
            clsVFDescClipboard::programClipboard().copyVFDescs(
                compositeField()->getVFList()->getVariableFieldDescList().get());
        }
        // This comes after the lock has ended, so the selection handler can react. Selecting one
        // character in between makes a real change even when the caret was already at the start.
        // The text ends with the caret at its start and nothing selected.
        jRichTextBox* box = getRtbBox();
        box->setSelection(0, 0);
        box->setSelection(0, 1);
        box->setSelection(0, 0);
        // A locked control hides the Edit button altogether, where enableControls would only
        // disable it.
        cmdEditVF->setVisible(!getKvqLocked());
        jHyperLabel_Insert->enableUI(!getKvqLocked());
    } catch (...) {
        // Errors are reported here and go no further, so the caller is not told that the loading
        // stopped part of the way.
        modCLShare::reportError(QStringLiteral("jCompositeText.initializeValues"), rt::errNumber());
    }
}

// Brings the control's own field up to date from the box first, then assigns it to the caller's
// field, which is made here if the pointer is null.
void jCompositeText::readValues(std::shared_ptr<clsCompositeField>& field)
{
    compositeField()->setCompositeText(jFilteredRTB1->readValue());
    if (!field)
        field = std::make_shared<clsCompositeField>();
    field->assignObject(*compositeField());
}

// This counts the fields in the list, not the tags in the text. The two agree once onTextChanged
// has brought the list in line.
bool jCompositeText::containsVFTags() const
{
    return getKvqAllowVFTag() && compositeField()->getVFList()->getNumberOfVariableFields() > 0;
}

bool jCompositeText::containsSCTags() const { return getKvqAllowSCTag() && jFilteredRTB1->containsSCTags(); }

// Ties the tags in the text to database columns and returns the names that match none; an empty
// list means there is nothing to complain about. The optional flag is cleared first, so it is
// valid on the early returns too.
QStringList jCompositeText::bindTypedTags(bool* toldWhy)
{
    if (toldWhy)
        *toldWhy = false;
    if (!getKvqAllowVFTag())
        return {};
    const auto& field = compositeField();
    field->setCompositeText(jFilteredRTB1->readValue());
    // With no field names in the text the columns are not asked for, which spares a visit to the
    // database.
    if (field->getFieldNames().isEmpty())
        return {};
    // Without a document the session is null, and the column lookup is still called with it.
    auto* session = m_document ? m_document->getZDOSession().get() : nullptr;
    const QStringList columns = modZDOMisc::getFieldColumnNames(session, !modApp::isNotEquipmentLabelMode(), toldWhy);
    return field->bindTagsToColumns(columns);
}

// Returns true when the text may be accepted. Otherwise the user has been told why, by one message
// naming the unknown tags or by the earlier one about the records, and the focus is back in the
// text.
bool jCompositeText::acceptTypedTags(const QString& title)
{
    bool toldWhy = false;
    const QStringList unknown = bindTypedTags(&toldWhy);
    if (unknown.isEmpty())
        return true;
    // Records that could not be read were told with their reason: the tags
    // are not unknown, they could not be checked.
    if (!toldWhy) {
        QStringList tags;
        for (const QString& name : unknown)
            tags << modCompositeText::getVFTag(name);
        // The names are shown as full tags, joined by commas, so the user sees them as they stand
        // in the text.
        modCatalogue::show(modTextInput::key::unknownFieldTag, mb::OKOnly | mb::Exclamation, title,
                           {tags.join(QStringLiteral(", "))});
    }
    getRtbBox()->setFocus();
    return false;
}

QList<QWidget*> jCompositeText::getControls() const { return {jHyperLabel_Insert, jFilteredRTB1, cmdEditVF, mnuInsert}; }

void jCompositeText::insertVFItem(int32_t kind)
{
    try {
        // The box and the field go in together, because an insertion concerns both the tag in the
        // text and the field that the tag stands for.
        modRTB::insertVFItem(getRtbBox(), compositeField().get(), m_document, kind);
    } catch (...) {
        modCLShare::reportError(QStringLiteral("jCompositeText.insertVFItem"), rt::errNumber());
    }
    // Back to the text, after the tag, as the other insertions do: the menu
    // was opened from the Insert link, and typing goes on in the text.
    getRtbBox()->setFocus();
}

void jCompositeText::insertSpecialCharacter()
{
    const QString tag = modSpecialCharDialog::showInsertSpecialCharDialog(this);
    // An empty tag means the dialog was cancelled or failed: the text and its selection stay as
    // they are.
    if (tag.isEmpty())
        return;
    insertText(tag);
    executeSelectionChange();
    getRtbBox()->setFocus();
}

void jCompositeText::insertSymbol()
{
    // The dialog is a service that may not be installed. Then nothing is inserted, but the focus
    // still returns to the text.
    if (auto* dialog = Service<infInsertSymbolDialog>::get("jCompositeText.insertSymbol"))
        dialog->showInsertSymbolDialog(*getRtbBox());
    executeSelectionChange();
    getRtbBox()->setFocus();
}

void jCompositeText::insertTabCharacter()
{
    // Sets the selected text to a tab, so a selection is replaced by it; with none, the tab goes
    // in at the caret.
    getRtbBox()->setSelText(QStringLiteral("\t"));
    executeSelectionChange();
    getRtbBox()->setFocus();
}

// A click opens the menu at the mouse pointer; the link's access key, with
// the pointer elsewhere, opens it below the link, where the user looks.
void jCompositeText::showInsertMenu()
{
    // The position is read once, so the test and the menu use the same point even if the mouse
    // moves meanwhile.
    const QPoint pointer = QCursor::pos();
    if (jHyperLabel_Insert->rect().contains(jHyperLabel_Insert->mapFromGlobal(pointer)))
        mnuInsert->popup(pointer);
    else
        mnuInsert->popup(jHyperLabel_Insert->mapToGlobal(jHyperLabel_Insert->rect().bottomLeft()));
}

void jCompositeText::cmdEditVF_Click()
{
    // Locking is tested here as well as on the button, as this is a public way in that code can
    // call directly.
    if (getKvqLocked())
        return;
    modRTB::modifyVFItem(getRtbBox(), compositeField().get(), m_document);
}

// Enables Edit when the selection is exactly one tag of a field in the list. The button is
// disabled first, so each early return leaves it off.
void jCompositeText::updateEditVFButton()
{
    cmdEditVF->setEnabled(false);
    const QString s = getRtbBox()->selText();
    const QString name = modCompositeText::getVFTagName(s);
    // The tag is built again from the name found and compared with the whole selection. A
    // selection with one character too many or too few differs from it and does not count.
    if (s != modCompositeText::getVFTag(name))
        return;
    // A tag typed by hand may name a field that the list does not have; there is nothing to edit
    // then.
    if (!compositeField()->getVFList()->getVariableFieldByName(name))
        return;
    cmdEditVF->setEnabled(!getKvqLocked());
}

// Brings the list of fields in line with the tags in the text: fields without a tag go, and tags
// without a field get theirs back from the clipboard where it has one.
void jCompositeText::synchronizeVFList()
{
    const auto& field = compositeField();
    // The text must be set first, since both the removal and the names below are worked out from
    // it.
    field->setCompositeText(readCompositeText());
    // While the text is edited the list follows its tags; a field whose tag
    // was deleted stays on the internal clipboard and comes back with it.
    field->removeUnusedFields();
    const auto& list = field->getVFList();
    const clsVFDescClipboard& clipboard = clsVFDescClipboard::programClipboard();
    for (const QString& name : field->getFieldNames()) {
        if (list->getVariableFieldByName(name))
            continue;
        // Say the tag of a field is cut and pasted back: the cut removed the field from the list,
        // and the paste finds its description here by name.
        const ItemDescPtr desc = clipboard.getCopiedVFDescs().getItemDescByName(name);
        // A name that was never copied stays in the text without a field; bindTypedTags deals with
        // such tags later.
        if (!desc)
            continue;
        // An entry that holds no variable field gives null in the cast and is passed over.
        if (auto vf = std::dynamic_pointer_cast<infVariableField>(desc->getItem()))
            list->addVariableField(name, vf);
    }
}

// Updates the Edit button, then tells the listeners. Both steps hold the lock, so a listener that
// moves the selection does not start this again.
void jCompositeText::onSelectionChanged()
{
    if (eventsLocked())
        return;
    {
        clsEventLock lock(m_events);
        if (!getKvqLocked())
            updateEditVFButton();
    }
    if (eventsLocked())
        return;
    clsEventLock lock(m_events);
    emit eveSelectionChanged(getRtbBox());
}

// The list is brought up to date before the button, because the button looks the selected tag up
// in that list. The listeners are told last, when the field already matches the text.
void jCompositeText::onTextChanged()
{
    if (eventsLocked())
        return;
    {
        clsEventLock lock(m_events);
        if (!getKvqLocked()) {
            synchronizeVFList();
            updateEditVFButton();
        }
    }
    // Unlike the selection signal, this one is sent with the lock released, so a text change made
    // by a listener can come back through this handler.
    if (!eventsLocked())
        emit eveTextChanged(getRtbBox());
}

void jCompositeText::onKeyDown(int16_t& keyCode, int16_t& shift)
{
    // Where no tab may be typed (a barcode's data), Tab takes the user on
    // to the next control, as Shift+Tab takes them back: it typed a tab the
    // data then dropped, and the focus stayed.
    if (shift == 0 && keyCode == 9 && !isInsertTabAllowed()) {
        // The focus is moved by the box itself, and the code 0 then marks the Tab as used, so that
        // it is not typed as well.
        getRtbBox()->leaveBox(true);
        keyCode = 0;
    }
    // The modifier must be exactly 2, so the same letters with a further modifier are left alone.
    // The codes 72, 83 and 84 are the letters H, S and T. Where an insertion is not allowed, its
    // key keeps its code and goes on as usual.
    if (shift == 2) {
        if (keyCode == 72 && isInsertSpecialCharAllowed()) {
            insertSpecialCharacter();
            keyCode = 0;
        } else if (keyCode == 83 && isInsertSymbolAllowed()) {
            insertSymbol();
            keyCode = 0;
        } else if (keyCode == 84 && isInsertTabAllowed()) {
            insertTabCharacter();
            keyCode = 0;
        }
        if (keyCode == 0)
            executeSelectionChange();
    }
    // Listeners hear of handled keys too, but with the code 0, and they can change both values in
    // their turn.
    if (!eventsLocked())
        emit eveKeyDown(getRtbBox(), keyCode, shift);
}

void jCompositeText::onDblClick()
{
    // The button is enabled just when a known tag is selected and the text is not locked, so its
    // state serves as the test here.
    if (cmdEditVF->isEnabled())
        cmdEditVF_Click();
}

// Restores the properties from a saved map. A missing key gives the fallback, which must equal the
// one in writeProperties, because values equal to it are not saved.
void jCompositeText::readProperties(const QVariantMap& bag)
{
    const auto value = [&bag](const char* key, const QVariant& fallback) {
        return bag.value(QString::fromLatin1(key), fallback);
    };
    // The fallback font is the parent's or, without a parent, the application's.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    setKvqEnabled(value("kvqEnabled", true).toBool());
    setKvqLocked(value("kvqLocked", false).toBool());
    setKvqFont(value("kvqFont", ambient).value<QFont>());
    setKvqBackColor(value("kvqBackColor", 0xFFFFFF).toInt());
    setKvqScrollBars(value("kvqScrollBars", 0).toInt());
    setKvqMultiLine(value("kvqMultiLine", false).toBool());
    setKvqToolTipText(value("kvqToolTipText", QString()).toString());
    setKvqMaxLength(value("kvqMaxLength", 0).toInt());
    setKvqAllowSCTag(value("kvqAllowSCTag", false).toBool());
    // The constructor allows these tags, but a map without this key turns them off.
    setKvqAllowVFTag(value("kvqAllowVFTag", false).toBool());
    // This must follow the font: turning rich text on replaces the family and size just read with
    // the defaults for new text.
    setKvqIsRTF(value("kvqIsRTF", false).toBool());
    setKvqInputCharset(value("kvqInputCharset", 17).toInt());
    setKvqCustomCharset(value("kvqCustomCharset", QString()).toString());
    setKvqShowInsertSymbol(value("kvqShowInsertSymbol", false).toBool());
}

// Saves only what differs from the fallback: a maximum length of 0 is left out and reads back as
// 0, while 50 is written.
void jCompositeText::writeProperties(QVariantMap& bag) const
{
    const auto put = [&bag](const char* key, const QVariant& v, const QVariant& fallback) {
        if (v != fallback)
            bag.insert(QString::fromLatin1(key), v);
    };
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    put("kvqEnabled", getKvqEnabled(), true);
    put("kvqLocked", getKvqLocked(), false);
    // A font equal to the surrounding one is not saved, so on reading the control takes the font
    // of whatever parent it then has.
    put("kvqFont", getKvqFont(), ambient);
    put("kvqBackColor", getKvqBackColor(), 0xFFFFFF);
    put("kvqScrollBars", getKvqScrollBars(), 0);
    put("kvqMultiLine", getKvqMultiLine(), false);
    put("kvqToolTipText", getKvqToolTipText(), QString());
    put("kvqMaxLength", getKvqMaxLength(), 0);
    put("kvqAllowSCTag", getKvqAllowSCTag(), false);
    put("kvqAllowVFTag", getKvqAllowVFTag(), false);
    put("kvqIsRTF", getKvqIsRTF(), false);
    put("kvqInputCharset", getKvqInputCharset(), 17);
    put("kvqCustomCharset", getKvqCustomCharset(), QString());
    put("kvqShowInsertSymbol", getKvqShowInsertSymbol(), false);
}
