/*
 * Turns the boxes before and after a change into one or two repaint tiles, growing and joining
 * copies so that the caller's boxes stay as they are.
 */
#include "graphics/modCLShareUpdateArea.h"

#include "platform/runtime/rtError.h"

namespace modCLShare {
namespace {

constexpr int32_t kExpandBy = 250;

std::shared_ptr<clsBoundingBox> copyOf(const clsBoundingBox& box, bool expand)
{
    auto copy = std::make_shared<clsBoundingBox>();
    copy->assignObject(box);
    if (expand)
        copy->expandCentered(kExpandBy, kExpandBy);
    return copy;
}

} // namespace

std::shared_ptr<clsUpdateArea> getUpdateAreaForChange(const clsBoundingBox* before, const clsBoundingBox* after,
                                                      bool expand)
{
    auto area = std::make_shared<clsUpdateArea>();
    try {
        if (!before || !after)
            return area;
        // Tested before any growth: boxes that meet only once expanded go through the else branch,
        // as two addTile calls.
        if (before->intersectsWith(after)) {
            auto both = copyOf(*before, false);
            both->unionWith(after);
            // Growth follows the union, so the margin is added once around the joined box.
            if (expand)
                both->expandCentered(kExpandBy, kExpandBy);
            area->addTile(both);
        } else {
            auto first = copyOf(*before, expand);
            auto second = copyOf(*after, expand);
            area->addTile(first);
            area->addTile(second);
        }
    } catch (...) {
    }
    // After a failure the area still holds the tiles added before it.
    rt::clearError();
    return area;
}

} // namespace modCLShare
