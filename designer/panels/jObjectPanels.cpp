/*
 * Edits the line and fill properties of drawing objects in two panels built on the same scheme.
 * writeValuesToUI shows an object's values and then clears the edit flags, the controls' signals
 * set a flag when a value changes, and readValuesFromUI writes back just the edited values. What
 * the user left alone therefore keeps its stored value, even one that a control cannot show
 * exactly. savePreferences ignores the flags and stores values on display as drawing options.
 */
#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jFillProperties.h"

#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "designer/panels/modPanelDefaults.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jGradientPattern.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// A row label whose mnemonic moves the focus to the field.
void addRow(QFormLayout* form, QWidget* owner, QStringView caption, const char* name, QWidget* field)
{
    auto* label = new QLabel(text(caption), owner);
    label->setObjectName(QString::fromLatin1(name));
    // A field with a focus proxy hands its focus to another widget, so the label is tied to that
    // one directly.
    label->setBuddy(field->focusProxy() ? field->focusProxy() : field);
    form->addRow(label, field);
}

jColorLabel* makeSwatch(QWidget* owner, const char* name)
{
    auto* swatch = new jColorLabel(owner);
    swatch->setObjectName(QString::fromLatin1(name));
    return swatch;
}

} // namespace

jDrawProperties::jDrawProperties(QWidget* parent) : QWidget(parent)
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jDrawProperties"));
    jDrawPattern1 = new jDrawPattern(this);
    jDrawPattern1->setObjectName(QStringLiteral("jDrawPattern1"));
    jDrawPattern1->setShowText(true);
    jDrawWidth1 = new jDrawWidth(this);
    jDrawWidth1->setObjectName(QStringLiteral("jDrawWidth1"));
    jDrawColor = makeSwatch(this, "jDrawColor");
    auto* form = new QFormLayout(this);
    addRow(form, this, drawPattern, "lblPattern", jDrawPattern1);
    addRow(form, this, drawWidth, "lblDrawwidth", jDrawWidth1);
    addRow(form, this, drawColor, "lblSelectColor", jDrawColor);
    // A flag stays set until the next writeValuesToUI, so a value changed and then changed back
    // still counts as edited.
    connect(jDrawPattern1, &jPatternPicker::patternChanged, this, [this] { m_patternEdited = true; });
    connect(jDrawWidth1, &jDrawWidth::drawWidthChanged, this, [this] { m_widthEdited = true; });
    connect(jDrawColor, &jColorLabel::colorChanged, this, [this] { m_colorEdited = true; });
    // Showing a default object comes last: it fills the controls, clears flags raised during
    // set-up and gives m_writtenWidthText its first value.
    writeValuesToUI(clsDrawProperties());
}

void jDrawProperties::writeValuesToUI(const clsDrawProperties& properties)
{
    jDrawPattern1->setDrawPattern(properties.getDrawPattern());
    jDrawWidth1->setDrawWidth(properties.getDrawWidth());
    jDrawColor->setBackColor(properties.getDrawColor());
    // Cleared after the setters, so that a change signal raised by one of them does not count as
    // an edit by the user.
    m_patternEdited = m_widthEdited = m_colorEdited = false;
    // Taken from the box after the width has been set, so the later comparison is text against
    // text and the box's own notation is no edit.
    m_writtenWidthText = jDrawWidth1->cboDrawWidth->currentText();
}

void jDrawProperties::readValuesFromUI(clsDrawProperties& properties) const
{
    if (m_patternEdited)
        properties.setDrawPattern(jDrawPattern1->getDrawPattern());
    // Only a width the box accepts (0 to 72 points) is taken; a refused
    // text left in it keeps the object's width.
    const QString widthText = jDrawWidth1->cboDrawWidth->currentText();
    // The comparison covers a text that differs from the one written although no drawWidthChanged
    // came. A text parsed as 80 points fails the check, as it exceeds 72, and the object's width
    // stays.
    if (widthAccepted() && (m_widthEdited || widthText != m_writtenWidthText))
        properties.setDrawWidth(jDrawWidth1->getDrawWidth());
    if (m_colorEdited)
        properties.setDrawColor(jDrawColor->getBackColor());
}

bool jDrawProperties::widthAccepted() const
{
    // Both bounds are inclusive, so 0 is a valid width. A negative result, or one that is not a
    // number, fails the test.
    const double points = jDrawWidth::parseWidthText(jDrawWidth1->cboDrawWidth->currentText());
    return points >= 0 && points <= jDrawWidth::kMaximumPoints;
}

void jDrawProperties::savePreferences() const
{
    // Without drawing options there is nowhere to store the values, and the call does nothing.
    // Unlike readValuesFromUI, this takes untouched values too.
    if (const auto options = modPanelDefaults::drawingOptions()) {
        options->setDrawPattern(jDrawPattern1->getDrawPattern());
        // A refused width left in the box is no width to start objects with.
        if (widthAccepted())
            options->setDrawWidth(jDrawWidth1->getDrawWidth());
        options->setPenColor(jDrawColor->getBackColor());
    }
}

jFillProperties::jFillProperties(QWidget* parent) : QWidget(parent)
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jFillProperties"));
    auto* fraFillStyle = new QGroupBox(text(fillStyle), this);
    fraFillStyle->setObjectName(QStringLiteral("fraFillStyle"));
    modL10::fitTitleToScript(fraFillStyle);
    optPattern = new QRadioButton(text(patternOption), fraFillStyle);
    optPattern->setObjectName(QStringLiteral("optFillStyle0"));
    optGradient = new QRadioButton(text(gradientOption), fraFillStyle);
    optGradient->setObjectName(QStringLiteral("optFillStyle1"));
    auto* styles = new QHBoxLayout(fraFillStyle);
    styles->addWidget(optPattern);
    styles->addWidget(optGradient);

    fraPattern = new QGroupBox(this);
    fraPattern->setObjectName(QStringLiteral("fraPattern"));
    jFillPattern1 = new jFillPattern(fraPattern);
    jFillPattern1->setObjectName(QStringLiteral("jFillPattern1"));
    jFillPattern1->setShowText(true);
    jFillColor = makeSwatch(fraPattern, "jFillColor");
    auto* patternForm = new QFormLayout(fraPattern);
    addRow(patternForm, fraPattern, fillPattern, "lblFillPattern", jFillPattern1);
    addRow(patternForm, fraPattern, fillColor, "lblFillColour", jFillColor);

    fraGradient = new QGroupBox(this);
    fraGradient->setObjectName(QStringLiteral("fraGradient"));
    jGradientPattern1 = new jGradientPattern(fraGradient);
    jGradientPattern1->setObjectName(QStringLiteral("jGradientPattern1"));
    jStartColor = makeSwatch(fraGradient, "jStartColor");
    jEndColor = makeSwatch(fraGradient, "jEndColor");
    imgSwap = new QToolButton(fraGradient);
    imgSwap->setObjectName(QStringLiteral("imgSwap"));
    imgSwap->setIcon(QIcon::fromTheme(QStringLiteral("object-flip-vertical"), QIcon::fromTheme(QStringLiteral("view-refresh"))));
    imgSwap->setToolTip(text(swapColors));
    auto* gradientForm = new QFormLayout(fraGradient);
    addRow(gradientForm, fraGradient, gradientDirection, "lblGradientType", jGradientPattern1);
    addRow(gradientForm, fraGradient, startColor, "lblStartColour", jStartColor);
    addRow(gradientForm, fraGradient, endColor, "lblEndColour", jEndColor);
    gradientForm->addRow(QString(), imgSwap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFillStyle);
    layout->addWidget(fraPattern);
    layout->addWidget(fraGradient);
    layout->addStretch(1);

    // clicked comes from the user and not from setChecked, so writeValuesToUI can select a button
    // without marking the style as edited.
    connect(optPattern, &QRadioButton::clicked, this, [this] {
        m_edited.style = true;
        showFillStyleFrame(0);
    });
    connect(optGradient, &QRadioButton::clicked, this, [this] {
        m_edited.style = true;
        showFillStyleFrame(1);
    });
    connect(jFillPattern1, &jPatternPicker::patternChanged, this, [this] { m_edited.pattern = true; });
    connect(jFillColor, &jColorLabel::colorChanged, this, [this] { m_edited.color = true; });
    connect(jGradientPattern1, &jPatternPicker::patternChanged, this, [this] { m_edited.type = true; });
    connect(jStartColor, &jColorLabel::colorChanged, this, [this] { m_edited.start = true; });
    connect(jEndColor, &jColorLabel::colorChanged, this, [this] { m_edited.end = true; });
    connect(imgSwap, &QToolButton::clicked, this, [this] {
        const int32_t start = jStartColor->getBackColor();
        jStartColor->setBackColor(jEndColor->getBackColor());
        jEndColor->setBackColor(start);
        // Set here directly, so that a swap counts as an edit of both ends whether or not
        // setBackColor signals.
        m_edited.start = m_edited.end = true;
    });
    writeValuesToUI(clsFillProperties());
}

int32_t jFillProperties::getSelectedFillStyle() const
{
    return optGradient->isChecked() ? 1 : 0;
}

void jFillProperties::showFillStyleFrame(int32_t style)
{
    // Zero means pattern and everything else gradient, the same split writeValuesToUI makes for
    // the option buttons.
    fraPattern->setVisible(style == 0);
    fraGradient->setVisible(style != 0);
}

void jFillProperties::writeValuesToUI(const clsFillProperties& properties)
{
    // A stored style of 2 selects the gradient button and stays 2 as long as neither button is
    // clicked; a click on Gradient turns it into 1.
    const int32_t style = properties.getFillStyle();
    (style == 0 ? optPattern : optGradient)->setChecked(true);
    jFillColor->setBackColor(properties.getFillColor());
    jFillPattern1->setFillPattern(properties.getfillPattern());
    const clsGradientProperties& gradient = properties.getGradientProperties();
    jStartColor->setBackColor(gradient.getStartColor());
    jEndColor->setBackColor(gradient.getEndColor());
    jGradientPattern1->setGradientType(gradient.getGradientType());
    // setChecked does not raise clicked, so the frame has to be switched here.
    showFillStyleFrame(style);
    m_edited = {};
}

void jFillProperties::readValuesFromUI(clsFillProperties& properties) const
{
    if (m_edited.style)
        properties.setFillStyle(getSelectedFillStyle());
    if (m_edited.pattern)
        properties.setfillPattern(jFillPattern1->getFillPattern());
    // Edits in the hidden frame count too: after a new fill colour and then a click on Gradient,
    // both the colour and style 1 are written.
    if (m_edited.color)
        properties.setFillColor(jFillColor->getBackColor());
    // A reference, so the setters below change the gradient held by the properties and not a copy.
    clsGradientProperties& gradient = properties.getGradientProperties();
    if (m_edited.type)
        gradient.setGradientType(jGradientPattern1->getGradientType());
    if (m_edited.start)
        gradient.setStartColor(jStartColor->getBackColor());
    if (m_edited.end)
        gradient.setEndColor(jEndColor->getBackColor());
}

void jFillProperties::savePreferences() const
{
    if (const auto options = modPanelDefaults::drawingOptions()) {
        // Only the pattern side is stored; the style and the gradient values do not become
        // preferences.
        options->setFillColor(jFillColor->getBackColor());
        options->setfillPattern(jFillPattern1->getFillPattern());
    }
}
