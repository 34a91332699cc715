/*
 * Keeps one colour as hue, saturation and value members and shows it in RGB, HSV, CMYK and
 * hexadecimal boxes at once. An edit goes to the process method of its model, which turns the
 * boxes into RGB fractions of 0 to 1 and hands them to showOtherModels; that rewrites the other
 * models and raises colorChanged. setColor takes the same colour from the program's side and
 * raises nothing. Two locks keep the paths apart: the edit lock stops a rewrite from being handled
 * as typing, the event lock mutes the signal.
 */
#include "widgets/controls/jColorBoxes.h"

#include "core/collections/clsEventLock.h"
#include "graphics/modColorGraphics.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/jHexBox.h"
#include "widgets/controls/modBasicControls.h"

#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

struct BoxSpec {
    const char* label;
    QStringView tooltip;
    const char* unit;
    int row;
    int column;
};

// Reads a box as a whole number and clamps its text into 0..maximum.
double clampBox(QLineEdit* box, int maximum)
{
    // Only the upper end needs handling here, since the validator on each box admits no minus
    // sign. With a maximum of 255, a typed 300 becomes 255 in the box and in the result, while 42
    // leaves the text alone. The result is a double, so the callers' divisions by 255 or 100 keep
    // their fractions.
    const double v = rt::val(box->text());
    if (v > maximum) {
        box->setText(QString::number(maximum));
        return maximum;
    }
    return v;
}

void showNumber(QLineEdit* box, double v)
{
    // Halves go to the even neighbour: 127.5 shows as 128 and 126.5 as 126.
    const QString text = QString::number(static_cast<int64_t>(rt::roundHalfEven(v)));
    // setText moves the cursor to the end and drops selection and undo history, so a box that
    // already shows the number is left untouched.
    if (box->text() != text)
        box->setText(text);
}

} // namespace

jColorBoxes::jColorBoxes(QWidget* parent)
    : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>()), m_editQueue(std::make_shared<clsEventQueue>())
{
    using namespace modControls::key;
    auto* grid = new QGridLayout(this);
    // Each model takes three grid columns from its start column: label, box, unit. RGB has no
    // units, which leaves column 2 free for the wider hexadecimal box in row 3.
    const BoxSpec specs[] = {
        {"&R", redTooltip, nullptr, 0, 0},           {"&G", greenTooltip, nullptr, 1, 0},
        {"&B", blueTooltip, nullptr, 2, 0},          {"&H", hueTooltip, "\u00B0", 0, 3},
        {"&S", saturationTooltip, "%", 1, 3},        {"&V", valueTooltip, "%", 2, 3},
        {"&C", cyanTooltip, "%", 0, 6},              {"&M", magentaTooltip, "%", 1, 6},
        {"&Y", yellowTooltip, "%", 2, 6},            {"&K", blackTooltip, "%", 3, 6},
    };
    // The specs, these pointers and the names below are matched by index alone; a box added or
    // moved in one array must be added or moved in all three.
    QLineEdit** boxes[] = {&txtRGB[0], &txtRGB[1], &txtRGB[2], &txtHSV[0], &txtHSV[1],
                           &txtHSV[2], &txtCMYK[0], &txtCMYK[1], &txtCMYK[2], &txtCMYK[3]};
    const char* names[] = {"txtRGB0", "txtRGB1", "txtRGB2", "txtHSV0", "txtHSV1",
                           "txtHSV2", "txtCMYK0", "txtCMYK1", "txtCMYK2", "txtCMYK3"};
    for (size_t i = 0; i < std::size(specs); ++i) {
        const BoxSpec& s = specs[i];
        auto* label = new QLabel(QString::fromUtf8(s.label), this);
        label->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->setToolTip(modL10::getLocalizedString(s.tooltip.toString()));
        // Three digits let a number above the model's maximum be typed, such as 300 for red;
        // clampBox then brings it down.
        box->setValidator(new QIntValidator(0, 999, box));
        box->setMaxLength(3);
        box->installEventFilter(this);
        label->setBuddy(box);
        *boxes[i] = box;
        grid->addWidget(label, s.row, s.column);
        grid->addWidget(box, s.row, s.column + 1);
        if (s.unit) {
            auto* unit = new QLabel(QString::fromUtf8(s.unit), this);
            unit->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
            grid->addWidget(unit, s.row, s.column + 2);
        }
    }
    auto* hash = new QLabel(QStringLiteral("#"), this);
    hash->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    jHexBox1 = new jHexBox(this);
    jHexBox1->setObjectName(QStringLiteral("jHexBox1"));
    hash->setBuddy(jHexBox1->txtHexRGB);
    grid->addWidget(hash, 3, 0);
    grid->addWidget(jHexBox1, 3, 1, 1, 2);

    // textEdited fires for the user's typing but not for setText, so filling these boxes from code
    // does not call the handlers.
    for (QLineEdit* box : txtRGB)
        connect(box, &QLineEdit::textEdited, this, &jColorBoxes::processTextRGBChange);
    for (QLineEdit* box : txtHSV)
        connect(box, &QLineEdit::textEdited, this, &jColorBoxes::processTextHSVChange);
    for (QLineEdit* box : txtCMYK)
        connect(box, &QLineEdit::textEdited, this, &jColorBoxes::processTextCMYKChange);
    connect(jHexBox1, &jHexBox::colorChanged, this, &jColorBoxes::processTextHexChange);
    // Comes last because it writes to every box, the hexadecimal one included. Red and blue come
    // out as 0.16 and green as 0.8, shown as 41, 204 and 41.
    setColor(120, 0.8, 0.8);
}

jColorBoxes::~jColorBoxes() = default;

void jColorBoxes::getColor(double& hue, double& saturation, double& value) const
{
    hue = m_hue;
    saturation = m_saturation;
    value = m_value;
}

void jColorBoxes::setColor(double hue, double saturation, double value)
{
    // Locking both queues makes the process methods return at once and keeps showOtherModels from
    // emitting while the boxes are filled.
    clsEventLock events(m_eventQueue);
    clsEventLock edits(m_editQueue);
    // A colour outside the models' ranges would show one colour and return
    // another: bring it into range first.
    m_hue = std::isfinite(hue) && hue >= 0 ? std::fmod(hue, 360.0) : 0.0;
    // Finiteness is tested first because std::clamp would let NaN through. For example, (400, 1.7,
    // NaN) is stored as hue 40, saturation 1, value 0.
    m_saturation = std::isfinite(saturation) ? std::clamp(saturation, 0.0, 1.0) : 0.0;
    m_value = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    double r = 0, g = 0, b = 0, c = 0, m = 0, y = 0, k = 0;
    modColorGraphics::convertHSVToRGB(m_hue, m_saturation, m_value, r, g, b);
    modColorGraphics::convertRGBToCMYK(r, g, b, c, m, y, k);
    showRGB(r, g, b);
    showHex(r, g, b);
    showCMYK(c, m, y, k);
    showHSV();
}

void jColorBoxes::showRGB(double red, double green, double blue)
{
    showNumber(txtRGB[0], red * 255);
    showNumber(txtRGB[1], green * 255);
    showNumber(txtRGB[2], blue * 255);
}

void jColorBoxes::showHSV()
{
    // The conversion from RGB can leave a negative hue for a colour without one; showOtherModels
    // resets the member only after this has run.
    showNumber(txtHSV[0], m_hue < 0 ? 0 : m_hue);
    showNumber(txtHSV[1], m_saturation * 100);
    showNumber(txtHSV[2], m_value * 100);
}

void jColorBoxes::showCMYK(double cyan, double magenta, double yellow, double black)
{
    showNumber(txtCMYK[0], cyan * 100);
    showNumber(txtCMYK[1], magenta * 100);
    showNumber(txtCMYK[2], yellow * 100);
    showNumber(txtCMYK[3], black * 100);
}

void jColorBoxes::showHex(double red, double green, double blue)
{
    // Rounds exactly as showNumber does, so the hexadecimal and decimal boxes agree. Red goes in
    // the low byte: fractions 1, 0.8 and 0 give 255, 204 and 0, packed as 0x00CCFF.
    const auto byte = [](double f) { return static_cast<int32_t>(rt::roundHalfEven(f * 255)); };
    jHexBox1->setColor(byte(red) | (byte(green) << 8) | (byte(blue) << 16));
}

void jColorBoxes::processTextRGBChange()
{
    if (m_editQueue->areEventsLocked())
        return;
    clsEventLock edits(m_editQueue);
    showOtherModels(Model::RGB, clampBox(txtRGB[0], 255) / 255, clampBox(txtRGB[1], 255) / 255,
                    clampBox(txtRGB[2], 255) / 255);
}

// Stores the typed values directly instead of deriving them from RGB, so a hue survives where RGB
// cannot carry it: 200, 0, 50 is a plain grey, yet the hue stays 200.
void jColorBoxes::processTextHSVChange()
{
    if (m_editQueue->areEventsLocked())
        return;
    clsEventLock edits(m_editQueue);
    // 360 is the same hue as 0.
    m_hue = std::fmod(clampBox(txtHSV[0], 360), 360.0);
    m_saturation = clampBox(txtHSV[1], 100) / 100;
    m_value = clampBox(txtHSV[2], 100) / 100;
    double r = 0, g = 0, b = 0;
    modColorGraphics::convertHSVToRGB(m_hue, m_saturation, m_value, r, g, b);
    showOtherModels(Model::HSV, r, g, b);
}

void jColorBoxes::processTextCMYKChange()
{
    if (m_editQueue->areEventsLocked())
        return;
    clsEventLock edits(m_editQueue);
    double r = 0, g = 0, b = 0;
    modColorGraphics::convertCMYKToRGB(clampBox(txtCMYK[0], 100) / 100, clampBox(txtCMYK[1], 100) / 100,
                                       clampBox(txtCMYK[2], 100) / 100, clampBox(txtCMYK[3], 100) / 100, r, g, b);
    // Work on the whole bytes the boxes show, so rounding dust (a green of
    // 1e-16 in black) does not turn up as a hue.
    for (double* f : {&r, &g, &b})
        *f = rt::roundHalfEven(*f * 255) / 255;
    showOtherModels(Model::CMYK, r, g, b);
}

void jColorBoxes::processTextHexChange()
{
    if (m_editQueue->areEventsLocked())
        return;
    clsEventLock edits(m_editQueue);
    double r = 0, g = 0, b = 0;
    modColorGraphics::getColorFractions(jHexBox1->getColor(), r, g, b);
    showOtherModels(Model::Hex, r, g, b);
}

// Expects the caller to hold the edit lock. For typed HSV the members must already be set, as they
// are not computed here.
void jColorBoxes::showOtherModels(Model typed, double red, double green, double blue)
{
    // The boxes typed into keep their text; every other model is rewritten.
    if (typed != Model::HSV)
        modColorGraphics::convertRGBToHSV(red, green, blue, m_hue, m_saturation, m_value);
    // The HSV members are up to date by now, which showHSV depends on because it reads them rather
    // than taking arguments.
    double c = 0, m = 0, y = 0, k = 0;
    modColorGraphics::convertRGBToCMYK(red, green, blue, c, m, y, k);
    if (typed != Model::RGB)
        showRGB(red, green, blue);
    if (typed != Model::HSV)
        showHSV();
    if (typed != Model::Hex)
        showHex(red, green, blue);
    if (typed != Model::CMYK)
        showCMYK(c, m, y, k);
    // Black has no hue: report it as hue 0, as the hue box shows it.
    if (m_hue < 0)
        m_hue = 0;
    // Emitted last, when boxes and members are settled. A slot that calls setColor in return also
    // rewrites the model being typed into: a typed hue of 360 would turn into 0.
    if (!m_eventQueue->areEventsLocked())
        emit colorChanged(m_hue, m_saturation, m_value);
}

bool jColorBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting the text on focus lets the next digit replace it; a box already holding three
    // digits would otherwise accept no more. The event still goes on to the box.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            modBasicControls::selectAllTextBoxText(box);
    }
    return QWidget::eventFilter(watched, event);
}
