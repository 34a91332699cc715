// The cells of a sheet are numbered in printing order, across or down, and
// mirrored when the sheet is seen from its back.
#include "windows/print/jPageCellSelector.h"

#include <gtest/gtest.h>

TEST(PageCellNumbering, AcrossDownAndMirroredOnTheBack)
{
    // A sheet of 4 rows and 2 columns; each row of `numbers` is one row of
    // the picture, left to right.
    struct Case {
        const char* name;
        bool verticalMajor;
        bool backSide;
        int32_t numbers[4][2];
    };
    const Case cases[] = {
        {"across, front", false, false, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {"across, back", false, true, {{2, 1}, {4, 3}, {6, 5}, {8, 7}}},
        {"down, front", true, false, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
        {"down, back", true, true, {{5, 1}, {6, 2}, {7, 3}, {8, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t row = 0; row < 4; ++row)
            for (int32_t column = 0; column < 2; ++column)
                EXPECT_EQ(jPageCellSelector::cellNumber(row, column, 4, 2, c.verticalMajor, c.backSide),
                          c.numbers[row][column])
                    << "row " << row << " column " << column;
    }
}
