/*
 * Edits a working clsVFSerialNumber through text boxes, lists and a spin box.
 * writeVFSerialNumberToUI moves the field's settings into the controls and
 * readVFSerialNumberFromUI moves them back, so text typed since the last read is not yet in
 * m_field. The shared queue is locked whenever code changes a box whose change handler must stay
 * quiet. Number system, bounds and symbols have no control here: they live in m_field and change
 * through the options dialog or a field pushed in by the host.
 */
#include "widgets/fields/jVFSerialNumber.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modString.h"
#include "widgets/fields/modFieldDialogs.h"
#include "widgets/fields/jVFSpin.h"
#include "widgets/fields/modSerialKeys.h"
#include "widgets/textinput/jLinkLabel.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/modSerializedData.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modFieldsKeys.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

namespace key = modFields::key;
// The largest 32-bit signed number, kept as text because a typed step may be too long for an
// integer type and is compared digit by digit.
const QString kMaxStep = QStringLiteral("2147483647");

// Returns the widget it names, so that creating, naming and storing a control stay one expression
// in the constructor.
template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The working field is made in the initializer list because the handlers connected below and the
// first write to the controls already use it.
jVFSerialNumber::jVFSerialNumber(QWidget* parent) : QWidget(parent), m_field(std::make_shared<clsVFSerialNumber>())
{
    setObjectName(QStringLiteral("jVFSerialNumber"));
    lblStart = named(new QLabel(key::startOfSequence.toString(), this), "lblStart");
    txtStart = named(new QLineEdit(this), "txtStart");
    lblStep = named(new QLabel(key::eachSubsequentTerm.toString(), this), "lblStep");
    cboDirection = named(new QComboBox(this), "cboDirection");
    cboDirection->addItems({key::incrementBy.toString(), key::decrementBy.toString()});
    txtStep = named(new QLineEdit(this), "txtStep");
    lblPrefix = named(new QLabel(key::prefixLabel.toString(), this), "lblPrefix");
    txtPrefix = named(new QLineEdit(this), "txtPrefix");
    lblSuffix = named(new QLabel(key::suffixLabel.toString(), this), "lblSuffix");
    txtSuffix = named(new QLineEdit(this), "txtSuffix");
    lblFixedLength = named(new QLabel(key::lengthOfTerm.toString(), this), "lblFixedLength");
    cboPadding = named(new QComboBox(this), "cboPadding");
    cboPadding->addItems(
        {key::fixedAddZeros.toString(), key::fixedAddSpaces.toString(), key::paddingAuto.toString()});
    jSpinText_Digits = named(new jVFSpin(this), "jSpinText_Digits");
    // Made in the order they stand, which is the order Tab takes them.
    jHyperLabel_Preview = named(new jLinkLabel(key::previewSequence.toString(), this), "jHyperLabel_Preview");
    cmdAdvancedOptions = named(new QPushButton(key::advancedOptions.toString(), this), "cmdAdvancedOptions");
    lblStart->setBuddy(txtStart);
    lblStep->setBuddy(cboDirection);
    lblPrefix->setBuddy(txtPrefix);
    lblSuffix->setBuddy(txtSuffix);
    lblFixedLength->setBuddy(cboPadding);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblStart, 0, 0);
    grid->addWidget(txtStart, 0, 1);
    grid->addWidget(lblStep, 1, 0);
    grid->addWidget(cboDirection, 1, 1);
    grid->addWidget(txtStep, 1, 2);
    grid->addWidget(lblFixedLength, 2, 0);
    grid->addWidget(cboPadding, 2, 1);
    grid->addWidget(jSpinText_Digits, 2, 2);
    grid->addWidget(lblPrefix, 3, 0);
    grid->addWidget(txtPrefix, 3, 1);
    grid->addWidget(lblSuffix, 4, 0);
    grid->addWidget(txtSuffix, 4, 1);
    grid->addWidget(jHyperLabel_Preview, 5, 0);
    grid->addWidget(cmdAdvancedOptions, 5, 1, 1, 2);
    setMinimumSize(309, 110);

    // The filter gives these boxes select-all on focus; the start and step boxes also get their
    // key checks there.
    for (QLineEdit* box : {txtStart, txtStep, txtPrefix, txtSuffix})
        box->installEventFilter(this);
    // filterStart may rewrite the box and so raise this signal again; the lock test ends that
    // second round.
    connect(txtStart, &QLineEdit::textChanged, this, [this] {
        if (!m_queue->areEventsLocked())
            filterStart();
    });
    connect(txtStep, &QLineEdit::textChanged, this, [this] { txtStep_Change(); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // writeVFSerialNumberToUI has to set the visibility itself. Index 2, the automatic length, has
    // no digit count to enter.
    connect(cboPadding, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (!m_queue->areEventsLocked())
            jSpinText_Digits->setVisible(index != 2);
    });
    connect(cmdAdvancedOptions, &QPushButton::clicked, this, &jVFSerialNumber::cmdAdvancedOptions_Click);
    connect(jHyperLabel_Preview, &QPushButton::clicked, this, &jVFSerialNumber::jHyperLabel_Preview_Click);

    {
        // The bounds must be set before the field is written: initializeValues puts the minimum 1
        // in the box and would replace a length shown earlier.
        const clsEventLock lock(m_queue);
        jSpinText_Digits->initializeValues(1, 99, 1, false);
    }
    writeVFSerialNumberToUI(*m_field);
}

// Call it before setVFSerialNumber. Turning the prefix and suffix on makes the boxes visible but
// does not fill them; that happens at the next write. Turning them off empties them, so the next
// read stores an empty prefix and suffix in the field.
void jVFSerialNumber::initializeControl(bool showSubsequentTermOptions, bool showPrefixSuffix)
{
    m_showSubsequent = showSubsequentTermOptions;
    m_showPrefixSuffix = showPrefixSuffix;
    for (QWidget* w : {static_cast<QWidget*>(lblPrefix), static_cast<QWidget*>(txtPrefix),
                       static_cast<QWidget*>(lblSuffix), static_cast<QWidget*>(txtSuffix)})
        w->setVisible(showPrefixSuffix);
    if (!showPrefixSuffix) {
        const clsEventLock lock(m_queue);
        txtPrefix->clear();
        txtSuffix->clear();
    }
}

void jVFSerialNumber::setVFSerialNumber(const clsVFSerialNumber* field)
{
    if (!field)
        return;
    // Copies into the existing object instead of replacing it, so a pointer that getVFSerialNumber
    // returned from this same working field sees the new settings too.
    m_field->assignObject(*field);
    writeVFSerialNumberToUI(*m_field);
}

// The caller shares the object with the editor and gets no snapshot: a later read or
// setVFSerialNumber changes what the caller holds.
std::shared_ptr<clsVFSerialNumber> jVFSerialNumber::getVFSerialNumber()
{
    readVFSerialNumberFromUI(*m_field);
    return m_field;
}

// The lock keeps the change handlers quiet while the boxes are filled one after the other; the
// filtering of the start that is skipped meanwhile is made up for at the end. That filter takes
// its symbols from m_field and not from the parameter, which fits because both callers pass
// *m_field.
void jVFSerialNumber::writeVFSerialNumberToUI(const clsVFSerialNumber& field)
{
    const clsEventLock lock(m_queue);
    txtStart->setText(field.getStart());
    txtStep->setText(QString::number(field.getStep()));
    // Direction 0 is the increment entry; a different value shows as decrement.
    cboDirection->setCurrentIndex(field.getCountingDirection() == 0 ? 0 : 1);
    // With the boxes hidden the field's own prefix and suffix are not shown, and the next read
    // therefore clears them.
    txtPrefix->setText(m_showPrefixSuffix ? field.getPrefix() : QString());
    txtSuffix->setText(m_showPrefixSuffix ? field.getSuffix() : QString());
    cboPadding->setCurrentIndex(field.getPaddingOption());
    jSpinText_Digits->setCurrentValue(field.getFixedLength());
    jSpinText_Digits->setVisible(cboPadding->currentIndex() != 2);
    filterStart();
}

// Overwrites the settings that have a control and leaves the rest of the field, such as its bounds
// and number system, as it was.
void jVFSerialNumber::readVFSerialNumberFromUI(clsVFSerialNumber& field) const
{
    field.setStart(txtStart->text());
    bool ok = false;
    // A step that is no number, or that does not fit 32 bits after rounding, leaves the field's
    // step unchanged. Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4.
    const double step = txtStep->text().trimmed().toDouble(&ok);
    if (ok)
        if (const auto whole = rt::toInt32(rt::roundHalfEven(step)))
            field.setStep(*whole);
    // A list without a selection reports -1, which is stored as 0, the increment.
    field.setCountingDirection(std::max(0, cboDirection->currentIndex()));
    field.setPrefix(txtPrefix->text());
    field.setSuffix(txtSuffix->text());
    field.setPaddingOption(cboPadding->currentIndex());
    // For the automatic length the spin box is hidden and its number is ignored; the field gets 20
    // instead.
    field.setFixedLength(cboPadding->currentIndex() == 2 ? 20 : jSpinText_Digits->getCurrentValue());
}

// Removes what the working field's symbols do not contain. It uses the symbols stored in the
// field, so they must be renewed first when the number system changes. The lock stops the text
// change made here from calling it again.
void jVFSerialNumber::filterStart()
{
    const clsEventLock lock(m_queue);
    modString::filterTextBoxCharacters(m_field->getNSSymbols(), txtStart);
}

void jVFSerialNumber::txtStep_Change()
{
    if (m_queue->areEventsLocked())
        return;
    const QString step = txtStep->text();
    // Compared as text, so a long row of digits cannot overflow: for 2147483648 the typed text is
    // the greater one and the box falls back to 2147483647. The limit itself also passes the first
    // test and is excluded by the second.
    if (modSerializedData::getGreaterText(modSerializedData::getSymbols(0), step, kMaxStep) == step &&
        step != kMaxStep) {
        const clsEventLock lock(m_queue);
        txtStep->setText(kMaxStep);
    }
}

// Checks the text in the start box, not the start stored in the field, against the field's bounds.
// An empty result means that the start is accepted; otherwise there is one line for each bound
// that is broken.
QString jVFSerialNumber::getErrorMessage() const
{
    const int32_t system = m_field->getNumberSystem();
    const QString symbols = modSerializedData::getSymbols(system);
    // Compared as numbers: leading zeros of a positional system do not count.
    const QString start = modSerialKeys::valueText(system, txtStart->text());
    const QString min = modSerialKeys::valueText(system, m_field->getMin());
    const QString max = modSerialKeys::valueText(system, m_field->getMax());
    const auto line = [](QStringView text) {
        return QStringLiteral("* ") + modL10::getLocalizedString(text.toString()) + QStringLiteral("\r\n");
    };
    QString message;
    // getGreaterText gives back one of its two texts, so equal ones have to be ruled out first or
    // a start exactly on the bound would be reported. Case is ignored there, so that ff and FF
    // count as equal.
    if (QString::compare(start, max, Qt::CaseInsensitive) != 0 &&
        modSerializedData::getGreaterText(symbols, start, max) == start)
        message += line(modCaptionsCommon::key::messageStartValueAboveMaximum);
    // Here the minimum must be the greater text: with minimum 5 and start 3 the comparison yields
    // 5 and the line is added.
    if (QString::compare(start, min, Qt::CaseInsensitive) != 0 &&
        modSerializedData::getGreaterText(symbols, start, min) == min)
        message += line(modCaptionsCommon::key::messageStartValueBelowMinimum);
    return message;
}

// Asks the user only when there is something to report; the answer to that question is then the
// result.
bool jVFSerialNumber::dataAccepted()
{
    const QString message = getErrorMessage();
    if (message.isEmpty())
        return true;
    return modCaptionsCommon::confirmInvalidSerialData(message);
}

void jVFSerialNumber::jHyperLabel_Preview_Click()
{
    if (!dataAccepted())
        return;
    // The preview works on a copy, so looking at it does not store the controls in m_field. The
    // copy takes the whole field first because the bounds and the number system cannot be read
    // from the controls.
    clsVFSerialNumber copy;
    copy.assignObject(*m_field);
    readVFSerialNumberFromUI(copy);
    modCaptionsCommon::showFirstTenSequencesMessage(modSerializedData::getFirstTenTerms(&copy));
}

void jVFSerialNumber::cmdAdvancedOptions_Click()
{
    // The dialog receives the working field, so what has been typed must be in it before the
    // dialog opens.
    readVFSerialNumberFromUI(*m_field);
    // An empty result keeps the present field. A new object replaces m_field, after which a
    // pointer handed out earlier no longer refers to the working field.
    if (auto edited = modFieldDialogs::showSerialNumberOptionsDialog(m_field, m_showSubsequent, this))
        m_field = edited;
    // The dialog may have changed the number system. The symbols are renewed before filterStart
    // because that filter reads them from the field; a start that loses its last character this
    // way is replaced by the system's default minimum.
    m_field->setNSSymbols(modSerializedData::getSymbols(m_field->getNumberSystem()));
    filterStart();
    if (txtStart->text().isEmpty()) {
        const clsEventLock lock(m_queue);
        txtStart->setText(modDefaults::getDefaultSerialNumberMinimum(m_field->getNumberSystem()));
    }
}

// Sent through the box without a lock, so the text is filtered like typed input.
void jVFSerialNumber::writeStartToUI(const QString& text) { txtStart->setText(text); }
QString jVFSerialNumber::readStartFromUI() const { return txtStart->text(); }
// Also without a lock, so a step above the limit is cut to kMaxStep.
void jVFSerialNumber::writeStepToUI(const QString& text) { txtStep->setText(text); }
QString jVFSerialNumber::readStepFromUI() const { return txtStep->text(); }

bool jVFSerialNumber::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    // Selecting is put off until the event loop runs again, because the mouse press that brings
    // the focus would place the cursor afterwards and drop the selection. With the box as context
    // the call lapses if the box is destroyed first.
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // Leaving the start box empty restores the default minimum of the current number system, so
    // the field does not get an empty start from a box the user has left.
    if (box == txtStart && event->type() == QEvent::FocusOut && txtStart->text().isEmpty()) {
        const clsEventLock lock(m_queue);
        txtStart->setText(modDefaults::getDefaultSerialNumberMinimum(m_field->getNumberSystem()));
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A true result swallows the key: it was either refused or already inserted in its converted
    // case.
    if (box == txtStart)
        return modSerialKeys::filterKey(m_field->getNumberSystem(), box, key);
    if (box == txtStep) {
        // Refuses printable characters other than digits and the full stop, a minus sign included,
        // since the direction comes from cboDirection. Backspace and control keys carry no
        // printable text and pass.
        const QString typed = key->text();
        if (typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isDigit() && typed != QLatin1String("."))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
