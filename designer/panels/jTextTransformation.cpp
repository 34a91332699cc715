/*
 * Shows the layout settings of a text in one of three frames, chosen by style, and records per
 * setting whether the user touched it. writeValuesToUI fills the controls under an event lock and
 * then clears these flags; the signal handlers set them again on user input, and readValuesFromUI
 * copies just the flagged settings into the text. Stretching is tied to flexible text at multiples
 * of 90 degrees, so changes of style and rotation both pass through enableWidthScaling.
 */
#include "designer/panels/jTextTransformation.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modMeasurements.h"
#include "objects/text/clsText.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jAngle.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// Style list entries: Text Box, Flexible Text, Circular Text.
constexpr int32_t kStyleOfEntry[] = {2, 0, 1};

// Inverse of the table above: style 2 gives entry 0, style 0 gives entry 1. Every other value
// gives entry 2, so an unknown style is shown as circular, in agreement with showStyleFrame.
int32_t entryOfStyle(int32_t style)
{
    return style == 2 ? 0 : style == 0 ? 1 : 2;
}

// The angle controls are filled with whole degrees without a sign: -90 becomes 90 and 44.6 becomes
// 45. The result is for display, and the stored angle stays exact as long as its edited flag is
// clear.
int32_t wholeDegrees(double angle)
{
    return rt::roundToInt32(std::fabs(angle));
}

void addRow(QFormLayout* form, QWidget* owner, QStringView caption, const char* name, QWidget* field)
{
    auto* label = new QLabel(text(caption), owner);
    label->setObjectName(QString::fromLatin1(name));
    // A composite control may hand its focus to an inner widget; the label's shortcut then has to
    // point at that widget. The proxy must already be set when the row is added.
    label->setBuddy(field->focusProxy() ? field->focusProxy() : field);
    form->addRow(label, field);
}

// Both spacing fields show points, independent of the unit the host passes to its dimensions page.
jTextbox* spacingBox(QWidget* owner, const char* name)
{
    auto* box = new jTextbox(owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setDisplayUnit(modMeasurements::unitPoints);
    return box;
}

} // namespace

jTextTransformation::jTextTransformation(QWidget* parent)
    : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    // Held until the constructor returns, so signals raised while the controls get their starting
    // values do not count as user edits.
    clsEventLock lock(m_queue);
    setObjectName(QStringLiteral("jTextTransformation"));
    cboTextStyle = new QComboBox(this);
    cboTextStyle->setObjectName(QStringLiteral("cboTextStyle"));
    cboTextStyle->addItems({text(styleTextBox), text(styleFlexible), text(styleCircular)});

    fraTextBox = new QGroupBox(this);
    fraTextBox->setObjectName(QStringLiteral("fraProperties0"));
    chkWordWrap = new QCheckBox(text(wordWrap), fraTextBox);
    chkWordWrap->setObjectName(QStringLiteral("chkWordWrap"));
    chkFitToBox = new QCheckBox(text(autoReduceFontSize), fraTextBox);
    chkFitToBox->setObjectName(QStringLiteral("chkFitToBox"));
    jAngleBox1 = new jAngleBox(fraTextBox);
    jAngleBox1->setObjectName(QStringLiteral("jAngleBox1"));
    auto* boxForm = new QFormLayout(fraTextBox);
    boxForm->addRow(chkWordWrap);
    boxForm->addRow(chkFitToBox);
    addRow(boxForm, fraTextBox, textDirection, "lblAngle2", jAngleBox1);

    fraFlexible = new QGroupBox(this);
    fraFlexible->setObjectName(QStringLiteral("fraProperties1"));
    jAngle1 = new jAngle(fraFlexible);
    jAngle1->setObjectName(QStringLiteral("jAngle1"));
    jTextbox_Spacing1 = spacingBox(fraFlexible, "jTextbox_Spacing1");
    chkScaleWidth = new QCheckBox(text(stretch), fraFlexible);
    chkScaleWidth->setObjectName(QStringLiteral("chkScaleWidth"));
    jTextbox_WidthScaling = new jTextbox(fraFlexible);
    jTextbox_WidthScaling->setObjectName(QStringLiteral("jTextbox_WidthScaling"));
    // The stretch is a plain factor without a unit. 1.0 means unstretched and is the value the
    // field returns to whenever stretching is switched off.
    jTextbox_WidthScaling->setShowDisplayUnit(false);
    jTextbox_WidthScaling->setStepValue(0.01);
    jTextbox_WidthScaling->setValue(1.0);
    auto* flexForm = new QFormLayout(fraFlexible);
    addRow(flexForm, fraFlexible, rotation, "lblAngle", jAngle1);
    addRow(flexForm, fraFlexible, spacing, "lblSpacing", jTextbox_Spacing1);
    flexForm->addRow(chkScaleWidth, jTextbox_WidthScaling);

    fraCircular = new QGroupBox(this);
    fraCircular->setObjectName(QStringLiteral("fraProperties2"));
    cboDirection = new QComboBox(fraCircular);
    cboDirection->setObjectName(QStringLiteral("cboDirection"));
    // The entry index is stored as the direction itself, 0 counterclockwise and 1 clockwise, so
    // the order of these entries must not change.
    cboDirection->addItems({text(counterclockwise), text(clockwise)});
    chkSymmetric = new QCheckBox(text(perfectCircle), fraCircular);
    chkSymmetric->setObjectName(QStringLiteral("chkSymmetric"));
    jAngle2 = new jAngle(fraCircular);
    jAngle2->setObjectName(QStringLiteral("jAngle2"));
    jTextbox_Spacing2 = spacingBox(fraCircular, "jTextbox_Spacing2");
    auto* circleForm = new QFormLayout(fraCircular);
    addRow(circleForm, fraCircular, textDirection, "lblArcDirection", cboDirection);
    circleForm->addRow(chkSymmetric);
    addRow(circleForm, fraCircular, startAngle, "lblStart", jAngle2);
    addRow(circleForm, fraCircular, spacing, "lblSpacing2", jTextbox_Spacing2);

    auto* top = new QFormLayout;
    addRow(top, this, styleCaption, "lblTextStyle", cboTextStyle);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraTextBox);
    layout->addWidget(fraFlexible);
    layout->addWidget(fraCircular);
    layout->addStretch(1);
    // Only the chosen style's frame shows, from the start.
    showStyleFrame(getTextStyleFromUI());

    // Wraps a handler so that it does nothing while the queue is locked; the lock is tested when
    // the signal arrives, not when it is connected. The wrapper takes no arguments, so Qt drops
    // those of the signal and the handlers read the controls instead.
    const auto guarded = [this](auto action) {
        return [this, action]() {
            if (!m_queue->areEventsLocked())
                action();
        };
    };
    // Qt emits activated for a choice by the user, not for setCurrentIndex. Filling the panel
    // therefore never emits textStyleChanged, and a host has to adjust itself after
    // writeValuesToUI.
    connect(cboTextStyle, &QComboBox::activated, this, guarded([this] {
                m_edited.style = true;
                showStyleFrame(getTextStyleFromUI());
                emit textStyleChanged(getTextStyleFromUI());
            }));
    connect(cboDirection, &QComboBox::activated, this, guarded([this] {
                m_edited.direction = true;
                jAngle2->setAngleDirection(cboDirection->currentIndex());
            }));
    connect(chkScaleWidth, &QCheckBox::clicked, this, guarded([this] {
                m_edited.stretch = true;
                // Unticking drops the typed factor: 1.5 goes back to 1.0, and ticking again starts
                // from 1.0.
                if (!chkScaleWidth->isChecked())
                    jTextbox_WidthScaling->setValue(1.0);
                jTextbox_WidthScaling->setEnabled(chkScaleWidth->isChecked());
            }));
    connect(jTextbox_WidthScaling, &jTextbox::change, this, guarded([this] { m_edited.stretch = true; }));
    connect(jAngle1, &jAngle::valueChanged, this, guarded([this] {
                m_edited.rotation = true;
                // Turning from 90 to 45 degrees gives 45 % 90 = 45, which clears and disables the
                // stretch. Turning on to 180 enables the box again, but it stays unticked.
                enableWidthScaling(jAngle1->getCurrentValue() % 90 == 0);
            }));
    connect(jTextbox_Spacing1, &jTextbox::change, this, guarded([this] { m_edited.spacing1 = true; }));
    connect(chkSymmetric, &QCheckBox::clicked, this, guarded([this] { m_edited.symmetric = true; }));
    connect(jAngle2, &jAngle::valueChanged, this, guarded([this] { m_edited.startAngle = true; }));
    connect(jTextbox_Spacing2, &jTextbox::change, this, guarded([this] { m_edited.spacing2 = true; }));
    connect(jAngleBox1, &jAngleBox::angleChanged, this, guarded([this] { m_edited.textDirection = true; }));
    connect(chkWordWrap, &QCheckBox::clicked, this, guarded([this] { m_edited.wordWrap = true; }));
    connect(chkFitToBox, &QCheckBox::clicked, this, guarded([this] { m_edited.fitToBox = true; }));

    cboTextStyle->setCurrentIndex(1);
    cboDirection->setCurrentIndex(0);
}

jTextTransformation::~jTextTransformation() = default;

int32_t jTextTransformation::getTextStyleFromUI() const
{
    const int index = cboTextStyle->currentIndex();
    // With no entry selected the index is -1, and the style falls back to 0, flexible.
    return index >= 0 && index < 3 ? kStyleOfEntry[index] : 0;
}

// Hides the box without changing its state: it is still filled from the text and its state still
// goes into the preferences.
void jTextTransformation::setShowFitToBox(bool show)
{
    chkFitToBox->setVisible(show);
}

void jTextTransformation::showStyleFrame(int32_t style)
{
    fraFlexible->setVisible(style == 0);
    fraTextBox->setVisible(style == 2);
    fraCircular->setVisible(style != 0 && style != 2);
    // The angle is read from the control, so jAngle1 must hold its new value before this method is
    // called.
    enableWidthScaling(style == 0 && jAngle1->getCurrentValue() % 90 == 0);
}

void jTextTransformation::enableWidthScaling(bool allowed)
{
    chkScaleWidth->setEnabled(allowed);
    if (allowed) {
        // Where stretching is possible, the factor can be typed only while the box is ticked.
        jTextbox_WidthScaling->setEnabled(chkScaleWidth->isChecked());
        return;
    }
    // Shown cleared while it cannot apply; the stored factor is only
    // replaced when the user changes the stretch or the rotation.
    chkScaleWidth->setChecked(false);
    jTextbox_WidthScaling->setEnabled(false);
    jTextbox_WidthScaling->setValue(1.0);
}

// Shows the text's settings for all three layouts, not just the current one, so switching the
// style reveals the stored values of the other frames.
void jTextTransformation::writeValuesToUI(clsText& text)
{
    clsEventLock lock(m_queue);
    cboTextStyle->setCurrentIndex(entryOfStyle(text.getTextStyle()));
    const clsStraightTextProperties& straight = text.getStraightTextProperties();
    jAngle1->setAngleDirection(0);
    jAngle1->setCurrentValue(wholeDegrees(straight.getAngle()));
    jTextbox_Spacing1->setValue(straight.getSpacing());
    jTextbox_WidthScaling->setValue(straight.getWidthScaling());
    // setChecked does not emit clicked, so the handler that resets the factor to 1.0 does not run.
    // A stored factor of 1.5 with stretching off stays visible at 0 degrees.
    chkScaleWidth->setChecked(straight.isWidthScalingAllowed());
    const clsCircularTextProperties& circle = text.getCircularTextProperties();
    // Another stored direction has no entry in the list. The selection then stays as it was, and
    // the stored value is kept unless the user picks a direction.
    if (circle.getDirection() == 0 || circle.getDirection() == 1)
        cboDirection->setCurrentIndex(circle.getDirection());
    jAngle2->setCurrentValue(wholeDegrees(circle.getAngle()));
    jAngle2->setAngleDirection(circle.getDirection());
    jTextbox_Spacing2->setValue(circle.getSpacing());
    chkSymmetric->setChecked(circle.getSymmetric());
    const clsTextBoxProperties& box = text.getTextBoxProperties();
    jAngleBox1->setAngle(box.getAngle());
    chkWordWrap->setChecked(box.getWordWrap());
    chkFitToBox->setChecked(box.getFitToBox());
    // Comes after the rotation and the stretch box are filled, since both decide whether the
    // factor can be edited.
    showStyleFrame(text.getTextStyle());
    // Start of a new round of edits. A text stored at 45 degrees with factor 1.5 now shows 1.0,
    // and with the flags clear, reading back leaves the 1.5 alone.
    m_edited = {};
}

// The flags are not cleared here, so a second call writes the same edits again. Edits to a layout
// are written even if the user has since switched to another style.
void jTextTransformation::readValuesFromUI(clsText& text) const
{
    if (m_edited.style)
        text.setTextStyle(getTextStyleFromUI());
    clsStraightTextProperties& straight = text.getStraightTextProperties();
    if (m_edited.rotation)
        straight.setAngle(jAngle1->getCurrentValue());
    if (m_edited.spacing1)
        straight.setSpacing(jTextbox_Spacing1->getValue());
    // A rotation can clear the stretch on the panel, so both are written together. Turning a text
    // with factor 1.5 from 0 to 45 degrees stores stretching off and 1.0; without the rotation
    // flag the old factor could remain at an angle that does not allow it.
    if (m_edited.stretch || m_edited.rotation) {
        straight.allowWidthScaling(chkScaleWidth->isChecked());
        straight.setWidthScaling(jTextbox_WidthScaling->getValue());
    }
    clsCircularTextProperties& circle = text.getCircularTextProperties();
    if (m_edited.direction)
        circle.setDirection(cboDirection->currentIndex());
    if (m_edited.startAngle)
        circle.setAngle(jAngle2->getCurrentValue());
    if (m_edited.spacing2)
        circle.setSpacing(jTextbox_Spacing2->getValue());
    if (m_edited.symmetric)
        circle.setSymmetric(chkSymmetric->isChecked());
    clsTextBoxProperties& box = text.getTextBoxProperties();
    if (m_edited.textDirection)
        box.setAngle(jAngleBox1->getAngle());
    if (m_edited.wordWrap)
        box.setWordWrap(chkWordWrap->isChecked());
    if (m_edited.fitToBox)
        box.setFitToBox(chkFitToBox->isChecked());
}

// Stores the state the controls show, whether or not the user edited it, as the user's
// preferences. Without a user nothing is saved.
void jTextTransformation::savePreferences() const
{
    if (const auto user = modApp::getPrdUser()) {
        user->setTextStyle(getTextStyleFromUI());
        user->setFitToBox(chkFitToBox->isChecked());
    }
}
