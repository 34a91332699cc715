/*
 * Checks that shouldPrintingBeStopped answers false with no question registered, hands on the
 * answer and both flags of a registered one, and turns an exception from it into false.
 */
#include "graphics/modCLSharePrinting.h"

#include <gtest/gtest.h>

TEST(PrintStopQuestion, AsksTheRegisteredWindowAndPassesTheFlagsBack)
{
    bool cancel = false;
    bool freeze = false;
    EXPECT_FALSE(modCLShare::shouldPrintingBeStopped(nullptr, 1, nullptr, cancel, freeze));

    modCLShare::setPrintStopQuestion([](clsDrawContext*, int32_t side, const KvqObjectPtr&, bool& c, bool& f) {
        c = side == 2;
        f = true;
        return side == 2;
    });
    EXPECT_TRUE(modCLShare::shouldPrintingBeStopped(nullptr, 2, nullptr, cancel, freeze));
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(freeze);

    modCLShare::setPrintStopQuestion([](clsDrawContext*, int32_t, const KvqObjectPtr&, bool&, bool&) -> bool {
        throw std::runtime_error("window gone");
    });
    EXPECT_FALSE(modCLShare::shouldPrintingBeStopped(nullptr, 1, nullptr, cancel, freeze));
    // The question would outlive the test if it weren't taken out here.
    modCLShare::setPrintStopQuestion(nullptr);
}
