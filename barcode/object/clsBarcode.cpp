/*
 * Keeps a barcode's data text, properties and box, and leaves checking, encoding and drawing to a
 * symbology object chosen by number. draw resolves the field tags, fits the box to the data and
 * then either hands the barcode to the thermal layer or paints it through paintSymbol and
 * renderSymbol. A refusal is noted in m_lastIssue while drawing and turned into a message
 * afterwards, once for a run of labels of the same record. setSymbology puts check digit, text
 * settings and data back to the defaults of the kind, so loading and copying call it first and
 * restore the rest after it.
 */
#include "barcode/object/clsBarcode.h"

#include "barcode/object/modBarcodeFields.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFList.h"
#include "core/collections/clsTokenValuePairList.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/modShapeSupport.h"
#include "texts/modServices.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyFactory.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/files/modFilePathsCommon.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPoint.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"
#include "texts/infMessageBox.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The values of a refusal's detail, in order.
QVariantList issueArguments(const QString& detail)
{
    // An empty detail still gives one argument, an empty string, because split keeps empty parts.
    QVariantList args;
    for (const QString& part : detail.split(kIssueDetailSeparator))
        args.append(part);
    return args;
}

// Rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN, infinities and values
// at or beyond the int32 limits give 0; the test comes before the cast because casting a double
// that does not fit is undefined.
int32_t whole(double v)
{
    const double r = rt::roundHalfEven(v);
    return std::isfinite(r) && r > INT32_MIN && r < INT32_MAX ? static_cast<int32_t>(r) : 0;
}

} // namespace

// The properties are made in the initializer list because setSymbology writes to them at once.
clsBarcode::clsBarcode() : m_properties(std::make_shared<clsBarcodeProperties>())
{
    setSymbology(modDefaults::getDefaultBarcodeSymbology());
    m_box.setWidth(1500);
    m_box.setHeight(1000);
}

// Symbology.

void clsBarcode::setSymbology(int32_t code)
{
    // The number is stored first, as the questions about check digit and text format below are
    // answered from m_symbology. The object is replaced only when the factory makes one, so
    // m_object can be null and the code using it tests for that.
    m_symbology = code;
    if (code >= 0 && code < modBarcodeAttributes::kSymbologyCount)
        if (SymbologyPtr made = modSymbologyFactory::createSymbology(code))
            m_object = std::move(made);
    clsHRTextProperties* text = m_properties->getHRTextProperties();
    if (isCheckDigitAvailable()) {
        // A kind that has a check digit starts with its own default, and the digit appears in the
        // readable text only if the kind also allows it there.
        includeCheckDigit(isCheckDigitPresentByDefault());
        text->setShowCheckdigit(isCheckDigitPresentByDefault() && isCheckDigitIncludedInHRText());
    } else {
        includeCheckDigit(false);
        text->setShowCheckdigit(false);
    }
    text->setShowStartStopBit(modBarcodeAttributes::getIsShowStartStopBitInHRTextAvailable(code));
    text->setTextAlignment(modBarcodeAttributes::getDefaultTextAlignment(code));
    text->setTextPlacement(modBarcodeAttributes::getDefaultTextPlacement(code));
    text->setTextStyle(modBarcodeAttributes::getDefaultTextStyle(code));
    // The format is switched off where the kind has none; otherwise the setting made earlier is
    // kept.
    if (!isTextFormatAvailable())
        text->setApplyTextFormat(false);
    // The data text is overwritten with the sample of the kind. A caller that wants to keep its
    // data has to set it again afterwards.
    m_composite->setCompositeText(getDefaultData());
}

// This and the questions below are answered from the attribute tables by symbology number, not by
// m_object, so they also work while no symbology object exists.
QString clsBarcode::getBarcodeIdentifier() const { return modBarcodeAttributes::getBarcodeIdentifier(m_symbology); }

// Wider than its name: true for UPC-A, UPC-E, EAN-8, ISBN and ISSN as well as EAN-13.
bool clsBarcode::isEan13Type() const
{
    using namespace modBarcodeAttributes;
    return m_symbology == UpcA || m_symbology == Ean13 || m_symbology == Isbn || m_symbology == Issn ||
           m_symbology == UpcE || m_symbology == Ean8;
}

QString clsBarcode::getDefaultData() const
{
    return modBarcodeAttributes::getDefaultBarcodeData(m_symbology, m_properties.get());
}
int32_t clsBarcode::getMinimumLengthOfCode() const { return modBarcodeAttributes::getMinimumLengthOfCode(m_symbology); }
int32_t clsBarcode::getMaximumLengthOfCode() const
{
    return modBarcodeAttributes::getMaximumLengthOfCode(m_symbology, m_properties.get());
}
bool clsBarcode::isCheckDigitAvailable() const { return modBarcodeAttributes::getIsCheckDigitAvailable(m_symbology); }
bool clsBarcode::isCheckDigitIncludedInHRText() const
{
    return modBarcodeAttributes::getIsCheckDigitIncludedInHRText(m_symbology);
}
bool clsBarcode::isCheckDigitOptional() const { return modBarcodeAttributes::getIsCheckDigitOptional(m_symbology); }
bool clsBarcode::isCheckDigitPresentByDefault() const
{
    return modBarcodeAttributes::getDefaultCheckDigitPresent(m_symbology);
}
bool clsBarcode::isTextFormatAvailable() const { return modBarcodeAttributes::getIsTextFormatAvailable(m_symbology); }
bool clsBarcode::isBarRatioAllowed() const { return modBarcodeAttributes::getIsBarRatioAllowed(m_symbology); }
bool clsBarcode::isBarWidthConstant() const { return modBarcodeAttributes::getIsBarWidthConstant(m_symbology); }
bool clsBarcode::isBarHeightConstant() const { return modBarcodeAttributes::getIsBarHeightConstant(m_symbology); }

// Check digit and data.

bool clsBarcode::isCheckDigitIncluded() const
{
    // m_includeCheckDigit counts only for kinds where the digit is optional. A kind without one
    // gives false and a kind that requires one gives true, whatever the flag holds.
    if (!isCheckDigitAvailable())
        return false;
    return isCheckDigitOptional() ? m_includeCheckDigit : true;
}

QString clsBarcode::getRefinedData(const QString& data) const
{
    return m_object ? m_object->getRefinedData(data, m_properties.get()) : QString();
}

QString clsBarcode::getFormattedData(const QString& data, const QString& separator) const
{
    return m_object ? m_object->getFormattedData(data, separator, m_properties.get()) : QString();
}

QString clsBarcode::getCheckDigit(const QString& data) const
{
    // The data is refined first, so the digit is computed over the form the symbology encodes and
    // not over the text as typed.
    return m_object ? m_object->getCheckDigit(getRefinedData(data)) : QString();
}

void clsBarcode::setBarcodeProperties(const clsBarcodeProperties* properties)
{
    // The values are copied into the object already held, so pointers handed out to it stay good.
    // Null puts the properties back to their defaults.
    if (properties)
        m_properties->assignObject(*properties);
    else
        m_properties->assignObject(clsBarcodeProperties());
}

// Returns the issue number, or diNone if the data is accepted or there is no symbology object to
// ask. With show set, the user is told as well, without naming a printer or a record.
int32_t clsBarcode::validateData(const QString& data, bool show) const
{
    if (!m_object)
        return diNone;
    QString detail;
    const int32_t issue = m_object->checkData(data, m_properties.get(), &detail);
    if (issue && show)
        showIssue(issue, detail, nullptr, {});
    return issue;
}

void clsBarcode::noteDrawIssue(int32_t issue, const QString& detail)
{
    // The refusal is only recorded here. draw decides later whether this label is one on which it
    // has to be told.
    m_lastIssue = issue;
    m_lastIssueDetail = detail;
}

// Each issue has its own reading of detail: a number for invalid characters, an identifier for an
// unknown one, or several values joined by the separator, which issueArguments takes apart. A case
// sets the body and, where needed, another title or style. A number without a case, diNone
// included, returns without a message.
void clsBarcode::showIssue(int32_t issue, const QString& detail, clsDrawTarget* device, QVariantList record) const
{
    using modCatalogue::text;
    namespace texts = modBarcodeTexts::key;
    QString body;
    QString title = getBarcodeIdentifier();
    int32_t style = mb::Exclamation;
    switch (issue) {
    case diInvalidCharacters:
        body = modCaptionsCommon::getMessageInvalidCode128Data(detail.toInt());
        title = modCaptionsCommon::key::titleCode128.toString();
        style = mb::OKOnly;
        break;
    case diUnknownAI:
        body = text(texts::unknownApplicationIdentifier, {detail});
        title = modCaptionsCommon::key::titleUccEan128.toString();
        break;
    case diNoAITable:
        body = text(texts::aiTableUnreadable, {QDir::toNativeSeparators(modFilePathsCommon::getBarcodeTablesDBPath())});
        title = modCaptionsCommon::key::titleUccEan128.toString();
        break;
    case diNotCompressible:
        body = text(texts::upcENotCompressible, {detail});
        break;
    case diInvalidData:
        body = text(modCaptionsCommon::key::invalidCode128Data, {detail});
        break;
    case diPostalLength:
        body = text(m_symbology == modBarcodeAttributes::Postnet ? texts::postnetLength : texts::royalMailLength,
                    issueArguments(detail));
        break;
    case diDpid:
        body = text(texts::australiaPostDpid, {detail});
        break;
    case diCustomerInformation: {
        const QVariantList args = issueArguments(detail);
        // A second value of 0 has a text of its own, which needs just the first of the three
        // values; other details pass all their values on.
        body = args.size() == 3 && args.at(1).toString() == QLatin1String("0")
                   ? text(texts::australiaPostNoCustomerInformation, {args.at(0)})
                   : text(texts::australiaPostCustomerInformation, args);
        break;
    }
    case diAIDataFormat:
        body = text(texts::aiDataFormat, issueArguments(detail));
        title = modCaptionsCommon::key::titleUccEan128.toString();
        break;
    case diRecordLineBreak:
        // Names the record itself.
        body = text(texts::recordDataLineBreak, {detail, getBarcodeIdentifier()});
        break;
    case diTooSmall:
        // Without a device the resolution stays blank in the message.
        body = text(texts::barcodeTooSmallForPrinter,
                    {getBarcodeIdentifier(), device ? QString::number(qRound(device->dpiX())) : QString()});
        break;
    default:
        return;
    }
    // The line-break text already contains the record number, so naming the record again is left
    // out.
    if (issue != diRecordLineBreak)
        body = modBarcodeFields::namingRecord(body, std::move(record));
    modCatalogue::showFinished(body, style, title);
}

// Answers whether to show a message for this label and remembers the label as it does so. That
// makes the call count: ask it last, when all other conditions for a message hold, or a refusal is
// marked as told without having been shown.
bool clsBarcode::tellsRefusalOfThisLabel(const clsDrawContext& context)
{
    if (!context.isLinkedWithDB())
        return true;
    const int32_t record = context.getSequencePos(clsDrawContext::soRecord);
    const int32_t label = context.getPrintContext().getLabelCounter().getNowPrinting();
    // A job's first label is always told: a later job's context may stand
    // where an earlier one stood.
    const bool sameRecord = m_lastRefused.job == &context && m_lastRefused.record == record && label > 1
                            && (label == m_lastRefused.label || label == m_lastRefused.label + 1);
    m_lastRefused = {&context, record, label};
    return !sameRecord;
}

// Geometry.

int32_t clsBarcode::quadrant() const { return modGraphics::getTokenQuadrant(m_properties->getAngle()); }

bool clsBarcode::isPointOnObject(int32_t x, int32_t y) const { return getBoundingBox()->isPointInsideBoundingBox(x, y); }

bool clsBarcode::isRectOnObject(const clsBoundingBox* rectangle) const
{
    // A null rectangle hits nothing.
    const BoundingBoxPtr page = getBoundingBox();
    return rectangle && rectangle->intersectsWith(page.get());
}

clsRegion clsBarcode::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    return device ? getBoundingBox()->getWin32RegionInPixels(device) : clsRegion();
}

void clsBarcode::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                                int32_t dxMax, int32_t dyMax)
{
    modShapeSupport::showGhostBox(*getBoundingBox(), canvas, dc, dxMin, dyMin, dxMax, dyMax);
}

bool clsBarcode::isResizable() const
{
    using namespace modBarcodeAttributes;
    // The width of these three follows from the data alone in getExactWidth, so dragging a handle
    // could not change it.
    return m_symbology != Postnet && m_symbology != AustraliaPost && m_symbology != RoyalMail;
}

// The point of the box that the alignment settings fix on the label. Code that changes the size
// compares this point before and after and moves the box back by the difference.
std::shared_ptr<clsPoint> clsBarcode::anchor() const
{
    return getBoundingBox()->getRefPoint(whole(m_properties->getAngle()), m_properties->getHAlign(),
                                         m_properties->getVAlign());
}


// Counts the symbol's units, with the check digit if it is included, and gives 0 without a
// symbology object. adjustBounds uses the count as the smallest width of a box.
int32_t clsBarcode::getMinimumWidth(const QString& data) const
{
    return m_object ? m_object->getTotalBarsInOriginalData(data, isCheckDigitIncluded(), m_properties.get()) : 0;
}

int32_t clsBarcode::getExactWidth(const QString& data) const
{
    const int32_t n = getMinimumWidth(data);
    using namespace modBarcodeAttributes;
    // n bars of 20 with n - 1 gaps of 25 between them: 32 bars give 640 + 775 = 1415.
    if (m_symbology == Postnet)
        return 20 * n + 25 * (n - 1);
    // Bars and gaps are both 21 here, so 37 bars give 777 + 756 = 1533.
    if (m_symbology == AustraliaPost || m_symbology == RoyalMail)
        return 21 * n + 21 * (n - 1);
    // getBarRatioUnits sets how many units a narrow bar takes; without a ratio it stays 1. With 2
    // units to a narrow bar, 100 units at a bar width of 10 come to 500. The max keeps a zero from
    // reaching the division.
    int32_t wide = 0, narrow = 1;
    if (isBarRatioAllowed())
        modBarcode::getBarRatioUnits(m_properties->getBarRatio(), wide, narrow);
    return whole(n * m_properties->getBarWidth() / std::max(1, narrow));
}

int32_t clsBarcode::getMinimumHeight() const
{
    using namespace modBarcodeAttributes;
    // Displayed text adds its own height and a gap of 10: a Postnet symbol with text 80 high needs
    // 125 + 10 + 80 = 215.
    const int32_t base = m_symbology == Postnet ? 125 : (m_symbology == AustraliaPost || m_symbology == RoyalMail) ? 200 : 10;
    const clsHRTextProperties* text = m_properties->getHRTextProperties();
    return text->isTextDisplayed() ? base + 10 + text->computeTextHeight() : base;
}

void clsBarcode::adjustBounds(const QString& data)
{
    // Has to be taken before the size changes, since it is the position to return to.
    const auto before = anchor();
    // With option 0 the box decides the width and merely grows when the data has more units than
    // fit. In the other cases the width follows from the data, and the box may shrink too.
    if (m_properties->getBarWidthOption() == 0 && !isBarWidthConstant())
        m_box.setWidth(std::max(m_box.getWidth(), getMinimumWidth(data)));
    else
        m_box.setWidth(getExactWidth(data));
    m_box.setHeight(isBarHeightConstant() ? getMinimumHeight() : std::max(m_box.getHeight(), getMinimumHeight()));
    const auto after = anchor();
    // A right-aligned box that grows from 1500 to 1700 pushes its anchor 200 to the right, so X
    // goes back by 200 and the aligned edge stays where the user put it.
    m_box.setX(m_box.getX() + before->getX() - after->getX());
    m_box.setY(m_box.getY() + before->getY() - after->getY());
}

void clsBarcode::setTextFont(const QString& name, int32_t size)
{
    clsHRTextProperties* text = m_properties->getHRTextProperties();
    // The old height must be measured before the new name and size are stored. A text 20 higher
    // makes the box 20 higher, which leaves the bars as tall as they were.
    const int32_t delta = modBarcode::getFontTextHeight(name, size) -
                          modBarcode::getFontTextHeight(text->getFontName(), whole(text->getFontSize()));
    text->setFontName(name);
    text->setFontSize(static_cast<float>(size));
    const auto before = anchor();
    m_box.setHeight(m_box.getHeight() + delta);
    const auto after = anchor();
    m_box.setX(m_box.getX() + before->getX() - after->getX());
    m_box.setY(m_box.getY() + before->getY() - after->getY());
}

// Drawing.

bool clsBarcode::renderSymbol(clsDrawTarget* device, const QString& data)
{
    // Cleared for each drawing, so that draw does not report a refusal left over from an earlier
    // one. The symbology receives this barcode and can record a new issue through noteDrawIssue.
    m_lastIssue = diNone;
    return m_object && m_object->renderBarcode(device, getLeft(), getTop(), data, *this);
}

bool clsBarcode::paintSymbol(clsDrawTarget* device, const QString& data)
{
    const int32_t back = m_properties->getBackColor();
    // The reserved colour means no background, and then the symbol is drawn straight away.
    if (!device || static_cast<gdi::ColorRef>(back) == modColor::reservedColor)
        return renderSymbol(device, data);
    const BoundingBoxPtr page = getBoundingBox();
    const int32_t x1 = page->getXMin(), y1 = page->getYMin(), x2 = page->getXMax(), y2 = page->getYMax();
    // The drawing properties the rectangle leaves on the device, set alike
    // when the background is written with the bars.
    device->setFillStyle(0);
    device->setDrawStyle(0);
    device->setDrawWidth(modMeasurements::convertWidthToPixelsMinOne(device, 0));
    device->setForeColor(static_cast<gdi::ColorRef>(back));
    device->setFillColor(static_cast<gdi::ColorRef>(back));
    modBarcode::BoxBackground background;
    background.pending = true;
    background.colour = static_cast<gdi::ColorRef>(back);
    // The corners are sorted below because the pixel axes may run against the page axes.
    const int32_t left = modMeasurements::getPixelX(device, x1), top = modMeasurements::getPixelY(device, y1);
    const int32_t right = modMeasurements::getPixelX(device, x2), bottom = modMeasurements::getPixelY(device, y2);
    // QRect built from two points includes the second one, hence the - 1: edges at 10 and 50 cover
    // pixels 10 to 49, which is 40 wide.
    background.pixels = QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                              QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
    // The lambda refers to locals of this call, so it must not be kept beyond it.
    background.paint = [&] { modGraphics::kvqRectangle(device, x1, y1, x2, y2, 0, 0, back, 0, back); };
    // Set for the duration of renderSymbol and cleared right after, because it points to a local
    // object.
    m_background = &background;
    const bool ok = renderSymbol(device, data);
    m_background = nullptr;
    background.paintNow();
    return ok;
}

QString clsBarcode::getDataForDrawing(clsDrawContext& context) const
{
    if (context.getDrawMode() == clsDrawContext::dmDesign || !modBarcodeFields::holdsFieldTag(getStaticData()))
        return getStaticData();
    // With live data the composite field puts each field's value (the
    // record's column, the serial number, the date...) in place of its tag.
    return m_composite->getDataValue(context);
}

QString clsBarcode::designSample(clsDrawContext& context, const QString& data) const
{
    // The design view shows a field's tags; where the kind cannot carry
    // their letters (digits-only kinds), it shows a symbol the kind can
    // carry instead: the tags as the kind reads them (zeros for UPC-A),
    // else the kind's own sample, so the barcode stands where it prints.
    if (context.getDrawMode() != clsDrawContext::dmDesign || !m_object || !modBarcodeFields::holdsFieldTag(getStaticData()))
        return data;
    // Usable data is non-empty, survives refinement and passes the symbology's check. The reason
    // for a failure is not wanted here, so no detail is asked for.
    const auto carries = [this](const QString& d) {
        return !d.isEmpty() && !getRefinedData(d).isEmpty() && m_object->checkData(d, m_properties.get(), nullptr) == diNone;
    };
    if (carries(data))
        return data;
    if (const QString refined = getRefinedData(data); carries(refined))
        return refined;
    if (const QString sample = getDefaultData(); carries(sample))
        return sample;
    // Nothing fits, so the original data goes on and draw deals with it as with other data the
    // kind cannot carry.
    return data;
}

bool clsBarcode::recordValueBreaksLine(clsDrawContext& context) const
{
    if (context.getDrawMode() == clsDrawContext::dmDesign || !modBarcodeFields::holdsFieldTag(getStaticData()))
        return false;
    // If the values cannot be generated there is nothing to inspect, and the answer is no.
    clsVFList::NamedValues values;
    if (!m_composite->getVFList()->generateFieldValues(context, values))
        return false;
    // Just the fields named in this barcode count. A line break in another column of the record
    // does no harm to it.
    for (const QString& name : m_composite->getFieldNames()) {
        // The first field of the name, without regard to case.
        const auto field = std::find_if(values.begin(), values.end(), [&name](const clsVFList::NamedValue& v) {
            return v.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (field != values.end() && (field->value.contains(QLatin1Char('\r')) || field->value.contains(QLatin1Char('\n'))))
            return true;
    }
    return false;
}

void clsBarcode::setCompositeField(const clsCompositeField* field)
{
    // Null empties the data. The composite is copied into the one already held, and handing in
    // that same one changes nothing.
    if (!field) {
        m_composite->assignObject(clsCompositeField());
        return;
    }
    if (field != m_composite.get())
        m_composite->assignObject(*field);
}

void clsBarcode::drawThumbnailPicture(clsDrawContext& context)
{
    const QString text = getStaticData();
    // An empty text is replaced by what refinement makes of it, so kinds that fill in data still
    // show something.
    modBarcodeFields::drawDataThumbnail(context, text.isEmpty() ? getRefinedData(text) : text);
}

void clsBarcode::draw(clsDrawContext& context)
{
    // The box is sized for the data and the symbol drawn from one encoding.
    struct HeldEncodings {
        // Releases the held encodings in its destructor, as draw returns from many places. The
        // pointer is borrowed, so m_object must not be replaced while drawing.
        const infSymbology* symbology;
        explicit HeldEncodings(const infSymbology* s) : symbology(s)
        {
            if (symbology)
                symbology->holdEncodings(true);
        }
        ~HeldEncodings()
        {
            if (symbology)
                symbology->holdEncodings(false);
        }
        // A copy would release the encodings a second time, and too early.
        HeldEncodings(const HeldEncodings&) = delete;
        HeldEncodings& operator=(const HeldEncodings&) = delete;
    } held(m_object.get());
    const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
    // Comes before the data is put together, so a value with a line break reaches neither the
    // symbology nor a thermal printer.
    if (recordValueBreaksLine(context)) {
        // Refused like typed data the symbology cannot carry; told on paper.
        noteDrawIssue(diRecordLineBreak, QString::number(context.getSequencePos(clsDrawContext::soRecord)));
        // On screen the refusal is noted but not shown. tellsRefusalOfThisLabel stands last
        // because it changes what it remembers.
        if ((context.isThermalPrinter() || (device && device->isPrinter())) && tellsRefusalOfThisLabel(context))
            showIssue(m_lastIssue, m_lastIssueDetail, device.get(), {});
        return;
    }
    const QString data = designSample(context, getDataForDrawing(context));
    // Data that is empty, or that refinement leaves empty, draws nothing and gives no message.
    if (data.isEmpty() || getRefinedData(data).isEmpty())
        return;
    // Done ahead of both output ways, so the thermal layer finds the same fitted box as the drawn
    // symbol. Drawing therefore changes m_box.
    adjustBounds(data);
    // Label printers draw the bars themselves from their own barcode
    // command, written by the thermal layer.
    if (context.isThermalPrinter()) {
        // Data its kind cannot carry is refused as on any printer, rather
        // than sent for the printer to carry what it can of it: the label
        // goes on without the barcode.
        QString detail;
        // The check runs here because this branch never reaches renderSymbol, where a refusal
        // would otherwise be noted.
        if (const int32_t issue = m_object ? m_object->checkData(data, m_properties.get(), &detail) : diNone) {
            noteDrawIssue(issue, detail);
            if (tellsRefusalOfThisLabel(context))
                showIssue(issue, detail, nullptr, modBarcodeFields::refusedRecord(context, getStaticData()));
            return;
        }
        // Without a registered thermal service the barcode is left out.
        if (auto* thermal = modServices::Service<infThermalOutput>::get("Barcode.draw"))
            thermal->printBarcode(context, *this);
        return;
    }
    if (!device)
        return;
    // Print panel 2 draws in colour 0. The change is made in the saved properties themselves, so
    // the user's colour is kept here and put back right after painting.
    const int32_t fore = m_properties->getForeColor();
    if (context.getDrawAttributes().getPrintPanel() == 2)
        m_properties->setForeColor(0);
    const bool ok = paintSymbol(device.get(), data);
    m_properties->setForeColor(fore);
    // A refusal is told when it matters: on paper. The design view shows
    // the data as a token instead of bars.
    // A record's data refused names the record, among the many printed.
    if (!ok && m_lastIssue != diNone && device->isPrinter() && tellsRefusalOfThisLabel(context))
        showIssue(m_lastIssue, m_lastIssueDetail, device.get(), modBarcodeFields::refusedRecord(context, getStaticData()));
    if (context.getDrawMode() != clsDrawContext::dmDesign || modBarcodeFields::holdsFieldTag(getStaticData())
        || !context.getDesignContext().getWriteBarcodeData())
        return;
    // The token shows the data as text over a symbol that was drawn, in the user's own colour.
    if (ok)
        modGraphics::kvqDrawTokenBox(device.get(), getBoundingBox().get(), m_properties->getAngle(), data, fore, false);
}

// Properties by number.

bool clsBarcode::setProperty(int32_t id, const QVariant& value)
{
    switch (id) {
    case pidPenColor:
        if (value.toInt() == m_properties->getForeColor())
            return false;
        m_properties->setForeColor(value.toInt());
        return true;
    case pidFillColor:
        if (value.toInt() == m_properties->getBackColor())
            return false;
        m_properties->setBackColor(value.toInt());
        return true;
    case pidAngle:
        if (value.toDouble() == m_properties->getAngle())
            return false;
        m_properties->setAngle(value.toDouble());
        return true;
    case pidFontSize:
        // setTextFont takes name and size together, so the half that is not being changed is
        // passed in from the current settings.
        setTextFont(m_properties->getHRTextProperties()->getFontName(), whole(value.toDouble()));
        return true;
    case pidFontName:
        setTextFont(value.toString(), whole(m_properties->getHRTextProperties()->getFontSize()));
        return true;
    case pidRefresh:
        // Fits the box to the text as it stands, with field tags left unresolved.
        adjustBounds(getStaticData());
        return true;
    default:
        return false;
    }
}

QVariant clsBarcode::getProperty(int32_t id) const
{
    switch (id) {
    case pidPenColor: return m_properties->getForeColor();
    case pidFillColor: return m_properties->getBackColor();
    case pidAngle: return m_properties->getAngle();
    case pidFontSize: return m_properties->getHRTextProperties()->getFontSize();
    case pidFontName: return m_properties->getHRTextProperties()->getFontName();
    case pidTextStyle: return 0;
    // An unknown number gives a valid variant holding false, not an empty one.
    default: return false;
    }
}

bool clsBarcode::isPropertyEditable(int32_t id) const
{
    switch (id) {
    case pidPenColor:
    case pidFillColor:
    case pidAngle: return true;
    // The font can be edited only while there is readable text to show it.
    case pidFontSize:
    case pidFontName: return m_properties->getHRTextProperties()->isTextDisplayed();
    case pidVariableField: return m_composite->isPropertyEditable(id);
    default: return false;
    }
}

// Persistence.

QString clsBarcode::writeObject() const
{
    using namespace modBufferIO;
    // The check digit is saved as it takes effect, so a kind that requires one writes true
    // whatever the flag says. The symbology's own settings come last and are empty without an
    // object.
    QString content = m_box.writeObject() + kCrLf + writeValue(u"Symbology", m_symbology) + kCrLf +
                      m_properties->writeObject() + kCrLf + writeBoolean(u"IncludeCheckDigit", isCheckDigitIncluded()) +
                      kCrLf + m_composite->writeObject() + kCrLf + (m_object ? m_object->writeObject() : QString()) + kCrLf;
    return writeElement(getSaveTag(), content);
}

QString clsBarcode::convertOldUccData(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("(00)");
    // Only the first hyphen separates the identifier: 01-12345-6 becomes (01)12345-6. Text without
    // a hyphen goes into the brackets whole.
    QStringList parts = text.split(QLatin1Char('-'));
    const QString ai = parts.takeFirst();
    return QLatin1Char('(') + ai + QLatin1Char(')') + parts.join(QLatin1Char('-'));
}

bool clsBarcode::readObject(const QString& source)
{
    using namespace modBufferIO;
    QString buffer = source;
    // Text without this class's element is in the older tagged form. Its tags are renamed to the
    // present ones, so that both forms share the reading below.
    if (isElementPresent(buffer, getSaveTag())) {
        if (const QVariant box = readElement(buffer, u"BoundingBox"); box.isValid())
            m_box.readObject(box.toString());
    } else {
        buffer = convertPoundTags(buffer, u"COORDI", u"BoundingBox");
        buffer = convertPoundTags(buffer, u"BTYPE", u"Symbology");
        buffer = convertPoundTags(buffer, u"BCD", u"IncludeCheckDigit");
        const QStringList parts = readText(buffer, u"BoundingBox").split(QLatin1Char('|'));
        // The old box is four numbers separated by bars, stored in another order than setBounds
        // takes them. With a different count the box is left as it was.
        if (parts.size() == 4)
            m_box.setBounds(whole(rt::val(parts[2].trimmed())), whole(rt::val(parts[3].trimmed())),
                            whole(rt::val(parts[1].trimmed())), whole(rt::val(parts[0].trimmed())));
    }
    // The symbology has to be read first: setting it resets the check digit, the text settings and
    // the data, which the following steps then fill from the file.
    if (isElementPresent(buffer, u"Symbology"))
        setSymbology(whole(readValue(buffer, u"Symbology")));
    else
        setSymbology(whole(readValue(buffer, u"CodeType")));
    // Without an element of their own, the properties are looked for in the whole text.
    if (const QVariant props = getElementWithTags(buffer, u"BarcodeProperties"); props.isValid())
        m_properties->readObject(props.toString());
    else
        m_properties->readObject(buffer);
    includeCheckDigit(readBoolean(buffer, u"IncludeCheckDigit", false));
    if (const QVariant data = readElement(buffer, u"CompositeField"); data.isValid())
        m_composite->readObject(data.toString());
    else
        modBarcodeFields::readOldData(buffer, *m_composite);
    if (m_object && !m_object->getSaveTag().isEmpty()) {
        // Settings that are missing are read as an empty string, so readObject of the symbology is
        // called either way.
        const QVariant own = readElement(buffer, m_object->getSaveTag());
        m_object->readObject(own.isValid() ? own.toString() : QString());
    }
    // Older GS1-128 data has a hyphen after the identifier, so 00-123 becomes (00)123. Data with
    // field tags is left alone, as its real text is not known before printing.
    if (m_symbology == modBarcodeAttributes::Ucc128 && !modBarcodeFields::holdsFieldTag(getStaticData()) &&
        !getStaticData().startsWith(QLatin1Char('(')))
        m_composite->setCompositeText(convertOldUccData(getStaticData()));
    return true;
}

bool clsBarcode::assignObject(const infPersistent& other)
{
    // An object of another class is refused before anything here has changed.
    const auto* o = dynamic_cast<const clsBarcode*>(&other);
    if (!o)
        return false;
    if (m_object && o->m_object)
        m_object->assignObject(*o->m_object);
    // Has to precede the copies below, since it would overwrite properties, data and check digit
    // with defaults.
    setSymbology(o->getSymbology());
    m_properties->assignObject(*o->m_properties);
    setCompositeField(o->m_composite.get());
    // setSymbology has made a new symbology object by now, so the settings are copied into that
    // one.
    if (m_object && o->m_object)
        m_object->assignObject(*o->m_object);
    m_box = o->m_box;
    includeCheckDigit(o->isCheckDigitIncluded());
    return true;
}
