/*
 * Holds the look of a linear barcode and converts it to and from its tagged text block. Reading
 * first maps old key names to the current ones, then sends each number through a tolerant parser
 * and the setters, which clamp the bar width and reduction. The bar width has to be read before
 * the reduction, because an old block gives the reduction relative to it. The readable-text object
 * is held by shared pointer, so other holders of it see what reading or assigning changes in it.
 */
#include "barcode/symbologies/clsBarcodeProperties.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0x000000;

struct OldKey {
    const char* oldName;
    const char* newName;
};

// Pairs of old and current element names; readObject renames by this table, so the rest of the
// reading knows just the current names.
constexpr OldKey kOldKeys[] = {
    {"FILLCOLOR", "BackColor"}, {"FORECOLOR", "ForeColor"}, {"BCRA", "Angle"}, {"BCBARRED", "BarReduction"},
};

int32_t unreserved(int32_t colour)
{
    return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(colour)));
}

// Numbers are written with "."; a "," written by another setup reads too.
double readNumber(QStringView buffer, QStringView name)
{
    QString t = modBufferIO::readText(buffer, name).trimmed();
    // A comma becomes a point when no point is present: "1,5" reads as 1.5, while "1,234.5" is
    // left as it is.
    if (t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Empty text counts as 0, which the callers then pass through the setters; a bar width of 0,
    // for example, becomes 1.
    return t.isEmpty() ? 0.0 : rt::val(t);
}

// Rounds to a whole number with halves going to the even side, so 2.5 gives 2 and 3.5 gives 4.
// Values that are not finite or do not fit an int32_t give 0, because casting them would be
// undefined.
int32_t whole(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r < INT32_MIN || r > INT32_MAX)
        return 0;
    return static_cast<int32_t>(r);
}

} // namespace

clsBarcodeProperties::clsBarcodeProperties()
    : m_backColor(unreserved(kWhite)),
      m_foreColor(unreserved(kBlack)),
      m_angle(0.0),
      m_barReduction(0.0),
      m_barRatio(modDefaults::getDefaultBarRatio()),
      m_barWidthOption(modDefaults::getDefaultBarWidthOption()),
      m_barWidth(modDefaults::getDefaultBarWidth()),
      m_extension(modDefaults::getDefaultEan13Ext()),
      m_text(std::make_shared<clsHRTextProperties>())
{
}

void clsBarcodeProperties::setBarReduction(double v)
{
    // Written as a negated comparison so that not-a-number, which fails every comparison, also
    // becomes 0.
    if (!(v >= 0.0))
        v = 0.0;
    m_barReduction = std::min(v, 100.0);
}

void clsBarcodeProperties::setBarWidth(double v)
{
    // Without this test not-a-number would come out of the min and max below as 200, the widest
    // bar, instead of 1.
    if (std::isnan(v))
        v = 1.0;
    m_barWidth = std::max(1.0, std::min(200.0, v));
}

void clsBarcodeProperties::setHRTextProperties(std::shared_ptr<clsHRTextProperties>& properties)
{
    // The argument is a reference, so a caller that passes an empty pointer gets the new object
    // back and shares it with this one from then on.
    if (!properties)
        properties = std::make_shared<clsHRTextProperties>();
    m_text = properties;
}

void clsBarcodeProperties::correctColors(int32_t oldMask, int32_t newMask)
{
    // The stored colour is compared before it is converted, since conversion could change it and
    // miss the mask. The new mask is stored exactly as given.
    m_backColor = m_backColor == oldMask ? newMask : unreserved(m_backColor);
    m_foreColor = unreserved(m_foreColor);
}

QString clsBarcodeProperties::writeObject() const
{
    using namespace modBufferIO;
    // The text properties write their own items inside this block, which is why readObject hands
    // them the same buffer.
    const QString items = writeValue(u"BackColor", m_backColor) + writeValue(u"ForeColor", m_foreColor)
        + writeValue(u"Angle", m_angle) + writeValue(u"BarReduction", m_barReduction)
        + writeValue(u"BarRatio", m_barRatio) + writeValue(u"BarWidthOption", m_barWidthOption)
        + writeValue(u"BarWidth", m_barWidth) + writeValue(u"ExtensionType", m_extension)
        + writeBoolean(u"ExtensionApplyFormat", m_extApplyFormat) + writeText(u"ExtensionFormat", m_extFormat)
        + writeValue(u"HAlign", m_hAlign) + writeValue(u"VAlign", m_vAlign) + m_text->writeObject()
        + QStringLiteral("\r\n");
    return writeElement(getSaveTag(), items);
}

void clsBarcodeProperties::readObject(const QString& source)
{
    using namespace modBufferIO;
    QString buffer = source;
    // Old names are replaced just when the current block tag is absent, so a current block is read
    // unchanged.
    if (!isElementPresent(buffer, getSaveTag()))
        for (const OldKey& k : kOldKeys)
            buffer = renameElementTags(buffer, QString::fromLatin1(k.oldName), QString::fromLatin1(k.newName));
    setBackColor(whole(readNumber(buffer, u"BackColor")));
    setForeColor(whole(readNumber(buffer, u"ForeColor")));
    // The ratio is stored unchecked; clsBarcodeLinear::ratioOf replaces an unusable one when the
    // bars are built.
    setBarRatio(readNumber(buffer, u"BarRatio"));
    setBarWidthOption(whole(readNumber(buffer, u"BarWidthOption")));
    setBarWidth(readNumber(buffer, u"BarWidth"));
    setEan13Ext(whole(readNumber(buffer, u"ExtensionType")));
    setEan13ExtApplyFormat(readBoolean(buffer, u"ExtensionApplyFormat", false));
    // The presence of this element decides how the reduction is read. When it is absent, the
    // add-on format keeps its present value.
    if (isElementPresent(buffer, u"ExtensionFormat")) {
        setEan13ExtFormat(readText(buffer, u"ExtensionFormat"));
        setBarReduction(readNumber(buffer, u"BarReduction"));
    } else {
        // The earlier release stored the reduction as a percentage of the bar width.
        setBarReduction(readNumber(buffer, u"BarReduction") / 100.0 * m_barWidth);
    }
    setHAlign(whole(readNumber(buffer, u"HAlign")));
    setVAlign(whole(readNumber(buffer, u"VAlign")));
    m_text->readObject(buffer);
    const double a = readNumber(buffer, u"Angle");
    // Values strictly between 0 and 4 are taken as quarter turns: 1, 2 and 3 give 90, 180 and 270.
    // Others, such as 0, 4 or 90, are kept as degrees.
    setAngle(a > 0.0 && a < 4.0 ? a * 90.0 : a);
}

void clsBarcodeProperties::assignObject(const clsBarcodeProperties& o)
{
    setBackColor(o.getBackColor());
    setForeColor(o.getForeColor());
    setAngle(o.getAngle());
    setBarReduction(o.getBarReduction());
    setBarRatio(o.getBarRatio());
    setBarWidthOption(o.getBarWidthOption());
    setBarWidth(o.getBarWidth());
    setEan13Ext(o.getEan13Ext());
    setEan13ExtApplyFormat(o.getEan13ExtApplyFormat());
    setEan13ExtFormat(o.getEan13ExtFormat());
    setHAlign(o.getHAlign());
    setVAlign(o.getVAlign());
    // Copies into the existing text object instead of sharing the other one, so later changes on
    // either side stay separate.
    m_text->assignObject(*o.getHRTextProperties());
}
