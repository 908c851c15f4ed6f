// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/imported_text.h"
#include "exchange/ingredient_line.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace listrel {
namespace {

struct LineCase {
    const char* line; // UTF-8, as a page writes it
    std::optional<double> quantity;
    const char* unit;
    const char* product; // Windows-1252
    const char* manner;
};

// Read as the web reader reads each line: through ImportedText, which writes out what the code page lacks.
IngredientLine readPageLine(const char* utf8)
{
    const QString text = QString::fromUtf8(utf8);
    const ImportedText imported{QStringView(text)};
    return readIngredientLine(imported.text());
}

// The texts of the cases are UTF-8; what is read is Windows-1252.
void expectLine(const LineCase& c)
{
    const IngredientLine read = readPageLine(c.line);
    SCOPED_TRACE(c.line);
    ASSERT_EQ(read.quantity.has_value(), c.quantity.has_value());
    if (c.quantity) {
        EXPECT_NEAR(*read.quantity, *c.quantity, 1e-9);
    }
    EXPECT_EQ(read.unit, QString::fromUtf8(c.unit).toLatin1().toStdString());
    EXPECT_EQ(read.product, QString::fromUtf8(c.product).toLatin1().toStdString());
    EXPECT_EQ(read.manner, QString::fromUtf8(c.manner).toLatin1().toStdString());
}

TEST(IngredientLine, ReadsAmountUnitProductAndManner)
{
    const LineCase cases[] = {
        // Numbers, decimals, fractions, mixed numbers.
        {"3 eggs", 3, "", "eggs", ""},
        {"0.5 l milk", 0.5, "l", "milk", ""},
        {"1,5 kg Mehl", 1.5, "kg", "Mehl", ""},
        {"1/2 cup sugar", 0.5, "cup", "sugar", ""},
        {"1 1/2 cups flour", 1.5, "cup", "flour", ""},
        {"1-1/2 cups flour", 1.5, "cup", "flour", ""},
        {"½ tsp salt", 0.5, "tsp", "salt", ""},
        {"1 ½ cups all-purpose flour", 1.5, "cup", "all-purpose flour", ""},
        {"1½ cups water", 1.5, "cup", "water", ""},
        {"⅓ cup oil", 1.0 / 3, "cup", "oil", ""},
        {"1⅓ cups milk", 1 + 1.0 / 3, "cup", "milk", ""},
        {"¾ cup cream", 0.75, "cup", "cream", ""},
        {"⅛ teaspoon nutmeg", 0.125, "tsp", "nutmeg", ""},
        {"1⁄4 cup honey", 0.25, "cup", "honey", ""},
        // Ranges count by their first number.
        {"2-3 cloves garlic, minced", 2, "cloves", "garlic", "minced"},
        {"2 to 3 tablespoons lemon juice", 2, "tbsp", "lemon juice", ""},
        {"2–3 EL Zitronensaft", 2, "tbsp", "Zitronensaft", ""},
        // English units in their spellings and plurals.
        {"2 Tbsp. butter", 2, "tbsp", "butter", ""},
        {"1 tbsp olive oil", 1, "tbsp", "olive oil", ""},
        {"2 teaspoons vanilla extract", 2, "tsp", "vanilla extract", ""},
        {"200g dark chocolate", 200, "g", "dark chocolate", ""},
        {"250 grams butter", 250, "g", "butter", ""},
        {"100 ml cream", 100, "ml", "cream", ""},
        {"8 oz cream cheese", 8, "oz", "cream cheese", ""},
        {"12 ounces spaghetti", 12, "oz", "spaghetti", ""},
        {"2 lbs chicken thighs", 2, "lb", "chicken thighs", ""},
        {"1 pound ground beef", 1, "lb", "ground beef", ""},
        {"1 pinch of salt", 1, "pinch", "salt", ""},
        {"a pinch of cayenne", 1, "pinch", "cayenne", ""},
        {"2 cans chickpeas, rinsed", 2, "can", "chickpeas", "rinsed"},
        {"1 (14 ounce) can diced tomatoes, drained", 1, "can", "diced tomatoes", "drained, 14 ounce"},
        {"1 package (8 oz) cream cheese, softened", 1, "pack", "cream cheese", "softened, 8 oz"},
        {"3 sprigs fresh thyme", 3, "sprigs", "fresh thyme", ""},
        {"4 cloves of garlic", 4, "cloves", "garlic", ""},
        // German units.
        {"2 EL Olivenöl", 2, "tbsp", "Olivenöl", ""},
        {"1 TL Salz", 1, "tsp", "Salz", ""},
        {"1 Prise Zucker", 1, "pinch", "Zucker", ""},
        {"1 Bund Petersilie, gehackt", 1, "bunch", "Petersilie", "gehackt"},
        {"3 Stück Eier", 3, "piece", "Eier", ""},
        {"1 Dose Tomaten", 1, "can", "Tomaten", ""},
        {"1 Päckchen Backpulver", 1, "pack", "Backpulver", ""},
        {"2 Zehen Knoblauch", 2, "Zehen", "Knoblauch", ""},
        {"500 g Kartoffeln (mehligkochend)", 500, "g", "Kartoffeln", "mehligkochend"},
        // No amount, notes only, bullets.
        {"Salt and pepper, to taste", std::nullopt, "", "Salt and pepper", "to taste"},
        {"Zest of 1 lemon", std::nullopt, "", "Zest of 1 lemon", ""},
        {"- 2 carrots", 2, "", "carrots", ""},
        {"• 1 onion (large), diced", 1, "", "onion", "diced, large"},
        {"(optional)", std::nullopt, "", "optional", ""},
        {"2 large eggs", 2, "large", "eggs", ""},
        {"1 cup", 1, "", "cup", ""},
    };
    for (const LineCase& c : cases)
        expectLine(c);
}

// Lines that hold no ingredient as a whole give what they hold, nothing made up.
TEST(IngredientLine, ReadsOddLinesAsTheyAre)
{
    const LineCase cases[] = {
        {"", std::nullopt, "", "", ""},
        {"   ", std::nullopt, "", "", ""},
        {"((", std::nullopt, "", "(", ""},
        {"2 (", 2, "", "", ""},
        {"1/0 cup", std::nullopt, "", "1/0 cup", ""},
        {", , salt", std::nullopt, "", "salt", ""},
        {"3", 3, "", "", ""},
    };
    for (const LineCase& c : cases)
        expectLine(c);
}

} // namespace
} // namespace listrel
