/*
 * Design-time properties are checked by a round trip: a stored QVariantMap is read into a new
 * control, and what the control writes back is compared with it. One table covers many control
 * types, because a template wraps each type in a function with a common signature and a single
 * loop runs them. A control is expected to write only values that differ from its defaults, so an
 * empty set must give an empty set. A second test looks past the map, at the child widgets and the
 * text a control ends up with after reading.
 */
#include "widgets/controls/jAngle.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jGradientPattern.h"
#include "widgets/controls/jHyperlink.h"
#include "widgets/controls/jListSelection.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jSizes.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Reads a stored set into a fresh control and writes the control back.
struct Case {
    const char* name;
    QVariantMap stored;
    // Hides the control's type, so that controls with no common interface can share one array.
    std::function<QVariantMap(const QVariantMap&)> roundTrip;
};

// The control type is given explicitly and becomes part of the lambda, which captures nothing. It
// needs a default constructor, readProperties and writeProperties.
template <class Control>
Case control(const char* name, QVariantMap stored)
{
    // Each call builds its own control and destroys it on return, so the run with the empty set
    // sees nothing left over from the run with the stored one.
    return {name, std::move(stored), [](const QVariantMap& bag) {
                auto shown = std::make_unique<Control>();
                shown->readProperties(bag);
                QVariantMap written;
                shown->writeProperties(written);
                return written;
            }};
}

} // namespace

// What a host stored comes back unchanged, and a set of defaults is written
// as nothing at all, for every control that keeps design-time properties.
TEST(ControlProperties, StoredValuesComeBackAndDefaultsAreLeftOut)
{
    // Each value must differ from the control's default, since a default would be left out and the
    // size check would fail. Values that affect one another must also agree: the filtered text
    // "A1" uses only characters its filter "A1" lets through and is shorter than the maximum
    // length of 8, so it comes back whole.
    const Case cases[] = {
        control<jTextbox>("length", {{"Enabled", false}, {"kvqToolTipText", "Width"}}),
        control<jMeasuringUnit>("unit", {{"Enabled", false}, {"kvqToolTipText", "Unit"}}),
        control<jSize>("size", {{"Enabled", false}}),
        control<jSizes>("sizes", {{"Enabled", false}}),
        control<jDimensions>("dimensions", {{"Enabled", false}, {"ShowLockWH", false}, {"LockWHChecked", true}}),
        control<jHyperlink>("help link", {{"kvqToolTipText", "More"}, {"kvqContextID", 51}}),
        control<jSpinText>("spin", {{"Enabled", false}, {"kvqToolTipText", "Count"}, {"kvqAccessKeys", "c"}}),
        control<jAngle>("angle", {{"Enabled", false}, {"kvqToolTipText", "Turn"}, {"kvqShowText", true}}),
        control<jArcSpan>("arc", {{"Enabled", false},
                                  {"kvqToolTipText", "Arc"},
                                  {"kvqStartAngleAccessKeys", "s"},
                                  {"kvqEndAngleAccessKeys", "e"}}),
        control<jAngleBox>("right angle", {{"Enabled", false}, {"kvqAngle", 270.0}, {"kvqAccessKeys", "r"}}),
        control<jListSelection>("two lists", {{"kvqSelectedListCaption", "Shown"},
                                              {"kvqSelectedListTooltipText", "Shown columns"},
                                              {"kvqAvailableListCaption", "Hidden"},
                                              {"kvqAvailableListTooltipText", "Hidden columns"}}),
        control<jFillPattern>("fill", {{"Enabled", false}, {"kvqFillPattern", 6}, {"kvqShowText", false}}),
        control<jDrawPattern>("line", {{"kvqDrawPattern", 3}, {"kvqAccessKeys", "p"}}),
        control<jGradientPattern>("gradient", {{"kvqGradientType", 4}}),
        control<jDrawWidth>("line width", {{"Enabled", false}, {"kvqDrawWidth", 41.6667}}),
        control<jFilteredText>("filtered", {{"Locked", true},
                                            {"FontBold", true},
                                            {"ForeColor", 0x0000FF},
                                            {"Text", "A1"},
                                            {"kvqMaxLength", 8},
                                            {"kvqFilterString", "A1"}}),
        control<jFontSize>("font size", {{"Enabled", false}, {"kvqToolTipText", "Size"}}),
        control<jFontName>("font name", {{"kvqToolTipText", "Face"}}),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap written = c.roundTrip(c.stored);
        for (auto it = c.stored.cbegin(); it != c.stored.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            // A key that was not written yields an invalid QVariant, which does not equal the
            // stored value, so a lost property fails here under its own name.
            EXPECT_EQ(written.value(it.key()), it.value());
        }
        // The loop above finds lost or altered keys but not additional ones. Equal sizes close
        // that gap: the three keys stored for jDimensions must come back as exactly three.
        EXPECT_EQ(written.size(), c.stored.size());
        EXPECT_TRUE(c.roundTrip({}).isEmpty());
    }
}

TEST(ControlProperties, ReadingAppliesToTheChildrenTheControlShows)
{
    jDimensions dimensions;
    dimensions.readProperties({{"Enabled", false}});
    // The getters of the control are not enough here; the width box and the lock check box
    // themselves must refuse input.
    EXPECT_FALSE(dimensions.jTextBoxW->isEnabled());
    EXPECT_FALSE(dimensions.chkLockWH->isEnabled());

    // The text is filtered again once the stored set is in force.
    jFilteredText filtered;
    // The filter lists the characters to keep, so A and B are dropped from "AB12". The outcome
    // must not depend on whether the text or the filter is read first.
    filtered.readProperties({{"Text", "AB12"}, {"kvqFilterString", "12"}});
    EXPECT_EQ(filtered.getText(), QStringLiteral("12"));
}
