// Continuous label stock: the papers that hold whole labels one above the
// other and the labels down a paper.
#include "templates/pagesetup/modContinuousFeed.h"

#include <gtest/gtest.h>

namespace {

TEST(ContinuousFeed, PapersThatHoldWholeLabels)
{
    struct Case {
        const char* name;
        QSizeF paper;
        double labelWidth, labelHeight;
        bool fits;
        int32_t down;
    };
    const Case cases[] = {
        {"4 x 1 inch labels on Letter", {8500, 11000}, 4000, 1000, true, 11},
        {"a remainder of 9 % of the paper is too much", {8500, 11000}, 4000, 3000, false, 3},
        {"2 % short of eleven labels still fits, ten go down", {8500, 11000}, 4000, 1020, true, 10},
        {"a label wider than the paper", {8500, 11000}, 9000, 1000, false, 11},
        {"a paper shorter than half a label", {8500, 11000}, 4000, 30000, false, 0},
        {"a label height of no mils", {8500, 11000}, 4000, 0.4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modContinuousFeed::fitsLabels(c.paper, c.labelWidth, c.labelHeight), c.fits);
        EXPECT_EQ(modContinuousFeed::labelsDown(c.paper.height(), c.labelHeight), c.down);
    }
    const QList<modContinuousFeed::Paper> offered{
        {1, QStringLiteral("Letter"), {8500, 11000}}, {5, QStringLiteral("Legal"), {8500, 14000}},
        {9, QStringLiteral("A4"), {8268, 11693}}};
    const auto fitting = modContinuousFeed::papersFor(offered, 4000, 1000);
    ASSERT_EQ(fitting.size(), 2);
    EXPECT_EQ(fitting[0].name, QStringLiteral("Letter"));
    EXPECT_EQ(fitting[1].name, QStringLiteral("Legal"));
}

} // namespace
