#pragma once
// The Customize Layout dialog's arrangement commands: each one's menu
// item, its "Edit" menu caption, its toolbar key, tooltip and picture
// (none: the command has no toolbar button), and the editor command it
// runs. The order is the menu's and the toolbar's.
#include "records/forms/modRecordFormLayout.h"

namespace modLayoutCommandsTable {

struct Command {
    const char* menuName;
    const char* caption;
    const char* key;
    const char* tooltip;
    const char* picture;
    modRecordFormLayout::Arrange command;
    // A separator goes before the item in its menu (Align) or before its
    // toolbar button (a new group).
    bool menuSeparatorBefore;
    bool toolbarGroupBefore;
};

using A = modRecordFormLayout::Arrange;

// Pictures under resources/Images: designer/ for alignment, records/ for spacing.
constexpr Command kCommands[] = {
    {"mnuAlignLefts", "&Lefts", "ALIGN LEFTS", "Align Lefts", "designer/align-obj-left", A::AlignLefts, false, false},
    {"mnuAlignCenters", "&Centers", "ALIGN CENTERS", "Align Centers", "designer/align-obj-center", A::AlignCenters,
     false, false},
    {"mnuAlignRights", "&Rights", "ALIGN RIGHTS", "Align Rights", "designer/align-obj-right", A::AlignRights, false,
     false},
    {"mnuAlignTops", "&Tops", "ALIGN TOPS", "Align Tops", "designer/align-obj-top", A::AlignTops, true, true},
    {"mnuAlignMiddles", "&Middles", "ALIGN MIDDLES", "Align Middles", "designer/align-obj-middle", A::AlignMiddles,
     false, false},
    {"mnuAlignBottoms", "&Bottoms", "ALIGN BOTTOMS", "Align Bottoms", "designer/align-obj-bottom", A::AlignBottoms,
     false, false},
    {"mnuHorizontalSpacingMakeEqual", "Make &Equal", "HORIZONTAL SPACING EQUAL", "Make Horizontal Spacing Equal",
     "records/hspace-equal", A::HorizontalEqual, false, true},
    {"mnuHorizontalSpacingIncrease", "&Increase", "HORIZONTAL SPACING INCREASE", "Increase Horizontal Spacing",
     "records/hspace-increase", A::HorizontalIncrease, false, false},
    {"mnuHorizontalSpacingDecrease", "&Decrease", "HORIZONTAL SPACING DECREASE", "Decrease Horizontal Spacing",
     "records/hspace-decrease", A::HorizontalDecrease, false, false},
    {"mnuHorizontalSpacingRemove", "&Remove", "HORIZONTAL SPACING REMOVE", "Remove Horizontal Spacing",
     "records/hspace-remove", A::HorizontalRemove, false, false},
    {"mnuVerticalSpacingMakeEqual", "Make &Equal", "VERTICAL SPACING EQUAL", "Make Vertical Spacing Equal",
     "records/vspace-equal", A::VerticalEqual, false, true},
    {"mnuVerticalSpacingIncrease", "&Increase", "VERTICAL SPACING INCREASE", "Increase Vertical Spacing",
     "records/vspace-increase", A::VerticalIncrease, false, false},
    {"mnuVerticalSpacingDecrease", "&Decrease", "VERTICAL SPACING DECREASE", "Decrease Vertical Spacing",
     "records/vspace-decrease", A::VerticalDecrease, false, false},
    {"mnuVerticalSpacingRemove", "&Remove", "VERTICAL SPACING REMOVE", "Remove Vertical Spacing",
     "records/vspace-remove", A::VerticalRemove, false, false},
    {"mnuMakeSameSizeWidth", "Make Same &Width", nullptr, nullptr, nullptr, A::SameWidth, false, false},
};

} // namespace modLayoutCommandsTable
