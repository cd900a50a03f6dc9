#include "core/DeskCalculator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/NumberText.h"

namespace {

// Entries are at most 15 plain digits with one point, so they always convert.
double EntryValue(const std::string& entry, bool negative) {
    double value = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), value);
    return negative ? -value : value;
}

}  // namespace

void DeskCalculator::press(DeskKey key) {
    if (key == DeskKey::Clear) {
        *this = DeskCalculator();
        return;
    }
    if (failed_) {
        return;  // only C leaves an error
    }
    switch (key) {
        case DeskKey::Point:
            typePoint();
            break;
        case DeskKey::Add:
            operate(Operation::Add);
            break;
        case DeskKey::Subtract:
            operate(Operation::Subtract);
            break;
        case DeskKey::Multiply:
            operate(Operation::Multiply);
            break;
        case DeskKey::Divide:
            operate(Operation::Divide);
            break;
        case DeskKey::Equals:
            applyPending();
            pending_.reset();
            typing_ = false;
            break;
        case DeskKey::Percent:
            showResult(accumulator_ * shown_ / 100);
            typing_ = false;
            break;
        case DeskKey::ClearEntry:
            typing_ = false;
            shown_ = 0;
            display_ = "0";
            break;
        case DeskKey::ChangeSign:
            changeSign();
            break;
        case DeskKey::Clear:
            break;
        default:
            typeDigit(static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(DeskKey::Digit0))));
            break;
    }
}

void DeskCalculator::typeDigit(char digit) {
    if (!typing_) {
        typing_ = true;
        entryNegative_ = false;
        entry_.clear();
    }
    if (entry_ == "0") {
        entry_.clear();  // no leading zeros
    }
    // The zero before a point is not typed, so it does not count.
    const auto digits = std::count_if(entry_.begin(), entry_.end(), [](char c) { return c != '.'; }) -
                        (entry_.rfind("0.", 0) == 0 ? 1 : 0);
    if (digits >= kEntryDigits) {
        return;
    }
    entry_ += digit;
    showEntry();
}

void DeskCalculator::typePoint() {
    if (!typing_) {
        typing_ = true;
        entryNegative_ = false;
        entry_ = "0";
    }
    if (entry_.find('.') != std::string::npos) {
        return;
    }
    entry_ += '.';
    showEntry();
}

void DeskCalculator::changeSign() {
    if (typing_) {
        if (entry_ != "0") {
            entryNegative_ = !entryNegative_;
            showEntry();
        }
    } else if (shown_ != 0) {
        showResult(-shown_);
    }
}

void DeskCalculator::operate(Operation op) {
    if (typing_ || !pending_) {
        applyPending();
    }
    pending_ = op;
    typing_ = false;
}

void DeskCalculator::showEntry() {
    display_ = (entryNegative_ ? "-" : "") + entry_;
    shown_ = EntryValue(entry_, entryNegative_);
}

void DeskCalculator::showResult(double value) {
    if (!std::isfinite(value)) {
        failed_ = true;
        display_ = "Error";
        return;
    }
    display_ = GeneralText(value, kResultDigits);
    // What is shown is what the next operation takes.
    shown_ = ParseDecimal(display_);
}

void DeskCalculator::applyPending() {
    const double x = shown_;
    double result = x;
    if (pending_) {
        switch (*pending_) {
            case Operation::Add:
                result = accumulator_ + x;
                break;
            case Operation::Subtract:
                result = accumulator_ - x;
                break;
            case Operation::Multiply:
                result = accumulator_ * x;
                break;
            case Operation::Divide:
                result = x == 0 ? NAN : accumulator_ / x;
                break;
        }
    }
    accumulator_ = result;
    showResult(result);
}

std::optional<DeskKey> DeskKeyOfCharacter(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<DeskKey>(static_cast<int>(DeskKey::Digit0) + (c - '0'));
    }
    switch (c) {
        case '.':
        case ',':
            return DeskKey::Point;
        case '+':
            return DeskKey::Add;
        case '-':
            return DeskKey::Subtract;
        case '*':
            return DeskKey::Multiply;
        case '/':
            return DeskKey::Divide;
        case '=':
            return DeskKey::Equals;
        case '%':
            return DeskKey::Percent;
        case 'c':
        case 'C':
            return DeskKey::Clear;
        default:
            return std::nullopt;
    }
}
