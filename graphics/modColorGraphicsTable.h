#pragma once
// The eleven two-colour gradient types: each corner or mid-edge vertex as
// (x, y, colour) selectors and the mesh that fills them.
#include <array>
#include <cstdint>

namespace modColorGraphics {

enum class GX : uint8_t { L, M, R };
enum class GY : uint8_t { T, N, B };
enum class GC : uint8_t { C1, C2 };

struct GradientVertexSpec {
    GX x;
    GY y;
    GC color;
};

struct GradientTypeSpec {
    const char* pickerName;
    uint8_t vertexCount;
    std::array<GradientVertexSpec, 6> vertices;
    bool rects;                  // rectangle mesh (types 2 and 3), else triangles
    uint8_t meshCount;           // triangles or rectangles
    std::array<std::array<uint8_t, 3>, 4> mesh; // rectangles use the first two indexes
    int32_t fillMode;            // 0 horizontal rectangles, 1 vertical rectangles, 2 triangles
};

using enum GX;
using enum GY;
using enum GC;

inline constexpr std::array<GradientTypeSpec, 11> kGradientTypes = {{
    {"Horizontal", 4, {{{L, T, C1}, {R, T, C2}, {R, B, C2}, {L, B, C1}}}, false, 2, {{{0, 3, 2}, {0, 1, 2}}}, 2},
    {"Vertical", 4, {{{L, T, C1}, {L, B, C2}, {R, B, C2}, {R, T, C1}}}, false, 2, {{{0, 3, 2}, {0, 1, 2}}}, 2},
    {"Centered Horizontal", 6, {{{L, T, C1}, {M, T, C2}, {R, T, C1}, {R, B, C1}, {M, B, C2}, {L, B, C1}}},
     true, 2, {{{0, 4, 0}, {2, 4, 0}}}, 0},
    {"Centered Vertical", 6, {{{L, T, C1}, {R, T, C1}, {R, N, C2}, {R, B, C1}, {L, B, C1}, {L, N, C2}}},
     true, 2, {{{0, 2, 0}, {3, 5, 0}}}, 1},
    {"Radial", 5, {{{L, T, C1}, {R, T, C1}, {R, B, C1}, {L, B, C1}, {M, N, C2}}}, false, 4,
     {{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {0, 3, 4}}}, 2},
    {"Diagonal Upward", 4, {{{L, T, C1}, {R, T, C2}, {R, B, C1}, {L, B, C2}}}, false, 2, {{{0, 3, 2}, {0, 1, 2}}}, 2},
    {"Diagonal Downward ", 4, {{{L, T, C2}, {R, T, C1}, {R, B, C2}, {L, B, C1}}}, false, 2, {{{0, 1, 3}, {1, 2, 3}}}, 2},
    {"Top Left", 4, {{{L, T, C1}, {R, T, C1}, {R, B, C2}, {L, B, C1}}}, false, 2, {{{0, 3, 2}, {0, 1, 2}}}, 2},
    {"Top Right", 4, {{{L, T, C1}, {R, T, C1}, {R, B, C1}, {L, B, C2}}}, false, 2, {{{0, 1, 3}, {1, 2, 3}}}, 2},
    {"Bottom Left", 4, {{{L, T, C1}, {R, T, C2}, {R, B, C1}, {L, B, C1}}}, false, 2, {{{0, 1, 3}, {1, 2, 3}}}, 2},
    {"Bottom Right", 4, {{{L, T, C2}, {R, T, C1}, {R, B, C1}, {L, B, C1}}}, false, 2, {{{0, 3, 2}, {0, 1, 2}}}, 2},
}};

} // namespace modColorGraphics
