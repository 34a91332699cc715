/*
 * Forwards the document's queries, drawing and property access to one magnetic stripe, created
 * through a document hook. Nearly all calls go through ask, which supplies a neutral answer when
 * there is no stripe or the stripe throws, so callers need no checks of their own. The stripe
 * object stays the same for the life of this class: reading and assigning change its contents and
 * never replace the pointer.
 */
#include "document/clsIDModules.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/modDocumentHooks.h"
#include "platform/runtime/rtError.h"

namespace {

// Runs a query of the stripe; an exception gives the neutral answer.
template <class R, class F>
R ask(const MagStripePtr& stripe, R neutral, F f)
{
    // R comes from the neutral value alone, and the result of f is converted to it. A call that
    // passes false therefore answers bool, and getProperty must pass a QVariant.
    if (!stripe)
        return neutral;
    try {
        return f(*stripe);
    } catch (const std::exception&) {
        // The failure ends here, so the runtime's error state is cleared to keep later code from
        // taking it for its own.
        rt::clearError();
        return neutral;
    }
}

} // namespace

clsIDModules::clsIDModules() : m_stripe(modDocumentHooks::makeMagStripe()) {}

QString clsIDModules::writeObject() const
{
    using namespace modBufferIO;
    // Without a stripe the MagStripe element is still written, only empty.
    const QString stripe = m_stripe ? m_stripe->writeObject() : QString();
    return writeElement(getSaveTag(), writeElement(u"MagStripe", stripe) + QStringLiteral("\r\n"));
}

bool clsIDModules::readObject(const QString& buffer)
{
    if (!m_stripe)
        return false;
    const auto inner = modBufferIO::elementView(buffer, u"MagStripe");
    return ask(m_stripe, false, [&](infMagStripe& s) {
        // The stripe is called even when the element is missing; the empty text lets it decide
        // what such a text means.
        return s.readObject(inner ? inner->toString() : QString());
    });
}

bool clsIDModules::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsIDModules*>(&other);
    if (!o)
        return false;
    // The true that follows says only that the classes matched; the outcome of the stripe's own
    // copy is not passed on.
    assignMagStripe(o->m_stripe.get());
    return true;
}

void clsIDModules::assignMagStripe(const infMagStripe* stripe)
{
    // The pointer comparison stops the stripe from being assigned to itself, as happens when this
    // object is assigned to itself.
    if (!stripe || !m_stripe || stripe == m_stripe.get())
        return;
    ask(m_stripe, false, [&](infMagStripe& s) { return s.assignObject(*stripe); });
}

bool clsIDModules::isSerialized() const
{
    return ask(m_stripe, false, [](infMagStripe& s) { return s.isSerialized(); });
}

bool clsIDModules::needsSerialUpdate(clsDrawContext& context)
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.needsSerialUpdate(context); });
}

bool clsIDModules::isLinkedWithDB(const clsZDOSession* session) const
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.isLinkedWithDB(session); });
}

bool clsIDModules::containsDBField(const QString& fieldName) const
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.containsDBField(fieldName); });
}

bool clsIDModules::containsAnyDBField() const
{
    return ask(m_stripe, false, [](infMagStripe& s) { return s.containsAnyDBField(); });
}

bool clsIDModules::requiresPrompting() const
{
    return ask(m_stripe, false, [](infMagStripe& s) { return s.requiresPrompting(); });
}

std::shared_ptr<clsArrayList> clsIDModules::getObjectsOfType(int32_t objectType) const
{
    // The list is made before the stripe is asked, so the caller gets a list, not null, even when
    // the stripe is missing, throws or finds nothing. The bool in the lambda serves ask and is
    // dropped.
    auto list = std::make_shared<clsArrayList>();
    ask(m_stripe, false, [&](infMagStripe& s) {
        const auto found = s.getObjectsOfType(objectType);
        return found ? list->append(found.get()) : false;
    });
    return list;
}

bool clsIDModules::draw(clsDrawContext& context)
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.draw(context); });
}

bool clsIDModules::setProperty(int32_t property, const QVariant& value)
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.setProperty(property, value); });
}

bool clsIDModules::afterJobPrinted(const clsDrawContext& job)
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.afterJobPrinted(job); });
}

bool clsIDModules::isPropertyEditable(int32_t property) const
{
    return ask(m_stripe, false, [&](infMagStripe& s) { return s.isPropertyEditable(property); });
}

QVariant clsIDModules::getProperty(int32_t property) const
{
    return ask(m_stripe, QVariant(), [&](infMagStripe& s) { return s.getProperty(property); });
}
