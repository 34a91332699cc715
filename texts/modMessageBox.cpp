/*
 * Decides which object answers a message box, and what it answers when no user does. Callers fetch
 * the box through service(): a thread inside a clsHeldBackBoxes scope gets its own silent,
 * counting box, other threads the shared one in current(). That shared one is a recorder until
 * setService or useInteractiveBoxes replaces it.
 */
#include "texts/clsQtMessageBox.h"
#include "texts/clsRecordingMessageBox.h"

namespace mb {

int32_t defaultResult(int32_t style)
{
    const int32_t buttons = style & 0xF;
    // DefaultButton3 is tested first. YesNo with DefaultButton2 gives index 1, so No; the
    // two-button sets repeat their second answer so that index 2 stays inside the table.
    const int def = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
    switch (buttons) {
    case OKCancel: {
        constexpr int32_t r[] = {OK, Cancel, Cancel};
        return r[def];
    }
    case AbortRetryIgnore: {
        constexpr int32_t r[] = {Abort, Retry, Ignore};
        return r[def];
    }
    case YesNoCancel: {
        constexpr int32_t r[] = {Yes, No, Cancel};
        return r[def];
    }
    case YesNo: {
        constexpr int32_t r[] = {Yes, No, No};
        return r[def];
    }
    case RetryCancel: {
        constexpr int32_t r[] = {Retry, Cancel, Cancel};
        return r[def];
    }
    default:
        return OK;
    }
}

} // namespace mb

int32_t clsRecordingMessageBox::show(const QString& text, int32_t style, const QString& title)
{
    m_shown.push_back(Shown{text, style, title});
    // Queued replies are used up oldest first; with none left, the style's default answers.
    if (!m_replies.empty()) {
        const int32_t r = m_replies.front();
        m_replies.pop_front();
        return r;
    }
    return mb::defaultResult(style);
}

void clsRecordingMessageBox::clear()
{
    m_shown.clear();
    m_replies.clear();
}

namespace modMessageBox {
namespace {

std::shared_ptr<infMessageBox>& current()
{
    static std::shared_ptr<infMessageBox> s = std::make_shared<clsRecordingMessageBox>();
    return s;
}

// The box of a thread holding its boxes back.
class clsHeldBackBox : public infMessageBox {
public:
    int32_t show(const QString&, int32_t style, const QString&) override
    {
        ++held;
        return mb::defaultResult(style);
    }
    int depth = 0;
    int held = 0;
};

clsHeldBackBox& heldBack()
{
    thread_local clsHeldBackBox box;
    return box;
}

} // namespace

void setService(std::shared_ptr<infMessageBox> service)
{
    current() = service ? std::move(service) : std::make_shared<clsRecordingMessageBox>();
}

infMessageBox& service()
{
    clsHeldBackBox& held = heldBack();
    return held.depth > 0 ? static_cast<infMessageBox&>(held) : *current();
}

clsHeldBackBoxes::clsHeldBackBoxes() : m_before(heldBack().held) { ++heldBack().depth; }

clsHeldBackBoxes::~clsHeldBackBoxes() { --heldBack().depth; }

// held is never reset, so the difference gives this scope's boxes, nested scopes included: 3
// before and 5 now gives 2.
int clsHeldBackBoxes::count() const { return heldBack().held - m_before; }

void useInteractiveBoxes() { setService(std::make_shared<clsQtMessageBox>()); }

// Installs a fresh recorder when the shared box is of another kind, which replaces that box.
clsRecordingMessageBox& recorder()
{
    auto* rec = dynamic_cast<clsRecordingMessageBox*>(current().get());
    if (!rec) {
        auto fresh = std::make_shared<clsRecordingMessageBox>();
        rec = fresh.get();
        current() = fresh;
    }
    return *rec;
}

} // namespace modMessageBox
