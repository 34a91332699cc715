/*
 * Keeps the registered hooks in one function-local static, created empty on first use.
 */
#include "core/modOldDocumentHooks.h"

namespace modOldDocumentHooks {
namespace {

Hooks& current()
{
    static Hooks h;
    return h;
}

} // namespace

void setHooks(Hooks hooks) { current() = std::move(hooks); }

const Hooks& hooks() { return current(); }

void resetHooks() { current() = Hooks(); }

} // namespace modOldDocumentHooks
