/*
 * Fetches both objects' update areas and hands them to the two-box overload.
 */
#include "document/modCLShareObjectUpdateArea.h"

#include "document/clsObject.h"

#include <exception>

namespace modCLShare {

std::shared_ptr<clsUpdateArea> getUpdateAreaForChange(const clsObject* before, const clsObject* after, bool expand)
{
    BoundingBoxPtr first;
    BoundingBoxPtr second;
    // A throw from the first fetch also skips the second; boxes not fetched stay null.
    try {
        if (before)
            first = before->getUpdateArea();
        if (after)
            second = after->getUpdateArea();
    } catch (const std::exception&) {
    }
    return getUpdateAreaForChange(first.get(), second.get(), expand);
}

} // namespace modCLShare
