#pragma once

#include <string_view>

// The picture masks of the entry fields. Each fixes what a field shows and accepts, how many
// decimals it holds and whether it holds a count.
enum class PictureMask {
    Money17,     // "$#,###,###,###.##"
    Money13,     // "$#,###,###.##"
    Money11,     // "$###,###.##"
    Money10,     // "$##,###.##"
    Rate,        // "###.####%"
    Rate3,       // "###.###%": a result shown to three decimals (annual percentage rate)
    Factor,      // "#.####"
    Premium,     // "###.##%": a fraction held to four decimals, shown and typed as a percent (0.52%)
    Points,      // "###.####"
    PointsWide,  // "###,###.####"
    Ratio,       // "99"
    Digits10,    // "##########" shown with 2 decimals (time saved)
    Count,       // "iiiiii": a signed count from -32768 to 32767
};

enum class ValueKind { Money, Rate, Points, Ratio, CountAsDouble, Count };

struct MaskSpec {
    std::string_view picture;
    ValueKind kind;
    int maxLength;
    int integerDigits;  // digits the user may type before the decimal point
    int decimals;       // decimals held and shown
    bool currency;      // "$" before the first digit, "," between groups of three
    bool percent;       // "%" after the number
    bool grouping;
    bool signAllowed;        // the user may type a leading minus
    int shownScale = 1;      // the field shows and takes the value times this
    int shownDecimals = -1;  // decimals shown and typed when they differ from those held

    int typedDecimals() const { return shownDecimals >= 0 ? shownDecimals : decimals; }
};

const MaskSpec& SpecOf(PictureMask mask);

constexpr int CountMin = -32768;
constexpr int CountMax = 32767;
