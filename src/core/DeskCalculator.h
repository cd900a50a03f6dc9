#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the desk calculator dialog.
enum class DeskKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Percent,
    Clear,       // C: everything
    ClearEntry,  // CE: the number on display
    ChangeSign,  // +/-
};

// The arithmetic of a four-function desk calculator with percent. Operations chain left to
// right ("1 + 2 * 3 =" is 9); a result shows 12 significant digits and is then taken as shown.
// The number being typed holds at most 15 digits, so every entry converts to a double exactly.
// A result that cannot be shown (a division by zero, an overflow) shows "Error" until C.
// No key throws.
class DeskCalculator {
public:
    static constexpr int kEntryDigits = 15;
    static constexpr int kResultDigits = 12;

    void press(DeskKey key);
    const std::string& display() const { return display_; }

private:
    enum class Operation { Add, Subtract, Multiply, Divide };

    void typeDigit(char digit);
    void typePoint();
    void changeSign();
    void operate(Operation op);
    void equals();
    void showEntry();
    void showResult(double value);
    void applyPending();

    std::string display_ = "0";
    bool typing_ = false;  // keys 0-9 and . extend the number on display
    bool entryNegative_ = false;
    std::string entry_;  // the typed digits and point, without the sign
    double shown_ = 0;   // the number on display
    double accumulator_ = 0;
    std::optional<Operation> pending_;
    bool failed_ = false;
};

// The key a typed character stands for ("," for the point, "c"/"C" for clear), if any.
std::optional<DeskKey> DeskKeyOfCharacter(char c);
