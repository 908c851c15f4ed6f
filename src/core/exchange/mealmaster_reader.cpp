// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/mealmaster_reader.h"

#include "exchange/imported_recipes.h"
#include "exchange/imported_text.h"
#include "exchange/line_cursor.h"
#include "exchange/mealmaster_ingredient.h"
#include "exchange/mealmaster_layout.h"
#include "grocery/category_tree.h"
#include "grocery/product_entry.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "model/text.h"
#include "text/text_lines.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace listrel {

namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::string_view LineEnd = "\r\n";

// How long the name of a skipped recipe may be in the report.
constexpr size_t SkippedNameLength = 80;

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size()
        && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return lowerAscii(a) == b; });
}

enum class Field { Title, Categories, Servings, Yield };

struct HeaderField {
    Field field;
    std::string_view value;
    // The column the value starts in; a line indented as far continues it.
    size_t valueColumn;
};

// "Title:", "Categories:", "Servings:" or "Yield:" at the start of the line
// after blanks, in any letter case.
std::optional<HeaderField> headerField(std::string_view line)
{
    static constexpr std::pair<std::string_view, Field> Names[] = {
        {"title:", Field::Title},
        {"categories:", Field::Categories},
        {"servings:", Field::Servings},
        {"yield:", Field::Yield},
    };
    const size_t start = line.find_first_not_of(Blanks);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view text = line.substr(start);
    for (const auto& [name, field] : Names) {
        if (text.size() < name.size() || !equalIgnoringCase(text.substr(0, name.size()), name))
            continue;
        const std::string_view value = text.substr(name.size());
        const size_t valueStart = value.find_first_not_of(Blanks);
        return HeaderField{field, trimmed(value, Blanks),
                           start + name.size() + (valueStart == std::string_view::npos ? 0 : valueStart)};
    }
    return std::nullopt;
}

// The recipe's category: the first one named; "None" names none.
std::string_view categoryOf(std::string_view categories)
{
    const std::string_view first = trimmed(categories.substr(0, categories.find(',')), Blanks);
    return equalIgnoringCase(first, "none") ? std::string_view() : first;
}

struct Line {
    std::string_view text;
    int64_t number = 0;
    size_t offset = 0;
};

// Where lines of one kind (replaced characters, NUL bytes) fall among the
// recipes, which come in the order of the text.
class LineMarks {
public:
    explicit LineMarks(const std::vector<size_t>& offsets) : offsets_(offsets) {}

    // Whether a marked line starts in [from, to); earlier marks are passed over for good.
    bool within(size_t from, size_t to)
    {
        while (next_ < offsets_.size() && offsets_[next_] < from)
            ++next_;
        return next_ < offsets_.size() && offsets_[next_] < to;
    }

private:
    const std::vector<size_t>& offsets_;
    size_t next_ = 0;
};

class Reader {
public:
    Reader(const ImportedText& text, std::string_view uncategorised)
        : lines_(text.text())
        , uncategorised_(uncategorised)
        , replaced_(text.replacedLines())
        , binary_(text.binaryLines())
    {
        report_.encoding = text.encoding();
    }

    MealMasterImport read()
    {
        while (held_ || !lines_.atEnd()) {
            const Line line = nextLine();
            if (markerOf(line.text).kind == Marker::Start)
                readRecipe(line);
        }
        return {recipes_.take(), std::move(report_)};
    }

private:
    enum class Part { Ingredients, Gap, AfterHeading, Instructions };

    struct Header {
        std::optional<std::string_view> title;
        std::string_view category;
        std::optional<std::string_view> servings;
        std::optional<std::string_view> yield;
        // The first text after the start line, which names a recipe without a title.
        std::string_view firstText;
    };

    Line nextLine()
    {
        if (held_)
            return *std::exchange(held_, std::nullopt);
        const std::string_view text = lines_.next();
        return {text, lines_.lineNumber(), lines_.offset()};
    }

    bool atEnd() const { return !held_ && lines_.atEnd(); }

    // Where what has been read of the text ends; a line held back is not read.
    size_t readUpTo() const { return held_ ? held_->offset : lines_.readUpTo(); }

    void readRecipe(const Line& start)
    {
        start_ = start;
        Header header;
        int blanks = 0;
        std::optional<Line> first;
        std::optional<HeaderField> lastField;
        while (!first) {
            if (atEnd())
                return endHeader(header);
            const Line line = nextLine();
            const Marker marker = markerOf(line.text).kind;
            if (marker == Marker::Start)
                held_ = line;
            if (marker == Marker::Start || marker == Marker::End)
                return endHeader(header);
            // The fields end at the first blank line after the title.
            if (const auto field = blanks == 0 ? headerField(line.text) : std::nullopt) {
                takeField(header, *field);
                lastField = field;
                continue;
            }
            if (isBlank(line.text)) {
                if (header.title)
                    ++blanks;
                lastField.reset();
                continue;
            }
            if (!header.title) {
                if (header.firstText.empty())
                    header.firstText = trimmed(line.text, Blanks);
                continue;
            }
            // A line indented as far as the field's value above continues it ("Categories:" over two lines).
            if (blanks == 0 && lastField && line.text.find_first_not_of(Blanks) >= lastField->valueColumn)
                continue;
            first = line;
        }
        readBody(header, *first, blanks);
    }

    static void takeField(Header& header, const HeaderField& field)
    {
        switch (field.field) {
        case Field::Title:
            if (!header.title)
                header.title = field.value;
            break;
        case Field::Categories:
            header.category = categoryOf(field.value);
            break;
        case Field::Servings:
            header.servings = field.value;
            break;
        case Field::Yield:
            header.yield = field.value;
            break;
        }
    }

    // The recipe ended within its header: a recipe without ingredients and
    // instructions, or a damaged one without a title.
    void endHeader(const Header& header)
    {
        if (!header.title || header.title->empty())
            return skip(header, SkippedRecipe::Reason::NoTitle);
        startRecipe(header);
        finish(header);
    }

    void readBody(const Header& header, Line line, int blanks)
    {
        if (header.title->empty()) {
            skipToEnd();
            return skip(header, SkippedRecipe::Reason::NoTitle);
        }
        startRecipe(header);
        // Two blank lines after the header: no ingredients, only instructions.
        part_ = Part::Ingredients;
        if (blanks >= 2 && markerOf(line.text).kind == Marker::None && !inIngredientColumns(line.text)) {
            part_ = Part::Instructions;
            instructionsStarted_ = true;
            for (int extra = 2; extra < blanks; ++extra)
                addInstruction({});
        }
        while (bodyLine(line) && !atEnd())
            line = nextLine();
        finish(header);
    }

    // Takes one line of the ingredients or instructions; false at the end of the recipe.
    bool bodyLine(const Line& line)
    {
        const MarkerLine marker = markerOf(line.text);
        switch (marker.kind) {
        case Marker::Start:
            held_ = line;
            return false;
        case Marker::End:
            endLine_ = true;
            return false;
        case Marker::Heading:
            // Kept in the instructions: an ingredient must always name a product.
            addInstruction(marker.heading);
            part_ = instructionsStarted_ ? Part::AfterHeading : Part::Ingredients;
            gapBlanks_ = 0;
            return true;
        case Marker::None:
            break;
        }
        if (part_ == Part::Instructions) {
            addInstruction(line.text);
        } else if (isBlank(line.text)) {
            if (part_ == Part::Ingredients)
                part_ = Part::Gap;
            ++gapBlanks_;
        } else if (part_ == Part::Ingredients || inIngredientColumns(line.text)) {
            part_ = Part::Ingredients;
            gapBlanks_ = 0;
            addIngredients(line.text);
        } else {
            // The layout puts one blank line after the ingredients; more belong to the instructions.
            flushGap(part_ == Part::Gap ? 1 : 0);
            part_ = Part::Instructions;
            instructionsStarted_ = true;
            addInstruction(line.text);
        }
        return true;
    }

    void flushGap(int layoutBlanks)
    {
        for (int blank = layoutBlanks; blank < gapBlanks_; ++blank)
            addInstruction({});
        gapBlanks_ = 0;
    }

    void skipToEnd()
    {
        while (!atEnd()) {
            const Line line = nextLine();
            const Marker marker = markerOf(line.text).kind;
            if (marker == Marker::Start)
                held_ = line;
            if (marker == Marker::Start || marker == Marker::End)
                return;
        }
    }

    void startRecipe(const Header& header)
    {
        recipe_ = std::make_unique<PRecipe>();
        recipe_->Level = ImportedRecipeLevel;
        recipe_->Servings = servingsOf(header.servings ? *header.servings : header.yield.value_or(""));
        last_[0] = last_[1] = nullptr;
        ingredients_ = 0;
        instructions_.clear();
        instructionsStarted_ = false;
        gapBlanks_ = 0;
        endLine_ = false;
    }

    // "4 servings" gives 4, "4 to 6" 4, "1 loaf" 1; no number, or 0, gives 1.
    uint16_t servingsOf(std::string_view yield)
    {
        uint64_t servings = 0;
        for (const char c : yield) {
            if (c < '0' || c > '9')
                break;
            servings = std::min<uint64_t>(servings * 10 + static_cast<uint64_t>(c - '0'), UINT32_MAX);
        }
        if (servings > UINT16_MAX) {
            ++report_.valuesReset;
            return 1;
        }
        return static_cast<uint16_t>(std::max<uint64_t>(servings, 1));
    }

    void addIngredients(std::string_view line)
    {
        const size_t right = rightColumnOf(line);
        addIngredient(line.substr(0, right), 0);
        if (right != std::string_view::npos)
            addIngredient(line.substr(right), 1);
    }

    void addIngredient(std::string_view part, int column)
    {
        const IngredientText text = readIngredientText(part);
        if (text.name.empty())
            return;
        if (text.continues && last_[column]) {
            continueName(*last_[column], text.name);
            return;
        }
        auto* ingredient = emplaceChild<PIngredient>(recipe_.get());
        ingredient->Level = ImportedIngredientLevel;
        ++ingredients_;
        ingredient->Checked = true;
        ingredient->Amount = amountPerServing(text.quantity);
        ingredient->UnitName = text.unit ? text.unit->name : text.unknownUnit;
        setName(*ingredient, text.name);
        last_[column] = ingredient;
    }

    float amountPerServing(std::optional<double> quantity)
    {
        if (!quantity)
            return 0;
        if (*quantity > MaxAmount) {
            ++report_.valuesReset;
            return 0;
        }
        return static_cast<float>(*quantity / recipe_->Servings);
    }

    // The name before the first ";" names the product, the rest is the manner.
    static void setName(PIngredient& ingredient, std::string_view text)
    {
        const size_t semicolon = text.find(';');
        const std::string_view name = trimmed(text.substr(0, semicolon), Blanks);
        if (semicolon == std::string_view::npos || name.empty()) {
            ingredient.ProductNameText = text;
            return;
        }
        ingredient.ProductNameText = name;
        ingredient.Manner = trimmed(text.substr(semicolon + 1), Blanks);
    }

    static void continueName(PIngredient& ingredient, std::string_view more)
    {
        if (!ingredient.Manner.empty()) {
            ingredient.Manner.append(" ").append(more);
            return;
        }
        std::string text = ingredient.ProductNameText.str().append(" ").append(more);
        ingredient.ProductNameText.clear();
        setName(ingredient, text);
    }

    void addInstruction(std::string_view line)
    {
        // The writer puts a blank in front of a line that would read as a marker.
        if (line.starts_with(' ') && markerOf(line.substr(1)).kind != Marker::None)
            line.remove_prefix(1);
        instructions_.push_back(line);
    }

    // The instructions without the line end after the last line and without
    // the blank line the layout puts before the end line; without an end
    // line, without any blank lines at their end.
    std::string takeInstructions()
    {
        while (!instructions_.empty() && isBlank(instructions_.back())) {
            instructions_.pop_back();
            if (endLine_)
                break;
        }
        size_t size = 0;
        for (const std::string_view line : instructions_)
            size += line.size() + LineEnd.size();
        std::string text;
        text.reserve(size);
        for (size_t line = 0; line < instructions_.size(); ++line) {
            if (line > 0)
                text += LineEnd;
            text += instructions_[line];
        }
        instructions_.clear();
        return text;
    }

    void finish(const Header& header)
    {
        const size_t end = readUpTo();
        if (binary_.within(start_.offset, end))
            return skip(header, SkippedRecipe::Reason::Binary);
        recipe_->Caption = cutName(*header.title);
        recipe_->Instructions = takeInstructions();
        report_.recipesWithReplacements += replaced_.within(start_.offset, end);
        ++report_.recipesRead;
        report_.ingredientsRead += ingredients_;
        appendChild(recipes_.categoryNamed(header.category.empty() ? uncategorised_ : header.category),
                    std::move(recipe_));
    }

    void skip(const Header& header, SkippedRecipe::Reason reason)
    {
        recipe_.reset();
        instructions_.clear();
        std::string_view name = header.title && !header.title->empty() ? *header.title : header.firstText;
        if (name.empty())
            name = trimmed(start_.text, Blanks);
        report_.skipped.push_back({cutName(name, SkippedNameLength), start_.number, reason});
    }

    LineCursor lines_;
    std::optional<Line> held_;
    std::string_view uncategorised_;
    LineMarks replaced_;
    LineMarks binary_;
    ImportedRecipes recipes_;
    MealMasterReport report_;

    // The recipe being read.
    Line start_;
    std::unique_ptr<PRecipe> recipe_;
    Part part_ = Part::Ingredients;
    // The last ingredient of each column, which a continuation line continues.
    PIngredient* last_[2] = {};
    int64_t ingredients_ = 0;
    // The lines of the instructions, in the text.
    std::vector<std::string_view> instructions_;
    // Whether instruction text has come: a heading after it may head notes, not ingredients.
    bool instructionsStarted_ = false;
    // Blank lines passed since the ingredients or a heading.
    int gapBlanks_ = 0;
    // The recipe ended at an end line, not at the next recipe or the end of the text.
    bool endLine_ = false;
};

} // namespace

MealMasterImport readMealMaster(const ImportedText& text, std::string_view uncategorised)
{
    return Reader(text, uncategorised).read();
}

MealMasterImport readMealMaster(std::string_view bytes, std::string_view uncategorised, TextEncoding encoding)
{
    return readMealMaster(ImportedText(bytes, encoding), uncategorised);
}

MealMasterImport readPastedMealMaster(QStringView text, std::string_view uncategorised)
{
    return readMealMaster(ImportedText(text), uncategorised);
}

MealMasterImport loadMealMaster(const QString& path, std::string_view uncategorised, TextEncoding encoding)
{
    return readMealMaster(readWholeFile(path), uncategorised, encoding);
}

} // namespace listrel
