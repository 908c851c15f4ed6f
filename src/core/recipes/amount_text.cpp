// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/amount_text.h"

#include "recipes/unit_table.h"
#include "text/text_lines.h"

#include <cmath>
#include <utility>

namespace listrel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The Windows-1252 characters one quarter, one half and three quarters.
std::optional<double> fractionCharacter(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case 0xBC:
        return 0.25;
    case 0xBD:
        return 0.5;
    case 0xBE:
        return 0.75;
    default:
        return std::nullopt;
    }
}

// A number read from `text` at `at`: each read moves `at` past what it
// took, or leaves it where it was and answers false when it finds nothing.
class AmountScanner {
public:
    explicit AmountScanner(std::string_view text) : text_(text) {}

    size_t position() const { return at_; }

    // A value and, when it is followed by a range, the range's end is passed over.
    bool amount(double& value)
    {
        if (!this->value(value))
            return false;
        skipRangeEnd();
        return true;
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

private:
    enum class Form { Whole, Fraction, Other };

    // A number, and the fraction after a whole number: "1 1/2", "1-1/2".
    bool value(double& value)
    {
        Form form;
        if (!number(value, form))
            return false;
        if (form == Form::Whole && at_ < text_.size() && (isBlank(text_[at_]) || text_[at_] == '-')) {
            const size_t before = at_;
            ++at_;
            skipBlanks();
            double part;
            if (number(part, form) && form == Form::Fraction) {
                value += part;
                return true;
            }
            at_ = before;
        }
        return true;
    }

    // "-", an en dash or "to" and a second value, as in "1-2", "1 – 2", "2 to 3".
    void skipRangeEnd()
    {
        const size_t before = at_;
        skipBlanks();
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with('-') || rest.starts_with('\x96')) {
            ++at_;
        } else if ((rest.starts_with("to") || rest.starts_with("TO")) && rest.size() > 2 && isBlank(rest[2])) {
            at_ += 2;
        } else {
            at_ = before;
            return;
        }
        skipBlanks();
        double end;
        if (!value(end))
            at_ = before;
    }

    bool number(double& value, Form& form)
    {
        if (at_ < text_.size())
            if (const std::optional<double> character = fractionCharacter(text_[at_])) {
                ++at_;
                value = *character;
                form = Form::Fraction;
                return true;
            }
        const size_t start = at_;
        const bool whole = digits(value);
        if (whole) {
            if (at_ < text_.size())
                if (const std::optional<double> character = fractionCharacter(text_[at_])) {
                    ++at_;
                    value += *character;
                    form = Form::Other;
                    return true;
                }
            if (const size_t slash = slashAfter(); slash != 0) {
                const size_t numeratorEnd = at_;
                at_ = slash;
                double denominator;
                if (digits(denominator)) {
                    if (denominator == 0) {
                        at_ = start;
                        return false;
                    }
                    value /= denominator;
                    form = Form::Fraction;
                    return true;
                }
                at_ = numeratorEnd;
            }
        }
        // Decimals: "0.5", "1,5", ".25".
        if (at_ + 1 < text_.size() && (text_[at_] == '.' || text_[at_] == ',') && isDigit(text_[at_ + 1])) {
            ++at_;
            // The decimals as a whole number over a power of ten, which rounds once.
            double decimals = 0;
            double divisor = 1;
            for (; at_ < text_.size() && isDigit(text_[at_]); ++at_, divisor *= 10)
                decimals = decimals * 10 + (text_[at_] - '0');
            value = (whole ? value : 0) + decimals / divisor;
            form = Form::Other;
            return true;
        }
        form = Form::Whole;
        return whole;
    }

    bool digits(double& value)
    {
        if (at_ >= text_.size() || !isDigit(text_[at_]))
            return false;
        value = 0;
        for (; at_ < text_.size() && isDigit(text_[at_]); ++at_)
            value = value * 10 + (text_[at_] - '0');
        return true;
    }

    // Where the denominator starts after a numerator's "/", blanks allowed
    // around the slash; 0 when no slash follows.
    size_t slashAfter() const
    {
        size_t at = at_;
        while (at < text_.size() && isBlank(text_[at]))
            ++at;
        if (at == text_.size() || text_[at] != '/')
            return 0;
        ++at;
        while (at < text_.size() && isBlank(text_[at]))
            ++at;
        return at;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// The first `words` blank-separated words of `text` and what follows them.
std::pair<std::string_view, std::string_view> firstWords(std::string_view text, int words)
{
    size_t end = 0;
    for (int word = 0; word < words; ++word) {
        while (end < text.size() && isBlank(text[end]))
            ++end;
        if (end == text.size())
            return {};
        while (end < text.size() && !isBlank(text[end]))
            ++end;
    }
    return {text.substr(0, end), trimmed(text.substr(end), " \t")};
}

} // namespace

std::optional<LeadingAmount> leadingAmount(std::string_view text)
{
    AmountScanner scanner(text);
    scanner.skipBlanks();
    double value;
    if (!scanner.amount(value) || !std::isfinite(value))
        return std::nullopt;
    return LeadingAmount{value, scanner.position()};
}

std::optional<double> readAmountText(std::string_view text)
{
    AmountScanner scanner(text);
    scanner.skipBlanks();
    double value;
    const bool read = scanner.amount(value);
    scanner.skipBlanks();
    if (!read || !std::isfinite(value) || scanner.position() != text.size())
        return std::nullopt;
    return value;
}

std::optional<LeadingUnit> leadingUnit(std::string_view text)
{
    for (const int words : {2, 1}) {
        const auto [unit, rest] = firstWords(text, words);
        if (rest.empty() || unit == "x" || unit == "X")
            continue;
        if (const Unit* found = findUnit(unit))
            return LeadingUnit{found, rest.starts_with("of ") ? trimmed(rest.substr(3), " \t") : rest};
    }
    return std::nullopt;
}

} // namespace listrel
