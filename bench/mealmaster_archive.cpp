// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealmaster_archive.h"

#include <array>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

namespace listrel::bench {

namespace {

constexpr std::string_view End = "\r\n";

// Windows-1252 bytes where the names have them: è, é, ñ, ü, ê, °, ½.
constexpr std::array Dishes = {"Cr\xE8me Caramel",  "Jalape\xF1o Corn Bread",
                               "Lemon Chicken",     "Beef Stew",
                               "Apple Pie",         "Minestrone",
                               "Banana Bread",      "Pad Thai",
                               "Caf\xE9 Brownies",  "M\xFCsli Bars",
                               "Chili con Carne",   "Potato Gratin",
                               "Pumpkin Soup",      "Fish Tacos",
                               "Cr\xEApes Suzette", "Ratatouille",
                               "Gingerbread",       "Clam Chowder",
                               "Lasagne",           "Pesto Pasta"};
constexpr std::array Variants = {"Grandma's", "Quick",   "Spicy", "Easy",   "Holiday",
                                 "Low-Fat",   "Country", "Baked", "Summer", "Classic"};
constexpr std::array Categories = {"Main dish",  "Desserts", "Breads", "Soups",  "Salads",
                                   "Vegetables", "Poultry",  "Beef",   "Cakes",  "Cookies",
                                   "Appetizers", "Seafood",  "Pasta",  "Holiday"};
constexpr std::array Products = {"all-purpose flour",
                                 "granulated sugar",
                                 "brown sugar",
                                 "butter",
                                 "eggs",
                                 "milk",
                                 "salt",
                                 "black pepper",
                                 "baking soda",
                                 "baking powder",
                                 "vanilla extract",
                                 "olive oil",
                                 "garlic",
                                 "onion",
                                 "celery",
                                 "carrots",
                                 "chicken broth",
                                 "tomatoes",
                                 "tomato paste",
                                 "ground beef",
                                 "chicken breasts",
                                 "parsley",
                                 "oregano",
                                 "basil",
                                 "thyme",
                                 "cinnamon",
                                 "nutmeg",
                                 "lemon juice",
                                 "sour cream",
                                 "cheddar cheese",
                                 "parmesan cheese",
                                 "rice",
                                 "potatoes",
                                 "green pepper",
                                 "mushrooms",
                                 "heavy cream",
                                 "honey",
                                 "walnuts",
                                 "raisins",
                                 "water"};
constexpr std::array Manners = {"chopped",           "finely diced",        "melted",   "softened", "beaten", "divided",
                                "peeled and sliced", "at room temperature", "to taste", "packed"};
// Codes of the unit column, and the words loose writers put in their place.
constexpr std::array Codes = {"c ", "tb", "ts", "oz", "lb", "  ", "pk", "cn", "lg", "md", "ea", "g "};
constexpr std::array Words = {"c.", "tsp.", "Tbsp", "cups", "ounces", "lb.", "pinch", "can"};
constexpr std::array Quantities = {"1",   "2", "3", "1/2", "1/4", "3/4", "1 1/2", "2 1/2",
                                   "1/3", "4", "8", "12",  "1-2", "6",   "10",    "16"};
constexpr std::array Headings = {"SAUCE", "FILLING", "TOPPING", "CRUST", "Dry Ingredients", "GLAZE", "DRESSING"};
constexpr std::array Sentences = {
    "Preheat the oven to 350\xB0"
    "F and grease a 9x13-inch baking pan.",
    "In a large bowl, cream the butter and sugar until light and fluffy, about 3 minutes.",
    "Beat in the eggs one at a time, then stir in the vanilla.",
    "Combine the flour, baking soda and salt; gradually add to the creamed mixture.",
    "Heat the oil in a heavy skillet over medium heat and saut\xE9 the onion until soft.",
    "Add the garlic and cook 1 minute longer, stirring constantly so it does not burn.",
    "Stir in the broth and tomatoes, bring to a boil, then reduce the heat and simmer, covered, for 30 minutes.",
    "Season to taste with salt and pepper and serve hot with crusty bread.",
    "Pour the batter into the prepared pan and bake for 25 to 30 minutes, until a toothpick comes out clean.",
    "Cool in the pan for 10 minutes before turning out onto a wire rack.",
    "Meanwhile, whisk the dressing ingredients together and chill until needed.",
    "Can be made a day ahead; cover and refrigerate, then reheat gently before serving.",
    "Makes about \xBD cup more sauce than you need; it keeps a week in the refrigerator.",
    "From the kitchen of a friend, who got it from her mother's recipe box."};
constexpr std::array Junk = {"From: cook@example.org\r\nSubject: Re: recipes wanted\r\n\r\n",
                             "=== The Cooking Board === Message 123 of 4567 ===\r\n\r\n",
                             "-- \r\nPosted to the recipe echo\r\n\r\n\r\n", "\f\r\n"};

class ArchiveWriter {
public:
    explicit ArchiveWriter(uint32_t seed) : random_(seed) {}

    std::string archive(int recipes)
    {
        for (int i = 0; i < recipes; ++i) {
            if (chance(8))
                out_ += pick(Junk);
            recipe(i);
        }
        return std::move(out_);
    }

private:
    template <class List>
    const char* pick(const List& list)
    {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random_)];
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    void line(std::string_view text) { out_.append(text).append(End); }

    void recipe(int number)
    {
        const int family = between(1, 10);
        const bool mmmmm = family <= 6;
        if (mmmmm)
            line("MMMMM----- Recipe via Meal-Master (tm) v8.02");
        else if (family <= 9)
            line("---------- Recipe via Meal-Master (tm) v8.05");
        else
            line(chance(50) ? "----- Exported by SomeProgram v4.0 [Meal-Master Export Format] -----"
                            : "------------- Recipe Extracted from Meal-Master (tm) Database --------------");
        line(mmmmm ? " " : "");
        line("      Title: " + std::string(pick(Variants)) + ' ' + pick(Dishes) + ' ' + std::to_string(number));
        line(" Categories: " + std::string(pick(Categories)) + ", " + pick(Categories));
        line(chance(50) ? "      Yield: " + std::to_string(between(1, 12)) + " servings"
                        : "   Servings: " + std::to_string(between(1, 12)));
        line(mmmmm ? " " : "");
        ingredients(chance(30));
        line(mmmmm ? " " : "");
        instructions();
        line("");
        line(mmmmm ? "MMMMM" : "-----");
        line("");
    }

    // Two columns leave no room for a preparation.
    std::string ingredient(bool preparation)
    {
        char text[96];
        const bool loose = chance(10);
        std::string name = pick(Products);
        if (preparation && chance(20))
            name += std::string("; ") + pick(Manners);
        if (loose)
            std::snprintf(text, sizeof text, "%s %s %s", pick(Quantities), pick(Words), name.c_str());
        else
            std::snprintf(text, sizeof text, "%7s %s %s", pick(Quantities), pick(Codes), name.c_str());
        return text;
    }

    void ingredients(bool twoColumns)
    {
        const int count = between(8, 16);
        for (int i = 0; i < count; ++i) {
            if (i == count / 2 && chance(25)) {
                const std::string heading = pick(Headings);
                line(chance(50) ? "MMMMM-----------------------" + heading + "------------------------"
                                : "-----" + heading + "-----");
            }
            std::string left = ingredient(!twoColumns);
            if (!twoColumns) {
                line(left);
                if (chance(10))
                    line("           -or more to taste");
                continue;
            }
            left.resize(39, ' ');
            line(left + "  " + ingredient(false));
        }
    }

    // Paragraphs of sentences wrapped at about 70 characters, as the format's writers keep them.
    void instructions()
    {
        const int paragraphs = between(1, 3);
        for (int p = 0; p < paragraphs; ++p) {
            if (p > 0)
                line("");
            std::string current = "  ";
            const int sentences = between(2, 3);
            for (int s = 0; s < sentences; ++s) {
                std::string_view sentence = pick(Sentences);
                while (!sentence.empty()) {
                    const size_t word = sentence.find(' ');
                    const std::string_view next = sentence.substr(0, word);
                    if (current.size() + next.size() + 1 > 72) {
                        line(current);
                        current = "  ";
                    }
                    if (current.size() > 2)
                        current += ' ';
                    current += next;
                    sentence.remove_prefix(word == std::string_view::npos ? sentence.size() : word + 1);
                }
            }
            line(current);
        }
    }

    std::mt19937 random_;
    std::string out_;
};

} // namespace

std::string realisticMealMasterArchive(int recipes, uint32_t seed)
{
    return ArchiveWriter(seed).archive(recipes);
}

std::string hugeMealMasterRecipe(int ingredients, bool distinctNames)
{
    std::string text = "---------- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Everything\r\n"
                       " Categories: Test\r\n      Yield: 4 servings\r\n\r\n";
    std::mt19937 random(1);
    text.reserve(static_cast<size_t>(ingredients) * 24 + 256);
    char row[64];
    for (int i = 0; i < ingredients; ++i) {
        const char* quantity = Quantities[random() % 5];
        const char* code = Codes[random() % 8];
        if (distinctNames)
            std::snprintf(row, sizeof row, "%7s %s item%06d\r\n", quantity, code, i);
        else
            std::snprintf(row, sizeof row, "%7s %s %.10s\r\n", quantity, code, Products[random() % Products.size()]);
        text += row;
    }
    text += "\r\n  Mix everything.\r\n-----\r\n";
    return text;
}

} // namespace listrel::bench
