#include "records/forms/jRecordItem.h"

#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/modZDOValueFormat.h"
#include "data/types/modADODataTypes.h"
#include "objects/images/modDBPicture.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/modRecordEntry.h"
#include "records/lists/clsDropDownListProperties.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/jDataLabel.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/jDateTime.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// The type the data layer gives a column whose own type it does not
// support (a GUID, for example).
constexpr int32_t kUnsupportedType = -1;

// The update tick stands left of the input, the image path's button right.
constexpr int kInputColumn = 1;

// Filter types of the filtered text box for numbers and for free text.
constexpr int32_t kFilterAnyText = 12;
constexpr int32_t kFilterSignedWhole = 13;
constexpr int32_t kFilterUnsignedWhole = 14;
constexpr int32_t kFilterSignedFraction = 15;
constexpr int32_t kFilterUnsignedFraction = 16;
constexpr int32_t kFilterCurrency = 17;

int32_t numberFilter(int32_t type)
{
    if (modADODataTypes::isCurrencyDataType(type))
        return kFilterCurrency;
    const bool isSigned = modADODataTypes::isSignedNumericDataType(type);
    if (modADODataTypes::isFractionalNumericDataType(type))
        return isSigned ? kFilterSignedFraction : kFilterUnsignedFraction;
    return isSigned ? kFilterSignedWhole : kFilterUnsignedWhole;
}

QString displayText(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray ? QString() : modZDOValueFormat::displayText(value);
}

const std::shared_ptr<const clsZDOColumnAttributes>& blankAttributes()
{
    static const auto blank = std::make_shared<const clsZDOColumnAttributes>();
    return blank;
}

} // namespace

jRecordItem::jRecordItem(QWidget* form) : m_form(form), m_attributes(blankAttributes())
{
    // The caption stands beside the item in its form: made there, it is
    // not moved from one parent to another when the form takes it.
    lblFieldName = new jDataLabel(form);
    lblFieldName->setObjectName(QStringLiteral("lblFieldName"));
    // The reason line and the update tick are made when first shown: a
    // form of many columns rarely shows either. Until one is, an item of
    // one input needs no box of its own.
}

QWidget* jRecordItem::widget() const
{
    return m_box ? m_box : m_sole;
}

void jRecordItem::setSoleInput(QWidget* input)
{
    m_sole = input;
    setParent(input);
}

QGridLayout* jRecordItem::grid()
{
    if (m_box)
        return static_cast<QGridLayout*>(m_box->layout());
    QWidget* input = std::exchange(m_sole, nullptr);
    QWidget* parent = input ? input->parentWidget() : m_form;
    m_box = new QWidget(parent);
    m_box->setObjectName(QStringLiteral("boxField_") + m_column);
    // The item is the box's first child: it goes before the inputs do, so
    // none of them reports to it while the box is torn down.
    setParent(m_box);
    // One grid: the tick, the input and its button on the first row, the
    // reason under them.
    auto* grid = new QGridLayout(m_box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(kInputColumn, 1);
    if (!input)
        return grid;
    // The box stands where the input stood (a form row or a frame), hidden
    // as the input was.
    const bool hidden = input->isHidden() && input->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (QLayout* around = parent ? parent->layout() : nullptr)
        delete around->replaceWidget(input, m_box);
    grid->addWidget(input, 0, kInputColumn);
    input->show();
    if (hidden)
        m_box->hide();
    else if (parent && parent->isVisible())
        m_box->show();
    return grid;
}

bool jRecordItem::isOpen() const
{
    return m_editable && !isColumnReadOnly();
}

void jRecordItem::settleEntry() const
{
    if (jDateTime1 && jDateTime1->getLocked() == isOpen())
        jDateTime1->setLocked(!isOpen());
    if (jftRecord && jftRecord->txtFilter->isReadOnly() == isOpen())
        jftRecord->txtFilter->setReadOnly(!isOpen());
}

QLineEdit* jRecordItem::entry() const
{
    settleEntry();
    if (jDateTime1)
        return modDate::isDateShownForKind(jDateTime1->getDateTimeOption()) ? jDateTime1->jDate1->txtDate
                                                                             : jDateTime1->jTime1->cboTime->lineEdit();
    return jftRecord ? jftRecord->txtFilter : nullptr;
}

void jRecordItem::tick()
{
    if (chkUpdateField)
        chkUpdateField->setChecked(true);
}

// The item goes with the widget that stands for it: its inputs are
// already silent or gone (the box lets the item go first), and what they
// sent to it is let go with it.
jRecordItem::~jRecordItem() = default;

void jRecordItem::initializeUI(const QString& column, const clsZDOColumnAttributes& attributes, bool binary,
                               clsDropDownListProperties* list)
{
    initializeUI(column, std::make_shared<const clsZDOColumnAttributes>(attributes), binary, list);
}

void jRecordItem::initializeUI(const QString& column, std::shared_ptr<const clsZDOColumnAttributes> shared,
                               bool binary, clsDropDownListProperties* list)
{
    m_column = column;
    m_attributes = shared ? std::move(shared) : blankAttributes();
    const clsZDOColumnAttributes& attributes = *m_attributes;
    lblFieldName->setText(getCaption());
    const int32_t type = attributes.getColumnType();
    const int32_t entry = attributes.getDataEntryType();
    if (binary || modADODataTypes::isBinaryDataType(type)) {
        m_kind = Kind::Picture;
        picRecord = new jPictureEntry(m_form);
        picRecord->setObjectName(QStringLiteral("picField_") + column);
        // The column's capture device, and whether the editor follows.
        if (const auto* format = dynamic_cast<const clsDBColumnFormatBinary*>(attributes.getColumnFormatObject()))
            picRecord->setDevice(format->getDeviceName(), format->getShowDeviceSelection(),
                                 format->getActionAfterCapture() == 1);
        if (const modPictureFile::Picture empty = attributes.getDefaultImage(); modPictureFile::isValidPicture(empty))
            picRecord->setEmptyPicture(*empty);
        connect(picRecord, &jPictureEntry::changed, this, [this] {
            tick();
            emit changed();
        });
        connect(picRecord, &jPictureEntry::imageEditClick, this,
                [this](const QPoint& at) { emit imageEditClick(this, at); });
        setSoleInput(picRecord);
        return;
    }
    if (modADODataTypes::isBooleanDataType(type)) {
        m_kind = Kind::Boolean;
        cboDropDownList = new QComboBox(m_form);
        cboDropDownList->setObjectName(QStringLiteral("cboField_") + column);
        modL10::setDoNotTranslate(cboDropDownList);
        cboDropDownList->addItems({QString(), modL10::tr(QStringLiteral("False")), modL10::tr(QStringLiteral("True"))});
    } else if (!modADODataTypes::isNumericDataType(type) && entry == clsZDOColumnAttributes::EntryDropDownList) {
        m_list = list;
        const bool fixed = list && !list->getAllowNonListEntries();
        m_kind = fixed ? Kind::DropDownList : Kind::DropDownCombo;
        QComboBox* box = new QComboBox(m_form);
        box->setObjectName(QStringLiteral("cboField_") + column);
        modL10::setDoNotTranslate(box);
        box->setEditable(!fixed);
        (fixed ? cboDropDownList : cboDropDownCombo) = box;
        fillList(box);
        box->setCurrentIndex(-1);
    }
    if (QComboBox* box = cboDropDownList ? cboDropDownList : cboDropDownCombo) {
        connect(box, &QComboBox::activated, this, [this] {
            m_modified = true;
            showNotice({});
            tick();
            emit changed();
        });
        if (box->isEditable())
            connect(box, &QComboBox::editTextChanged, this, [this] {
                m_modified = true;
                showNotice({});
                tick();
                emit changed();
            });
        setSoleInput(box);
        return;
    }
    if (!modADODataTypes::isNumericDataType(type)
        && (modADODataTypes::isDateTimeDataType(type)
            || (entry == clsZDOColumnAttributes::EntryDateTime && attributes.getColumnFormatObject()))) {
        m_kind = Kind::DateTime;
        initializeDateTimeOption();
        return;
    }
    jftRecord = new jFilteredText(m_form);
    jftRecord->txtFilter->setObjectName(QStringLiteral("txtField_") + column);
    if (modADODataTypes::isNumericDataType(type) && type != kUnsupportedType) {
        m_kind = Kind::Number;
        // A number shown formatted keeps its separators and symbols.
        jftRecord->setFilterType(m_showFormatted ? kFilterAnyText : numberFilter(type));
    } else {
        jftRecord->setFilterType(kFilterAnyText);
        if (entry == clsZDOColumnAttributes::EntryImagePath)
            m_kind = Kind::ImagePath;
    }
    // Setting a length lays the (empty) text out again: only when it differs.
    // A formatted value may be longer than what can be typed.
    const bool limited = attributes.getMaxInputLength() > 0 && !m_showFormatted;
    if (const int32_t length = limited ? attributes.getMaxInputLength() : 32767;
        length != jftRecord->txtFilter->maxLength())
        jftRecord->setMaxLength(length);
    // A column of a type the form cannot show says so until a record shows.
    if (isUnsupportedColumn())
        setPlaceholder(modCaptionsCommon::getCaptionUnsupportedDataType());
    connect(jftRecord->txtFilter, &QLineEdit::editingFinished, this, [this] {
        replaceWithFormattedText();
        checkEntry();
    });
    connect(jftRecord->txtFilter, &QLineEdit::textEdited, this, [this] {
        showNotice({});
        tick();
        emit changed();
    });
    if (m_kind != Kind::ImagePath) {
        setSoleInput(jftRecord);
        return;
    }
    // The image path's button stands right of the input.
    grid()->addWidget(jftRecord, 0, kInputColumn);
    cmdImagePath = new QPushButton(QStringLiteral("..."), m_box);
    cmdImagePath->setObjectName(QStringLiteral("cmdImagePath"));
    modL10::setDoNotTranslate(cmdImagePath);
    cmdImagePath->setAutoDefault(false);
    connect(cmdImagePath, &QPushButton::clicked, this, [this] { emit imagePathClick(this); });
    grid()->addWidget(cmdImagePath, 0, kInputColumn + 1);
}

void jRecordItem::initializeDateTimeOption()
{
    const clsZDOColumnAttributes& attributes = *m_attributes;
    const int32_t type = attributes.getColumnType();
    // A date/time column's own format, or the date/time part of a text
    // column's format when that column is entered as a date.
    const clsDBColumnFormatDateTime* format = nullptr;
    if (modADODataTypes::isDateTimeDataType(type))
        format = dynamic_cast<const clsDBColumnFormatDateTime*>(attributes.getColumnFormatObject());
    else if (auto* text = dynamic_cast<clsDBColumnFormatText*>(attributes.getColumnFormatObject());
             text && text->getFormattingEnabled()
             && attributes.getDataEntryType() == clsZDOColumnAttributes::EntryDateTime)
        format = text->getDateTimeFormatting();
    int32_t option = type == 133 ? modDate::kDateTimeKindDate
        : type == 134            ? modDate::kDateTimeKindTime
                                 : modDate::kDateTimeKindBoth;
    if (format && format->getFormattingEnabled())
        option = format->getDateTimeOption();
    jDateTime1 = new jDateTime(m_form);
    jDateTime1->setObjectName(QStringLiteral("dtField_") + m_column);
    // The date box is the column's entry box, named as the text boxes are.
    jDateTime1->jDate1->txtDate->setObjectName(QStringLiteral("txtField_") + m_column);
    jDateTime1->setDateTimeOption(option);
    jDateTime1->setLocked(true);
    const auto edited = [this] {
        m_modified = true;
        showNotice({});
        tick();
        emit changed();
    };
    connect(jDateTime1, &jDateTime::dateTimeChanged, this, edited);
    connect(jDateTime1->jDate1->txtDate, &QLineEdit::textEdited, this, edited);
    connect(jDateTime1->jTime1->cboTime->lineEdit(), &QLineEdit::textEdited, this, edited);
    // Leaving a part says at once why what was typed cannot be stored.
    connect(jDateTime1->jDate1->txtDate, &QLineEdit::editingFinished, this, [this] { checkEntry(); });
    connect(jDateTime1->jTime1->cboTime->lineEdit(), &QLineEdit::editingFinished, this, [this] { checkEntry(); });
    setSoleInput(jDateTime1);
}

QString jRecordItem::dateTimeText() const
{
    const int32_t kind = jDateTime1->getDateTimeOption();
    QStringList parts;
    if (modDate::isDateShownForKind(kind))
        parts << jDateTime1->jDate1->txtDate->text().trimmed();
    if (modDate::isTimeShownForKind(kind))
        parts << jDateTime1->jTime1->cboTime->currentText().trimmed();
    return parts.join(u' ').trimmed();
}

QString jRecordItem::getCaption() const
{
    return m_attributes->getColumnName().isEmpty() || m_attributes->getCaption().trimmed().isEmpty()
        ? m_column
        : m_attributes->getDisplayCaption();
}

void jRecordItem::showLockedControls()
{
    if (picRecord)
        picRecord->showLockedControls();
    if (cmdImagePath) {
        cmdImagePath->setEnabled(false);
        cmdImagePath->show();
    }
}

QWidget* jRecordItem::focusInput() const
{
    if (picRecord)
        return picRecord->imgRecord;
    if (jDateTime1)
        return modDate::isDateShownForKind(jDateTime1->getDateTimeOption())
            ? static_cast<QWidget*>(jDateTime1->jDate1->txtDate)
            : jDateTime1->jTime1->cboTime;
    if (cboDropDownList)
        return cboDropDownList;
    if (cboDropDownCombo)
        return cboDropDownCombo;
    return jftRecord ? jftRecord->txtFilter : nullptr;
}

void jRecordItem::fillList(QComboBox* box)
{
    box->clear();
    if (!m_list)
        return;
    for (int32_t i = 1; i <= m_list->getNumberOfListEntries(); ++i)
        box->addItem(m_list->getListEntry(i));
}

void jRecordItem::refillList()
{
    QComboBox* box = cboDropDownList ? cboDropDownList : cboDropDownCombo;
    if (!box || m_kind == Kind::Boolean)
        return;
    const QString text = box->currentText();
    const bool modified = m_modified;
    const QSignalBlocker block(box);
    fillList(box);
    const int i = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(i);
    if (i < 0 && box->isEditable())
        box->setEditText(text);
    m_modified = modified;
}

void jRecordItem::showRefusal(const QString& text)
{
    m_refusal = text;
    const QString shown = m_refusal.isEmpty() ? m_notice : m_refusal;
    if (!lblRefusal && shown.isEmpty())
        return;
    if (!lblRefusal) {
        QGridLayout* g = grid();
        lblRefusal = new QLabel(m_box);
        lblRefusal->setObjectName(QStringLiteral("lblRefusal"));
        modL10::setDoNotTranslate(lblRefusal);
        lblRefusal->setWordWrap(true);
        QPalette red = lblRefusal->palette();
        red.setColor(QPalette::WindowText, QColor(192, 0, 0));
        lblRefusal->setPalette(red);
        g->addWidget(lblRefusal, 1, 0, 1, kInputColumn + 2);
    }
    lblRefusal->setText(shown);
    lblRefusal->setVisible(!shown.isEmpty());
}

void jRecordItem::showNotice(const QString& text)
{
    m_notice = text;
    showRefusal(m_refusal);
}

QString jRecordItem::checkEntry()
{
    if (jDateTime1 && isOpen() && jDateTime1->isEnabled()) {
        const modRecordEntry::Refusal r = modRecordEntry::checkText(m_attributes->getColumnType(), getText());
        showRefusal(modRecordEntry::refusalText(r, m_attributes->getColumnType(), getCaption()));
        return m_refusal;
    }
    // Only what the user can still change is checked: a read-only item
    // shows what is stored.
    if (!jftRecord || !isOpen() || !jftRecord->isEnabled()) {
        showRefusal({});
        return {};
    }
    const modRecordEntry::Refusal r = modRecordEntry::checkText(m_attributes->getColumnType(), jftRecord->getText());
    showRefusal(modRecordEntry::refusalText(r, m_attributes->getColumnType(), getCaption()));
    return m_refusal;
}

bool jRecordItem::isUnsupportedColumn() const
{
    // A column the record view does not describe has no type to judge by.
    if (m_attributes->getColumnName().isEmpty() || m_kind != Kind::Text)
        return false;
    const int32_t type = m_attributes->getColumnType();
    return (type == kUnsupportedType || !modADODataTypes::isSupportedDataType(type))
        && m_attributes->getDataEntryType() != clsZDOColumnAttributes::EntryDropDownList;
}

void jRecordItem::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    if (jftRecord)
        jftRecord->txtFilter->setPlaceholderText(text);
    if (jDateTime1)
        jDateTime1->jDate1->txtDate->setPlaceholderText(text);
    if (cboDropDownCombo && cboDropDownCombo->lineEdit())
        cboDropDownCombo->lineEdit()->setPlaceholderText(text);
    if (cboDropDownList)
        cboDropDownList->setPlaceholderText(text);
}

void jRecordItem::showMissingField()
{
    showValue(QVariant());
    if (cboDropDownList) {
        const QSignalBlocker block(cboDropDownList);
        cboDropDownList->setCurrentIndex(-1);
    }
    setPlaceholder(modL10::tr(QStringLiteral("Error")));
}

void jRecordItem::showValue(const QVariant& value)
{
    m_notice.clear();
    showRefusal({});
    m_modified = false;
    if (chkUpdateField)
        chkUpdateField->setChecked(false);
    if (isUnsupportedColumn()) {
        // Nothing of the value is shown, so nothing of it can be saved back.
        jftRecord->setText(QString());
        jftRecord->txtFilter->setModified(false);
        setPlaceholder(modL10::tr(QStringLiteral("Unsupported Data")));
        return;
    }
    setPlaceholder(QString());
    switch (m_kind) {
    // An Access OLE object is shown (and copied) as the bitmap it wraps.
    case Kind::Picture: picRecord->setBytes(modDBPicture::getBinaryValue(value.toByteArray()).toByteArray()); break;
    case Kind::Boolean: {
        const QSignalBlocker block(cboDropDownList);
        bool flag = false;
        const bool known = !value.isNull() && value.isValid()
            && (value.typeId() == QMetaType::Bool || modRecordEntry::parseBoolean(displayText(value), flag));
        if (value.typeId() == QMetaType::Bool)
            flag = value.toBool();
        cboDropDownList->setCurrentIndex(known ? (flag ? 2 : 1) : 0);
        break;
    }
    case Kind::DropDownList: {
        const QSignalBlocker block(cboDropDownList);
        const QString text = displayText(value);
        const int i = cboDropDownList->findText(text, Qt::MatchExactly);
        cboDropDownList->setCurrentIndex(i);
        // A stored value the list does not hold is said, never replaced by
        // another entry that a save would then store.
        if (i < 0 && !text.isEmpty())
            showNotice(modL10::tr(QStringLiteral("The stored value \"{%s}\" is not in the list."), text));
        break;
    }
    case Kind::DropDownCombo: {
        const QSignalBlocker block(cboDropDownCombo);
        const QString text = displayText(value);
        cboDropDownCombo->setCurrentIndex(cboDropDownCombo->findText(text, Qt::MatchExactly));
        cboDropDownCombo->setEditText(text);
        break;
    }
    case Kind::DateTime: {
        const QSignalBlocker block(jDateTime1);
        const QVariant shown = value.typeId() == QMetaType::QByteArray ? QVariant() : value;
        // An item only looked at shows the value in the column's display
        // format, whole in the date box.
        if (m_showFormatted) {
            jDateTime1->setDateTimeOption(modDate::kDateTimeKindDate);
            jDateTime1->jDate1->txtDate->setText(m_attributes->getFormattedData(displayText(shown)));
            break;
        }
        jDateTime1->setValue(shown);
        // A stored text that reads as no date is shown as it is, never as
        // an empty box a save would empty.
        if (const QString text = displayText(shown); !text.isEmpty() && modDate::isEmptyValue(jDateTime1->getValue()))
            jDateTime1->jDate1->txtDate->setText(text);
        break;
    }
    default:
        jftRecord->setText(m_showFormatted ? m_attributes->getFormattedData(displayText(value)) : displayText(value));
        jftRecord->txtFilter->setModified(false);
        break;
    }
    m_modified = false;
}

QString jRecordItem::formattedForSaving(const QString& text) const
{
    if (!m_attributes->getSaveFormattedData() || !m_attributes->isFormattingEnabled() || text.isEmpty())
        return text;
    // What the format cannot read, or the column could not hold once
    // formatted (a number with its thousands separators), stays as typed.
    const QString formatted = m_attributes->getFormattedData(text);
    if (formatted.isEmpty()
        || modRecordEntry::checkText(m_attributes->getColumnType(), formatted) != modRecordEntry::Refusal::Accepted)
        return text;
    return formatted;
}

void jRecordItem::replaceWithFormattedText()
{
    if (!jftRecord || !isOpen() || !jftRecord->txtFilter->isModified())
        return;
    const QString typed = jftRecord->getText();
    const QString formatted = formattedForSaving(typed);
    if (formatted == typed)
        return;
    jftRecord->setText(formatted);
    jftRecord->txtFilter->setModified(true);
    emit changed();
}

void jRecordItem::clearValue(bool withDefault)
{
    const QString value = withDefault ? formattedForSaving(m_attributes->getDefaultValue()) : QString();
    showValue(QVariant());
    // The literal text, in every language: the number comes with the save.
    if (m_attributes->getIsAutoNumber() && jftRecord)
        setPlaceholder(modCaptionsCommon::getCaptionAutoNumber());
    else if (isUnsupportedColumn())
        setPlaceholder(modCaptionsCommon::getCaptionUnsupportedDataType());
    if (!value.isEmpty() && m_kind != Kind::Picture && !isUnsupportedColumn()) {
        // A default is saved with the new record as if typed.
        setText(value);
    }
}

bool jRecordItem::setText(const QString& text)
{
    QString refused;
    const int32_t type = m_attributes->getColumnType();
    if (isUnsupportedColumn())
        return false;
    switch (m_kind) {
    case Kind::Picture: return false;
    case Kind::Boolean: {
        bool flag = false;
        if (!text.trimmed().isEmpty() && !modRecordEntry::parseBoolean(text, flag)) {
            showNotice(modRecordEntry::refusalText(modRecordEntry::Refusal::NotABoolean, type, getCaption()));
            return false;
        }
        cboDropDownList->setCurrentIndex(text.trimmed().isEmpty() ? 0 : (flag ? 2 : 1));
        break;
    }
    case Kind::DropDownList: {
        const int i = text.isEmpty() ? -1 : cboDropDownList->findText(text.trimmed(), Qt::MatchFixedString);
        if (!text.isEmpty() && i < 0) {
            showNotice(modL10::tr(QStringLiteral("The list of \"{%s}\" does not hold \"{%s}\"."), getCaption(),
                                  text.trimmed()));
            return false;
        }
        cboDropDownList->setCurrentIndex(i);
        break;
    }
    case Kind::DropDownCombo: cboDropDownCombo->setEditText(text); break;
    case Kind::DateTime: {
        const modRecordEntry::Refusal r = modRecordEntry::checkText(type, text);
        if (r != modRecordEntry::Refusal::Accepted) {
            showNotice(modRecordEntry::refusalText(r, type, getCaption()));
            return false;
        }
        jDateTime1->setValue(text);
        if (!text.trimmed().isEmpty() && modDate::isEmptyValue(jDateTime1->getValue()))
            jDateTime1->jDate1->txtDate->setText(text);
        break;
    }
    default: {
        const modRecordEntry::Refusal r = modRecordEntry::checkText(type, text);
        if (r != modRecordEntry::Refusal::Accepted) {
            showNotice(modRecordEntry::refusalText(r, type, getCaption()));
            return false;
        }
        jftRecord->setText(text);
        jftRecord->txtFilter->setModified(true);
        break;
    }
    }
    m_notice.clear();
    showRefusal({});
    m_modified = true;
    tick();
    emit changed();
    return true;
}

QString jRecordItem::getText() const
{
    if (cboDropDownList)
        return cboDropDownList->currentText();
    if (cboDropDownCombo)
        return cboDropDownCombo->currentText();
    if (jDateTime1)
        return dateTimeText();
    return jftRecord ? jftRecord->getText() : QString();
}

QVariant jRecordItem::value() const
{
    switch (m_kind) {
    case Kind::Picture: return picRecord->bytes().isEmpty() ? QVariant() : QVariant(picRecord->bytes());
    case Kind::Boolean: {
        const int i = cboDropDownList->currentIndex();
        return i <= 0 ? QVariant() : QVariant(i == 2);
    }
    case Kind::DateTime: {
        const QString text = getText();
        if (text.isEmpty())
            return QVariant();
        // A date column takes the date read in the user's format, never
        // the text typed: the store keeps it as its engine keeps dates, so
        // filters and sorts read it as a date. A text column formatted as
        // a date keeps the text.
        const int32_t type = m_attributes->getColumnType();
        rt::OleDate read;
        if (!modADODataTypes::isDateTimeDataType(type) || !modDate::readDateTime(text.trimmed(), read))
            return text;
        const QDateTime dt = read.toDateTime();
        switch (type) {
        case 133: return dt.date();
        case 134: return dt.time();
        default: return dt;
        }
    }
    default: {
        const QString text = getText();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
}

bool jRecordItem::isModified() const
{
    if (picRecord)
        return picRecord->isModified();
    if (jDateTime1)
        return m_modified;
    if (jftRecord)
        return jftRecord->txtFilter->isModified();
    return m_modified;
}

bool jRecordItem::isBlank() const
{
    if (picRecord)
        return picRecord->bytes().isEmpty();
    return getText().isEmpty();
}

void jRecordItem::setEditable(bool editable)
{
    m_editable = editable;
    refreshEnabled();
}

void jRecordItem::setUpdateTickVisible(bool visible)
{
    if (!chkUpdateField && !visible)
        return;
    if (!chkUpdateField) {
        QGridLayout* g = grid();
        chkUpdateField = new QCheckBox(m_box);
        chkUpdateField->setObjectName(QStringLiteral("chkUpdateField"));
        g->addWidget(chkUpdateField, 0, kInputColumn - 1);
        connect(chkUpdateField, &QCheckBox::toggled, this, [this] { refreshEnabled(); });
        // Ticked by the user, the item is to be entered: its input takes
        // the focus. Unticking leaves the focus on the tick.
        connect(chkUpdateField, &QCheckBox::clicked, this, [this](bool checked) {
            if (QWidget* input = focusInput(); checked && input && input->isEnabled())
                input->setFocus(Qt::OtherFocusReason);
        });
    }
    chkUpdateField->setChecked(false);
    chkUpdateField->setVisible(visible);
    chkUpdateField->setEnabled(visible && !isColumnReadOnly());
}

bool jRecordItem::isTicked() const
{
    return chkUpdateField && chkUpdateField->isVisible() && chkUpdateField->isChecked();
}

void jRecordItem::refreshEnabled()
{
    const bool open = isOpen();
    if (picRecord)
        picRecord->setEditable(open);
    // The text box takes its state once it can be seen or is asked for:
    // Qt announces every change of it to accessibility, which a hidden
    // form of many columns would pay for box by box, often only to undo it
    // when the form opens for editing.
    if ((jftRecord && jftRecord->isVisible()) || jDateTime1)
        settleEntry();
    for (QComboBox* box : {cboDropDownList, cboDropDownCombo})
        if (box)
            box->setEnabled(open);
    if (cmdImagePath)
        cmdImagePath->setEnabled(open);
}
