#pragma once
// The paper of a printer: its paper number (1 is Letter), its size and the
// unprintable margins on its four sides, all in mils. The defaults are a
// Letter sheet without unprintable margins.
#include <cstdint>

class clsPaperMetrics {
public:
    int16_t paper_number = 1;
    double width = 8500;
    double height = 11000;
    double left_offset = 0;
    double right_offset = 0;
    double top_offset = 0;
    double bottom_offset = 0;

    void assignObject(const clsPaperMetrics& other) { *this = other; }
};
