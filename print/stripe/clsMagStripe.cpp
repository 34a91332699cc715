#include "print/stripe/clsMagStripe.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsBoundingBox.h"
#include "document/clsDocument.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "data/session/clsZDOSession.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphics.h"
#include "texts/modL10.h"
#include "texts/modThermalTextsKeys.h"
#include "print/stripe/modMagStripe.h"

#include <cmath>

namespace {

const char16_t* const kTrackTags[] = {u"Track1Data", u"Track2Data", u"Track3Data"};

} // namespace

std::shared_ptr<clsMagStripe> clsMagStripe::ofDocument(const clsDocument& document)
{
    const auto modules = document.getIDModules();
    return modules ? ofIDModules(*modules) : nullptr;
}

std::shared_ptr<clsMagStripe> clsMagStripe::ofIDModules(const clsIDModules& modules)
{
    return std::dynamic_pointer_cast<clsMagStripe>(modules.getMagStripe());
}

QString clsMagStripe::writeFields() const
{
    clsBoundingBox box;
    box.setBounds(m_box[0], m_box[1], m_box[2], m_box[3]);
    QString t = modBufferIO::writeValue(u"Coercivity", m_coercivity);
    t += box.writeObject() + QStringLiteral("\r\n");
    for (int i = 0; i < 3; ++i)
        t += modBufferIO::writeElement(kTrackTags[i], m_tracks[i].writeObject());
    // The stripe's block under its own tag; the ID modules nest it in an
    // element of the same name.
    return modBufferIO::writeElement(getSaveTag(), t);
}

QString clsMagStripe::writeObject() const
{
    return m_readText ? *m_readText : writeFields();
}

bool clsMagStripe::readObject(const QString& buffer)
{
    const double c = modBufferIO::readValue(buffer, u"Coercivity");
    m_coercivity = std::isfinite(c) && std::abs(c) < 2147483647.0 ? static_cast<int32_t>(std::nearbyint(c)) : 0;
    clsBoundingBox box;
    box.setBounds(0, 0, 1, 1);
    const QVariant inner = modBufferIO::readElement(buffer, u"BoundingBox");
    if (inner.isValid())
        box.readObject(inner.toString());
    m_box = {box.getX(), box.getY(), box.getWidth(), box.getHeight()};
    for (int i = 0; i < 3; ++i) {
        const QVariant track = modBufferIO::readElement(buffer, kTrackTags[i]);
        m_tracks[i].readObject(track.isValid() ? track.toString() : QString());
    }
    // An empty block is a new stripe: it writes its own fields.
    if (buffer.isEmpty())
        m_readText.reset();
    else
        m_readText = buffer;
    return true;
}

bool clsMagStripe::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsMagStripe*>(&other);
    if (!o)
        return false;
    m_coercivity = o->m_coercivity;
    m_box = o->m_box;
    for (int i = 0; i < 3; ++i)
        m_tracks[i].assignObject(o->m_tracks[i]);
    m_readText = o->m_readText;
    return true;
}

bool clsMagStripe::isSerialized() const
{
    return anyEnabledTrack([](const clsCompositeField& f) { return f.isSerialized(); });
}

bool clsMagStripe::isLinkedWithDB(const clsZDOSession* session) const
{
    return anyEnabledTrack([&](const clsCompositeField& f) { return f.isLinkedWithDB(session); });
}

bool clsMagStripe::containsDBField(const QString& fieldName) const
{
    return anyEnabledTrack([&](const clsCompositeField& f) { return f.containsDBField(fieldName); });
}

bool clsMagStripe::containsAnyDBField() const
{
    return anyEnabledTrack([](const clsCompositeField& f) { return f.containsAnyDBField(); });
}

bool clsMagStripe::requiresPrompting() const
{
    return anyEnabledTrack([](const clsCompositeField& f) { return f.requiresPrompting(); });
}

std::shared_ptr<clsArrayList> clsMagStripe::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    for (const clsTrackData& t : m_tracks)
        if (t.isTrackEnabled())
            for (const VariableFieldPtr& field : t.getCompositeField().getObjectsOfType(objectType))
                list->add(field);
    return list;
}

bool clsMagStripe::afterJobPrinted(const clsDrawContext& job)
{
    bool moved = false;
    for (clsTrackData& t : m_tracks)
        if (t.isTrackEnabled())
            moved = t.getCompositeField().afterJobPrinted(job) || moved;
    if (moved)
        touch();
    return moved;
}

void clsMagStripe::setCoercivity(int32_t v)
{
    m_coercivity = v;
    touch();
}

clsTrackData* clsMagStripe::getTrackData(int32_t track)
{
    return track >= 1 && track <= 3 ? &m_tracks[track - 1] : nullptr;
}

const clsTrackData* clsMagStripe::getTrackData(int32_t track) const
{
    return track >= 1 && track <= 3 ? &m_tracks[track - 1] : nullptr;
}

void clsMagStripe::setTrackData(int32_t track, const clsTrackData& data)
{
    if (clsTrackData* t = getTrackData(track)) {
        t->assignObject(data);
        touch();
    }
}

bool clsMagStripe::isAnyTrackEnabled() const
{
    for (const clsTrackData& t : m_tracks)
        if (t.isTrackEnabled())
            return true;
    return false;
}

bool clsMagStripe::draw(clsDrawContext& context)
{
    if (!isAnyTrackEnabled())
        return false;
    const bool liveData = context.getDrawMode() == clsDrawContext::dmLiveData;
    QString texts[3];
    for (int32_t n = 1; n <= 3; ++n) {
        clsTrackData& track = m_tracks[n - 1];
        if (track.isTrackEnabled())
            texts[n - 1] = liveData ? track.getRefinedData(context, n) : track.getCompositeField().getCompositeText();
    }
    if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter)
        return modMagStripe::encodeMagStripe(context, texts[0], texts[1], texts[2], m_coercivity);
    // On the screen the stripe is shown on the back of the card only.
    if (context.getDesignContext().getDesignSide() != DesignSide::back)
        return false;
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return false;
    fitToCardOutline(context);
    const int32_t xMin = m_box[0], yMin = m_box[1], xMax = m_box[0] + m_box[2], yMax = m_box[1] + m_box[3];
    modGraphics::kvqRectangle(target.get(), xMin, yMin, xMax, yMax, 0, 1, 0, 0, 0);
    displayMagStripeText(*target, texts);
    return true;
}

void clsMagStripe::fitToCardOutline(const clsDrawContext& context)
{
    const std::shared_ptr<clsDocument> document = context.getDocument();
    if (!document || !document->getPageSettings() || !document->getPageSettings()->getTemplateInfo())
        return;
    const ObjectPtr outline = document->getPageSettings()->getTemplateInfo()->getOutlineObject();
    const BoundingBoxPtr box = outline ? outline->getBoundingBox() : nullptr;
    if (!box)
        return;
    const int32_t width = static_cast<int32_t>(std::lround(box->getWidth()));
    const int32_t height = static_cast<int32_t>(std::lround(box->getHeight()));
    // A band 500 mils across, 250 mils in from the card's top (landscape)
    // or left edge (portrait), the whole length of the card.
    const std::array<int32_t, 4> fitted =
        width > height ? std::array<int32_t, 4>{0, 250, width, 500} : std::array<int32_t, 4>{250, 0, 500, height};
    if (fitted != m_box) {
        m_box = fitted;
        touch();
    }
}

void clsMagStripe::displayMagStripeText(clsDrawTarget& target, const QString (&texts)[3]) const
{
    QString display;
    for (int32_t n = 1; n <= 3; ++n) {
        if (!m_tracks[n - 1].isTrackEnabled())
            continue;
        QString text = texts[n - 1];
        if (text.size() > 32)
            text = text.left(32) + QStringLiteral("...");
        display += modL10::getLocalizedString(modThermalTexts::key::stripeTrackLabel.toString(), {QString::number(n)}) +
                   text + QStringLiteral("\r\n");
    }
    if (display.isEmpty())
        return;
    const bool landscape = m_box[2] > m_box[3];
    modGraphics::kvqDrawTokenStr(&target, m_box[0], landscape ? m_box[1] : m_box[1] + m_box[3], landscape ? 0.0 : 90.0,
                                 display, 0xFFFFFF);
}
