// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ingredient_line.h"

#include "recipes/amount_text.h"
#include "recipes/unit_table.h"
#include "text/text_lines.h"

#include <algorithm>

namespace listrel {

namespace {

constexpr std::string_view Blanks = " \t";

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerText(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    return lower;
}

// Words that count what an ingredient comes in but name no unit of the
// table, singular and plural, kept as written.
constexpr std::string_view CountingWords[] = {
    "clove",  "cloves", "sprig",        "sprigs",   "stalk",  "stalks",  "head",   "heads",   "handful",   "handfuls",
    "jar",    "jars",   "bottle",       "bottles",  "stick",  "sticks",  "bag",    "bags",    "box",       "boxes",
    "sheet",  "sheets", "fillet",       "fillets",  "zehe",   "zehen",   "becher", "glas",    "gl\xE4ser", "zweig",
    "zweige", "msp",    "messerspitze", "handvoll", "stange", "stangen", "knolle", "knollen", "blatt",     "bl\xE4tter",
};

bool isCountingWord(std::string_view word)
{
    const std::string lower = lowerText(word.ends_with('.') ? word.substr(0, word.size() - 1) : word);
    return std::ranges::find(CountingWords, lower) != std::end(CountingWords);
}

void appendNote(std::string& manner, std::string_view note)
{
    note = trimmed(note, " \t,;:");
    if (note.empty())
        return;
    if (!manner.empty())
        manner += ", ";
    manner += note;
}

// The line without its notes in parentheses, which go to `manner`.
std::string withoutParentheses(std::string_view line, std::string& manner)
{
    std::string rest;
    rest.reserve(line.size());
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '(' && line[at] != '[') {
            rest += line[at];
            continue;
        }
        int depth = 0;
        size_t end = at;
        for (; end < line.size(); ++end) {
            if (line[end] == '(' || line[end] == '[')
                ++depth;
            else if ((line[end] == ')' || line[end] == ']') && --depth == 0)
                break;
        }
        appendNote(manner, line.substr(at + 1, end - at - 1));
        rest += ' ';
        at = end;
    }
    return rest;
}

// The line with its blanks single, no bullet in front.
std::string_view withoutBullet(std::string_view line)
{
    line = trimmed(line, Blanks);
    while (!line.empty() && (line.front() == '-' || line.front() == '*' || line.front() == '\x95'))
        line = trimmed(line.substr(1), Blanks);
    return line;
}

std::string_view firstWord(std::string_view text)
{
    return text.substr(0, text.find_first_of(Blanks));
}

} // namespace

IngredientLine readIngredientLine(std::string_view line)
{
    IngredientLine read;
    std::string parenthesesNotes;
    const std::string text = withoutParentheses(withoutBullet(line), parenthesesNotes);
    std::string_view rest = trimmed(text, Blanks);

    if (const auto amount = leadingAmount(rest)) {
        read.quantity = amount->value;
        rest = trimmed(rest.substr(amount->length), Blanks);
    } else if (const std::string article = lowerText(firstWord(rest)); article == "a" || article == "an") {
        // "a pinch of salt": one of the unit that follows.
        if (leadingUnit(trimmed(rest.substr(article.size()), Blanks))) {
            read.quantity = 1;
            rest = trimmed(rest.substr(article.size()), Blanks);
        }
    }
    if (const auto unit = leadingUnit(rest)) {
        read.unit = unit->unit->name;
        rest = unit->rest;
    } else if (const std::string_view word = firstWord(rest); word.size() < rest.size() && isCountingWord(word)) {
        read.unit = word;
        rest = trimmed(rest.substr(word.size()), Blanks);
        if (rest.starts_with("of "))
            rest = trimmed(rest.substr(3), Blanks);
    }

    // What follows the first comma or semicolon describes the product.
    const size_t comma = rest.find_first_of(",;");
    read.product = trimmed(rest.substr(0, comma), Blanks);
    if (comma != std::string_view::npos)
        appendNote(read.manner, rest.substr(comma + 1));
    appendNote(read.manner, parenthesesNotes);
    // A line of notes only names its product there.
    if (read.product.empty())
        std::swap(read.product, read.manner);
    // Blanks left where notes were taken out.
    std::string single;
    for (const char c : read.product)
        if (c != ' ' || (!single.empty() && single.back() != ' '))
            single += c;
    read.product = trimmed(single, Blanks);
    return read;
}

} // namespace listrel
