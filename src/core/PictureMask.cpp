#include "core/PictureMask.h"

#include <array>

namespace {

constexpr std::array<MaskSpec, 13> Specs = {{
    {"$#,###,###,###.##", ValueKind::Money, 17, 10, 2, true, false, true, true},
    {"$#,###,###.##", ValueKind::Money, 13, 7, 2, true, false, true, true},
    {"$###,###.##", ValueKind::Money, 11, 6, 2, true, false, true, true},
    {"$##,###.##", ValueKind::Money, 10, 5, 2, true, false, true, true},
    {"###.####%", ValueKind::Rate, 9, 3, 4, false, true, false, true},
    {"###.###%", ValueKind::Rate, 8, 3, 3, false, true, false, true},
    {"#.####", ValueKind::Rate, 6, 1, 4, false, false, false, true},
    {"###.##%", ValueKind::Rate, 7, 3, 4, false, true, false, false, 100, 2},
    {"###.####", ValueKind::Points, 8, 3, 4, false, false, false, true},
    {"###,###.####", ValueKind::Points, 12, 6, 4, false, false, true, true},
    {"99", ValueKind::Ratio, 2, 2, 0, false, false, false, false},
    {"##########", ValueKind::CountAsDouble, 10, 10, 2, false, false, false, true},
    {"iiiiii", ValueKind::Count, 6, 6, 0, false, false, false, true},
}};

}  // namespace

const MaskSpec& SpecOf(PictureMask mask) {
    return Specs[static_cast<size_t>(mask)];
}
