/*
 * Keeps a document group name and a template, stores both in one element and passes drawing and
 * preview requests on to the template. Document width and height have no fields here; they are
 * those of the template's outline object. A buffer with a filled template element is read
 * directly, and any other goes to the release-5 reader. That reader renames old tags, builds the
 * clip shapes and then sets label size, page size and grid, in an order where later steps use
 * earlier results.
 */
#include "document/clsPageSettings.h"

#include "document/infDocumentServices.h"
#include "texts/modServices.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/helpers/modMeasurements.h"
#include "document/modDocumentHooks.h"
#include "document/modPageSettingsTables.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The empty result leaves the choice to the caller: skip the field, or take a fallback through
// value_or.
std::optional<int32_t> whole(double v) { return rt::toInt32(v); }

// Dots at the resolution as whole mils; nullopt when the resolution is 0
// or the result leaves 32 bits (the field then keeps its value).
std::optional<int32_t> dotsToMils(double dots, double dpi)
{
    if (dpi == 0)
        return std::nullopt;
    // For example, 300 dots at 200 dpi give 1500 mils.
    return whole(dots / dpi * 1000.0);
}

// A code that is not in the table gets the kOtherOldGroup name.
QString oldGroupName(int32_t code)
{
    for (const auto& g : modPageSettingsTables::kOldGroups)
        if (g.code == code)
            return QStringView(g.name).toString();
    return QStringView(modPageSettingsTables::kOtherOldGroup).toString();
}

// One clip shape of the release-5 layout as a new outline or cut-out
// wrapper; lengths that cannot be converted keep what the shape type gave.
ObjectPtr readShapeObjectVerR5(const QString& clipShape, double dpi)
{
    const QString t = modBufferIO::convertPoundTags(clipShape, u"COORDI", u"Bounds");
    const auto b = modBufferIO::ReadR5BoundsBetween(t, u"Bounds");
    auto s = std::make_shared<clsObject>();
    // The type comes first because setting it can replace the design object that the sizes and
    // corners below are applied to. Anything but 2 is taken as 0.
    s->setLabelShapeType(whole(modBufferIO::readValue(t, u"ShapeType")).value_or(0) == 2 ? 2 : 0);
    if (const auto v = dotsToMils(b.x, dpi))
        s->setLabelXPos(*v);
    if (const auto v = dotsToMils(b.y, dpi))
        s->setLabelYpos(*v);
    if (const auto v = dotsToMils(b.width, dpi))
        s->setLabelWidth(*v);
    if (const auto v = dotsToMils(b.height, dpi))
        s->setLabelHeight(*v);
    const double roundness = modBufferIO::readValue(t, u"Roundness");
    // Roundness is a percentage of the shorter side, so width and height must be set by now. A
    // shape of 2000 by 1000 with roundness 10 gets corners of 100.
    if (const auto r = whole(std::min(s->getLabelWidth(), s->getLabelHeight()) * roundness / 100.0)) {
        s->setLabelRDW(*r);
        s->setLabelRDH(*r);
    }
    s->setCombineMode(clsRegion::combineModeOf(whole(modBufferIO::readValue(t, u"CombineMode")).value_or(0)));
    return s;
}

} // namespace

// The methods below use m_template without a null test, so it has to exist from construction on.
// Assignments copy into it and do not replace the pointer.
clsPageSettings::clsPageSettings()
    : m_template(std::make_shared<clsTemplateInfo>()), m_group(QStringLiteral("ID Cards"))
{
}

QString clsPageSettings::writeObject() const
{
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeText(u"DocumentGroup", m_group) + m_template->writeObject()
                                          + QStringLiteral("\r\n"));
}

bool clsPageSettings::readObject(const QString& buffer)
{
    const auto inner = modBufferIO::elementView(buffer, m_template->getSaveTag());
    if (!inner || inner->isEmpty()) {
        // This path returns true whatever the old reader finds.
        readObjectVerR5(buffer);
        return true;
    }
    m_template->readObject(inner->toString());
    m_group = modBufferIO::readText(buffer, u"DocumentGroup");
    // Clears an error recorded during reading, which the next caller to ask for errNumber would
    // otherwise still see.
    rt::clearError();
    return true;
}

bool clsPageSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsPageSettings*>(&other);
    if (!o)
        return false;
    m_template->assignObject(*o->m_template);
    m_group = o->m_group;
    return true;
}

void clsPageSettings::setTemplateInfo(std::shared_ptr<clsTemplateInfo>& templateInfo)
{
    // The parameter is a reference, so a caller passing a null pointer gets a new default template
    // back, and this object takes over the same defaults.
    if (!templateInfo)
        templateInfo = std::make_shared<clsTemplateInfo>();
    m_template->assignObject(*templateInfo);
}

double clsPageSettings::getDocumentWidth() const
{
    const ObjectPtr o = m_template->getOutlineObject();
    return o ? o->getLabelWidth() : 0.0;
}

double clsPageSettings::getDocumentHeight() const
{
    const ObjectPtr o = m_template->getOutlineObject();
    return o ? o->getLabelHeight() : 0.0;
}

void clsPageSettings::setDocumentDimensions(double width, double height)
{
    const ObjectPtr o = m_template->getOutlineObject();
    if (!o)
        return;
    // The two sizes are checked separately: one that does not convert keeps its old value while
    // the other is still applied.
    if (whole(width))
        o->setLabelWidth(width);
    if (whole(height))
        o->setLabelHeight(height);
}

bool clsPageSettings::drawDocumentOutline(clsDrawTarget* device, int32_t fillStyle, int32_t color) const
{
    return m_template->drawDocumentOutline(device, fillStyle, color);
}

bool clsPageSettings::drawCutoutsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const
{
    return m_template->drawCutoutsOutline(context, outlinePattern, lineColor);
}

bool clsPageSettings::drawLabelOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const
{
    return m_template->drawLabelOutline(context, outlinePattern, lineColor);
}

PicturePtr clsPageSettings::generatePagePreview(bool showCardNumber, int32_t highlightFirst, int32_t highlightLast,
                                                bool verticalMajor, bool backSide, int32_t maxWidth,
                                                int32_t maxHeight) const
{
    return m_template->generatePagePreview(showCardNumber, highlightFirst, highlightLast, verticalMajor, backSide,
                                           maxWidth, maxHeight);
}

std::shared_ptr<clsBoundingBox> clsPageSettings::getBoundingBox() const
{
    // The box starts at 0,0, and a size that does not convert counts as 0.
    return std::make_shared<clsBoundingBox>(0, 0, whole(getDocumentWidth()).value_or(0),
                                            whole(getDocumentHeight()).value_or(0));
}

int32_t clsPageSettings::getLabelsPerPage() const
{
    // Multiplied in 64 bits because the product can exceed 32: 100000 rows by 100000 columns give
    // 0 instead of an overflowed number.
    const int64_t n = int64_t(m_template->getRows()) * m_template->getColumns();
    return n > std::numeric_limits<int32_t>::max() ? 0 : static_cast<int32_t>(n);
}

// Reloads the template from the catalogue entry of its current product name. If the catalogue, the
// product or its data is missing, the template stays as it is.
void clsPageSettings::resetDefaults()
{
    const auto* catalogue = modServices::Service<infTemplateCatalogue>::get("clsPageSettings.resetDefaults");
    if (!catalogue)
        return;
    const QString product = m_template->getProductName();
    if (!catalogue->isProductPresent(product))
        return;
    if (const auto t = catalogue->getLabelData(product))
        m_template->assignObject(*t);
}

void clsPageSettings::readObjectVerR5(const QString& buffer)
{
    using namespace modBufferIO;
    QString t = buffer;
    for (const auto& k : modPageSettingsTables::kR5Keys)
        t = convertPoundTags(t, k.oldKey, k.newKey);
    // A resolution that does not convert becomes 0, for which dotsToMils gives no value, so the
    // lengths measured in dots are left alone.
    const double dpi = whole(readValue(t, u"DocumentDPI")).value_or(0);
    // Must come before the label size, because it can replace the outline object. The width and
    // height read below then override the size the first shape gave it.
    readClipRegionVerR5(t, dpi);
    m_template->setProductName(readText(t, u"ProductName"));
    if (const ObjectPtr o = m_template->getOutlineObject()) {
        if (const auto w = dotsToMils(readValue(t, u"LabelWidth"), dpi))
            o->setLabelWidth(*w);
        if (const auto h = dotsToMils(readValue(t, u"LabelHeight"), dpi))
            o->setLabelHeight(*h);
    }
    if (const auto v = whole(readValue(t, u"PageOrientation")))
        m_template->setPageOrientation(*v);
    m_group = oldGroupName(whole(readValue(t, u"DocumentGroup")).value_or(0));
    // For this group the page is as large as the document itself. The size comes from the outline
    // object, so the label size has to be set before this point.
    if (m_group == QStringView(modPageSettingsTables::kOldGroups[1].name)) {
        m_template->setPageWidth(getDocumentWidth());
        m_template->setPageHeight(getDocumentHeight());
    } else {
        double w = 0;
        double h = 0;
        const auto paper = whole(readValue(t, u"PaperNumber"));
        // With no usable paper number both sizes are set back to 0, so nothing a failed lookup may
        // have written is used.
        if (!paper || !modDocumentHooks::getPaperSize(*paper, w, h)) {
            w = 0;
            h = 0;
        }
        // Orientation 2 swaps the sides: paper of 8500 by 11000 gives a page 11000 wide and 8500
        // high. The orientation must therefore be read before this.
        const bool landscape = m_template->getPageOrientation() == 2;
        m_template->setPageWidth(landscape ? h : w);
        m_template->setPageHeight(landscape ? w : h);
    }
    if (const auto v = whole(readValue(t, u"Rows")))
        m_template->setRows(*v);
    if (const auto v = whole(readValue(t, u"Columns")))
        m_template->setColumns(*v);
    // Margins and separations do not depend on the resolution; they are only scaled by 1000, so
    // 0.25 becomes 250.
    m_template->setLeftMargin(readValue(t, u"LeftMargin") * 1000.0);
    m_template->setTopMargin(readValue(t, u"TopMargin") * 1000.0);
    m_template->setRowSeparation(readValue(t, u"RowSeparation") * 1000.0);
    m_template->setColumnSeparation(readValue(t, u"ColumnSeparation") * 1000.0);
    rt::clearError();
}

void clsPageSettings::readClipRegionVerR5(const QString& buffer, double dpi)
{
    try {
        const auto n = whole(modBufferIO::readValue(buffer, u"NumberOfShapes"));
        // Without a positive count the method leaves before clearing, so the template keeps its
        // present clip objects.
        if (!n || *n < 1)
            return;
        const auto clip = m_template->getClipObjects();
        clip->clearAllObjects();
        // The sections found must match the stated number. With 3 stated and 2 found no shape is
        // added, and validateClipObjects gets the cleared list. The items are counted from 1.
        const auto shapes = modBufferIO::ReadSectionsBetween(buffer, u"ClipShape");
        // Each shape goes behind the ones before it, so the first stays the
        // outline.
        if (shapes.count() == *n)
            for (int32_t i = 1; i <= shapes.count(); ++i) {
                ObjectPtr shape = readShapeObjectVerR5(shapes.item(i), dpi);
                clip->addObjectToBottom(shape);
            }
        m_template->validateClipObjects();
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("readClipRegionVerR5"), rt::errNumber());
        // An exception can leave the list cleared or partly filled, so it is validated on this
        // path too.
        m_template->validateClipObjects();
    }
}

void clsPageSettings::readOldDOCSettings(const QString& buffer)
{
    using namespace modBufferIO;
    QString t = convertPoundTags(buffer, u"DOCSIZE", u"DocumentSize");
    t = convertPoundTags(t, u"DOCType", u"DocumentType");
    // The text holds height, width, unit and dpi in that order, separated by bars; missing parts
    // count as 0. "600|900|0|300" has no unit, so the dpi applies: height 600 / 300 * 1000 = 2000
    // and width 3000.
    const QStringList parts = readText(t, u"DocumentSize").split(u'|');
    auto part = [&](qsizetype i) { return i < parts.size() ? rt::val(parts[i].trimmed()) : 0.0; };
    double height = part(0);
    double width = part(1);
    const int32_t unit = whole(part(2)).value_or(0);
    const int32_t dpi = whole(part(3)).value_or(0);
    m_group = oldGroupName(whole(readValue(t, u"DocumentType")).value_or(0));
    // A unit other than 0 takes precedence over the dpi. When both are 0 the numbers are used
    // unchanged.
    if (unit != 0) {
        height = modMeasurements::convertToMils(unit, height);
        width = modMeasurements::convertToMils(unit, width);
    } else if (dpi != 0) {
        height = height / dpi * 1000.0;
        width = width / dpi * 1000.0;
    }
    // Width goes first here, the reverse of the order in the stored text.
    setDocumentDimensions(width, height);
    rt::clearError();
}
