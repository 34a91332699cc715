#include "document/clsObjectGroup.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMeasurements.h"
#include "document/clsCollObj.h"
#include "document/modObjectRegions.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"

#include <cmath>
#include <exception>
#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Rounds half to even into 32 bits; no answer when it does not fit.
std::optional<int32_t> toLong(double v) { return rt::toInt32(v); }

} // namespace

clsObjectGroup::clsObjectGroup() : m_members(std::make_shared<clsArrayList>())
{
    m_members->setItemCheck([](const infKvqObject& item) { return dynamic_cast<const clsObject*>(&item) != nullptr; });
}

ObjectPtr clsObjectGroup::getObjectItem(int32_t index) const { return m_members->getItemAs<clsObject>(index); }

void clsObjectGroup::addObject(const clsObject* object)
{
    try {
        if (!object)
            return;
        auto copy = std::make_shared<clsObject>();
        copy->assignObject(*object);
        m_members->add(copy);
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.addObject"), &e);
    }
}

void clsObjectGroup::removeObject(int32_t index)
{
    if (index < 1 || index > getNumberOfObjects())
        return;
    m_members->remove(index);
    recalculateBounds();
}

void clsObjectGroup::clear()
{
    m_members->clear();
    recalculateBounds();
}

void clsObjectGroup::addObjects(const clsCollObj* collection)
{
    try {
        if (!collection)
            return;
        m_members->clear();
        for (int32_t i = 1; i <= collection->getNumberOfObjects(); ++i) {
            auto copy = std::make_shared<clsObject>();
            if (const ObjectPtr item = collection->getObjectItem(i))
                copy->assignObject(*item);
            m_members->add(copy);
        }
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.addObjects"), &e);
    }
}

bool clsObjectGroup::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsObjectGroup*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    const bool copied = m_members->assignObject(*source->m_members);
    m_box.assignObject(&source->m_box);
    return copied;
}

BoundingBoxPtr clsObjectGroup::getBoundingBox() const
{
    auto box = std::make_shared<clsBoundingBox>();
    box->assignObject(&m_box);
    return box;
}

void clsObjectGroup::recalculateBounds()
{
    m_box = clsBoundingBox();
    bool first = true;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            const ObjectPtr member = getObjectItem(i);
            const BoundingBoxPtr box = member ? member->getBoundingBox() : nullptr;
            if (!box)
                continue;
            if (first)
                m_box.assignObject(box.get());
            else
                m_box.unionWith(box.get());
            first = false;
        } catch (const std::exception&) {
        }
    }
}

std::optional<std::array<int32_t, 4>> clsObjectGroup::computeMemberOffsets(int32_t index, int32_t dx1, int32_t dy1,
                                                                           int32_t dx2, int32_t dy2) const
{
    try {
        const ObjectPtr member = getObjectItem(index);
        if (!member)
            return std::nullopt;
        const BoundingBoxPtr m = member->getBoundingBox();
        if (!m || m_box.getWidth() == 0 || m_box.getHeight() == 0)
            return std::nullopt;
        clsBoundingBox g2;
        g2.assignObject(&m_box);
        g2.modifyBox(dx1, dy1, dx2, dy2);
        const double dW = double(g2.getWidth()) - m_box.getWidth();
        const double dH = double(g2.getHeight()) - m_box.getHeight();
        const double fx = (double(m->getXMin()) - m_box.getX()) / m_box.getWidth();
        const double fy = (double(m->getYMin()) - m_box.getY()) / m_box.getHeight();
        const double fw = double(m->getWidth()) / m_box.getWidth();
        const double fh = double(m->getHeight()) / m_box.getHeight();
        const auto mx1 = toLong(dW * fx + dx1);
        const auto my1 = toLong(dH * fy + dy1);
        if (!mx1 || !my1)
            return std::nullopt;
        const auto mx2 = toLong(dW * fw + *mx1);
        const auto my2 = toLong(dH * fh + *my1);
        if (!mx2 || !my2)
            return std::nullopt;
        std::array<int32_t, 4> out{*mx1, *my1, *mx2, *my2};
        // A line follows its end points rather than its box.
        if (member->getObjectType() == otLine) {
            if (member->getX1() > member->getX2())
                std::swap(out[0], out[2]);
            else if (member->getX1() == member->getX2())
                out[2] = out[0];
            if (member->getY1() > member->getY2())
                std::swap(out[1], out[3]);
            else if (member->getY1() == member->getY2())
                out[3] = out[1];
        }
        return out;
    } catch (const std::exception&) {
        rt::clearError();
        return std::nullopt;
    }
}

void clsObjectGroup::modifyMembers(int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2, bool lastFirst)
{
    const int32_t n = getNumberOfObjects();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = lastFirst ? n - k : k + 1;
        const std::array<int32_t, 4> offsets =
            computeMemberOffsets(i, dx1, dy1, dx2, dy2).value_or(std::array<int32_t, 4>{0, 0, 0, 0});
        if (const ObjectPtr member = getObjectItem(i))
            member->modify(offsets[0], offsets[1], offsets[2], offsets[3]);
    }
}

void clsObjectGroup::resize(int32_t width, int32_t height)
{
    try {
        modifyMembers(0, 0, width - m_box.getWidth(), height - m_box.getHeight(), true);
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.resize"), &e);
    }
}

void clsObjectGroup::reshape(int32_t x, int32_t y, int32_t width, int32_t height)
{
    try {
        const clsBoundingBox target(x, y, width, height);
        modifyMembers(target.getXMin() - m_box.getXMin(), target.getYMin() - m_box.getYMin(),
                      target.getXMax() - m_box.getXMax(), target.getYMax() - m_box.getYMax(), false);
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.reshape"), &e);
    }
}

void clsObjectGroup::modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    try {
        modifyMembers(dxMin, dyMin, dxMax, dyMax, true);
    } catch (const std::exception&) {
    }
    recalculateBounds();
}

void clsObjectGroup::rescale(double xScale, double yScale)
{
    if (xScale == 1.0 && yScale == 1.0)
        return;
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
            if (const ObjectPtr member = getObjectItem(i))
                member->rescale(xScale, yScale);
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.rescale"), &e);
    }
}

void clsObjectGroup::move(int32_t dx, int32_t dy)
{
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
            if (const ObjectPtr member = getObjectItem(i))
                member->move(dx, dy);
        recalculateBounds();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.move"), &e);
    }
}

void clsObjectGroup::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                                    int32_t dxMax, int32_t dyMax)
{
    try {
        for (int32_t i = getNumberOfObjects(); i >= 1; --i) {
            const std::array<int32_t, 4> o =
                computeMemberOffsets(i, dxMin, dyMin, dxMax, dyMax).value_or(std::array<int32_t, 4>{0, 0, 0, 0});
            if (const ObjectPtr member = getObjectItem(i))
                member->showGhostImage(canvas, dc, o[0], o[1], o[2], o[3]);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("ObjectGroup.showGhostImage"), &e);
    }
}

void clsObjectGroup::draw(clsDrawContext& context)
{
    for (int32_t i = getNumberOfObjects(); i >= 1; --i) {
        try {
            if (const ObjectPtr member = getObjectItem(i))
                member->draw(context);
        } catch (const std::exception&) {
        }
    }
}

void clsObjectGroup::drawThumbnailPicture(clsDrawContext& context)
{
    try {
        const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
        if (!device)
            return;
        device->hdc()->textOut(modMeasurements::getPixelX(device.get(), device->currentX()),
                               modMeasurements::getPixelY(device.get(), device->currentY()),
                               modL10::getLocalizedString(modPropertyDialogs::key::objectGroupThumbnail.toString()));
    } catch (const std::exception&) {
    }
}

void clsObjectGroup::correctColors(int32_t oldMask, int32_t newMask)
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            if (const ObjectPtr member = getObjectItem(i))
                member->correctColors(oldMask, newMask);
        } catch (const std::exception&) {
        }
    }
}

template <class Test>
bool clsObjectGroup::anyMember(Test test) const
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            const ObjectPtr member = getObjectItem(i);
            if (member && test(*member))
                return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

bool clsObjectGroup::isAspectLocked() const
{
    return anyMember([](const clsObject& m) { return m.isAspectLocked(); });
}
bool clsObjectGroup::isCenterLocked() const
{
    return anyMember([](const clsObject& m) { return m.isCenterLocked(); });
}
bool clsObjectGroup::containsAnyDBField() const
{
    return anyMember([](const clsObject& m) { return m.containsAnyDBField(); });
}
bool clsObjectGroup::isAutoGenerated() const
{
    return anyMember([](const clsObject& m) { return m.isAutoGenerated(); });
}
bool clsObjectGroup::requiresPrompting() const
{
    return anyMember([](const clsObject& m) { return m.requiresPrompting(); });
}
bool clsObjectGroup::isSerialized() const
{
    return anyMember([](const clsObject& m) { return m.isSerialized(); });
}
bool clsObjectGroup::containsDBField(const QString& fieldName) const
{
    return anyMember([&](const clsObject& m) { return m.containsDBField(fieldName); });
}
bool clsObjectGroup::isLinkedWithDB(const clsZDOSession* session) const
{
    return anyMember([&](const clsObject& m) { return m.isLinkedWithDB(session); });
}
bool clsObjectGroup::needsSerialUpdate(clsDrawContext& context) const
{
    return anyMember([&](const clsObject& m) { return m.needsSerialUpdate(context); });
}
bool clsObjectGroup::isRectOnObject(const clsBoundingBox* rectangle) const
{
    return anyMember([&](const clsObject& m) { return m.isRectOnObject(rectangle); });
}
bool clsObjectGroup::isPointOnObject(int32_t x, int32_t y) const
{
    return anyMember([&](const clsObject& m) { return m.isPointOnObject(x, y); });
}
bool clsObjectGroup::isResizable() const
{
    return getNumberOfObjects() > 0 && !anyMember([](const clsObject& m) { return !m.isResizable(); });
}
bool clsObjectGroup::isPropertyEditable(int32_t id) const
{
    return getNumberOfObjects() > 0 && !anyMember([&](const clsObject& m) { return !m.isPropertyEditable(id); });
}

bool clsObjectGroup::afterJobPrinted(const clsDrawContext& job)
{
    bool moved = false;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            if (const ObjectPtr member = getObjectItem(i))
                moved = member->afterJobPrinted(job) || moved;
        } catch (const std::exception&) {
        }
    }
    return moved;
}

bool clsObjectGroup::setProperty(int32_t id, const QVariant& value)
{
    bool changed = id == pidRefresh;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            if (const ObjectPtr member = getObjectItem(i))
                changed = member->setProperty(id, value) || changed;
        } catch (const std::exception&) {
        }
    }
    if (changed)
        recalculateBounds();
    return changed;
}

QVariant clsObjectGroup::getProperty(int32_t id) const
{
    const ObjectPtr first = getObjectItem(1);
    return first ? first->getProperty(id) : QVariant();
}

template <class Region>
clsRegion clsObjectGroup::combinedRegion(Region region, const QString& location) const
{
    try {
        return modObjectRegions::combine(*this, region);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location, &e);
        return {};
    }
}

clsRegion clsObjectGroup::getWin32Region() const
{
    return combinedRegion([](const clsObject& m) { return m.getWin32Region(); },
                          QStringLiteral("ObjectGroup.getLogicalregion"));
}

clsRegion clsObjectGroup::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    return combinedRegion([&](const clsObject& m) { return m.getWin32RegionInPixels(device); },
                          QStringLiteral("ObjectGroup.getWin32RegionInPixels"));
}

ArrayListPtr clsObjectGroup::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
            if (const ObjectPtr member = getObjectItem(i))
                list->append(member->getObjectsOfType(objectType).get());
    } catch (const std::exception&) {
        rt::clearError();
    }
    return list;
}

QString clsObjectGroup::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsObjectGroup::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    m_members->appendObject(out);
    out.append(kCrLf);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

bool clsObjectGroup::readObjectView(QStringView buffer)
{
    bool read = false;
    try {
        // A member list whose stated count disagrees with its items keeps
        // the members that read; the list reader has reported the damage.
        read = m_members->readObjectView(buffer);
    } catch (const std::exception&) {
    }
    recalculateBounds();
    return read;
}
