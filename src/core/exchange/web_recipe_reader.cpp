// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/web_recipe_reader.h"

#include "exchange/imported_recipes.h"
#include "exchange/imported_text.h"
#include "exchange/ingredient_line.h"
#include "exchange/microdata.h"
#include "exchange/page_scripts.h"
#include "exchange/schema_recipe.h"
#include "exchange/tolerant_json.h"
#include "io/files.h"
#include "model/item_tree.h"
#include "model/value_limits.h"
#include "recipes/amount_text.h"
#include "recipes/recipe_fields.h"
#include "text/text_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>

namespace listrel {

namespace {

constexpr std::string_view LineEnd = "\r\n";
// A preparation time is stored as a fraction of a day: 90 minutes is 90 / 1440 = 0.0625.
constexpr double MinutesPerDay = 24 * 60;
// Real pages nest their elements a few dozen deep; the HTML5 parser takes
// quadratic time on a page nested thousands deep, which holds no recipe a
// person reads.
constexpr int MaxMicrodataNesting = 1000;

bool isWebAddress(const QUrl& url)
{
    // Only http or https with a host counts; "file:" addresses and relative references do not.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

int64_t lineOf(std::string_view page, size_t offset)
{
    return 1 + std::count(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
}

// Texts of one recipe in the code page of the data files; whether any
// character had to be replaced by its closest text.
class RecipeTexts {
public:
    std::string keep(const QString& text)
    {
        const ImportedText imported{QStringView(text)};
        // Once any text of the recipe needed a replacement the flag stays set, so it reports the
        // recipe, not one field.
        replaced_ = replaced_ || !imported.replacedLines().empty();
        return std::string(imported.text());
    }

    bool replaced() const { return replaced_; }

private:
    bool replaced_ = false;
};

class Reader {
public:
    Reader(std::string_view page, std::string_view uncategorised, const QString& pageAddress)
        : page_(page)
        , uncategorised_(uncategorised)
        , pageAddress_(pageAddress)
    {
    }

    WebRecipeImport read()
    {
        // JSON-LD scripts are read first, in page order, each with the offset its recipes are
        // reported at; microdata is read only when they gave no recipe read or skipped, the page
        // has microdata, and it nests no deeper than the limit.
        const PageScripts scripts = scanPage(page_);
        imported_.report.encoding = detectEncoding(page_);
        base_ = QUrl(pageAddress_.isEmpty() ? fromView(scripts.canonicalAddress) : pageAddress_);
        // A base that is no web address is cleared, so relative references stay as the page writes
        // them.
        if (!isWebAddress(base_))
            base_ = QUrl();
        for (size_t script = 0; script < scripts.jsonLd.size(); ++script)
            for (const QJsonObject& recipe : findSchemaRecipes(readTolerantJson(scripts.jsonLd[script])))
                addRecipe(readSchemaRecipe(recipe), scripts.jsonLdOffsets[script]);
        if (imported_.report.recipesRead == 0 && imported_.report.skipped.empty() && scripts.hasMicrodata
            && scripts.nesting <= MaxMicrodataNesting)
            for (const QJsonObject& recipe : findSchemaRecipes(readMicrodata(page_)))
                addRecipe(readSchemaRecipe(recipe), 0);
        imported_.recipes = recipes_.take();
        return std::move(imported_);
    }

private:
    void addRecipe(const SchemaRecipe& read, size_t offset)
    {
        // A page may describe the same recipe twice, in two scripts or in two forms.
        if (!seen_.insert(read.name + read.ingredients.join(QLatin1Char('\n'))).second)
            return;
        RecipeTexts texts;
        const std::string name = cutName(texts.keep(read.name));
        if (name.empty()) {
            const QString first = read.ingredients.value(0, read.instructions.value(0));
            imported_.report.skipped.push_back(
                {cutName(texts.keep(first), 80), lineOf(page_, offset), SkippedRecipe::Reason::NoTitle});
            return;
        }
        auto recipe = std::make_unique<PRecipe>();
        recipe->Level = ImportedRecipeLevel;
        recipe->Caption = name;
        // Servings are set before any ingredient, because each amount is divided by them.
        recipe->Servings = servingsOf(read.yields, texts);
        recipe->PrepTime = preparationTime(read.minutes);
        recipe->Energy = nutrient(read.energy);
        recipe->Fat = nutrient(read.fat);
        recipe->Carbo = nutrient(read.carbohydrates);
        recipe->Proteines = nutrient(read.protein);

        // Ingredient headings collected here come before the steps, so "For the sauce:" heads the
        // instructions, not the ingredients.
        std::vector<std::string> lines;
        for (const QString& text : read.ingredients)
            addIngredient(*recipe, texts.keep(text), lines);
        for (const QString& step : read.instructions)
            lines.push_back(texts.keep(step));
        if (const QString address = sourceAddress(read.address); !address.isEmpty()) {
            // The blank line separates the source from earlier lines; with none, "Source:" is the
            // first line.
            if (!lines.empty())
                lines.emplace_back();
            lines.push_back("Source: " + texts.keep(address));
        }
        recipe->Instructions = joined(lines);

        const std::string category = cutName(texts.keep(read.category));
        auto* added = static_cast<PRecipe*>(
            appendChild(recipes_.categoryNamed(category.empty() ? uncategorised_ : category), std::move(recipe)));
        // A reference resolved to a web address is kept fully encoded; with no base, the reference
        // as written is kept for loadWebRecipes to look up beside the page; otherwise no picture
        // is recorded.
        if (const QUrl picture = resolved(read.image); !read.image.isEmpty() && isWebAddress(picture))
            imported_.pictures.push_back(
                {added, picture.toString(QUrl::FullyEncoded).toStdString(), WebRecipePicture::Saved::NotLooked, {}});
        else if (!read.image.isEmpty() && base_.isEmpty())
            imported_.pictures.push_back({added, read.image.toStdString(), WebRecipePicture::Saved::NotLooked, {}});
        ++imported_.report.recipesRead;
        // The flag adds 0 or 1.
        imported_.report.recipesWithReplacements += texts.replaced();
    }

    // An ingredient, or a heading of the ingredients ("For the sauce:"),
    // which goes into the instructions: an ingredient always names a product.
    void addIngredient(PRecipe& recipe, const std::string& text, std::vector<std::string>& headings)
    {
        const IngredientLine line = readIngredientLine(text);
        if (line.product.empty())
            return;
        // A line with no quantity, unit or manner whose product ends in ":" is a heading, not an
        // ingredient.
        if (!line.quantity && line.unit.empty() && line.manner.empty() && line.product.ends_with(':')) {
            headings.push_back(line.product);
            return;
        }
        auto* ingredient = emplaceChild<PIngredient>(&recipe);
        ingredient->Level = ImportedIngredientLevel;
        ingredient->Checked = true;
        ingredient->Amount = amountPerServing(line.quantity, recipe.Servings);
        ingredient->UnitName = line.unit;
        ingredient->ProductNameText = line.product;
        ingredient->Manner = line.manner;
        ++imported_.report.ingredientsRead;
    }

    float amountPerServing(std::optional<double> quantity, uint16_t servings)
    {
        if (!quantity)
            return 0;
        // The whole quantity is checked before dividing; servings are at least 1, so 2 cups for 4
        // servings gives 0.5.
        if (*quantity > MaxAmount) {
            ++imported_.report.valuesReset;
            return 0;
        }
        return static_cast<float>(*quantity / servings);
    }

    // The first number a yield names ("4", "4 servings", "Makes 12", "4-6"); 1 without one.
    uint16_t servingsOf(const QStringList& yields, RecipeTexts& texts)
    {
        for (const QString& yield : yields) {
            const std::string text = texts.keep(yield);
            // The number is read from the first digit on: "Makes 12" gives 12, "2.5 servings"
            // floors to 2, "0.5" rises to 1.
            const size_t digit = text.find_first_of("0123456789");
            if (digit == std::string::npos)
                continue;
            const auto amount = leadingAmount(std::string_view(text).substr(digit));
            if (!amount)
                continue;
            // A count too large for the field is reported and replaced by one serving.
            if (amount->value > UINT16_MAX) {
                ++imported_.report.valuesReset;
                return 1;
            }
            return static_cast<uint16_t>(std::max(1.0, std::floor(amount->value)));
        }
        return 1;
    }

    // The time of day that stands for the duration; a day or more is beyond it.
    DateTime preparationTime(std::optional<double> minutes)
    {
        if (!minutes)
            return 0;
        const double whole = std::round(*minutes);
        // The negated test also catches NaN; a day or more, or a negative time, is reported and
        // left at 0.
        if (!(whole >= 0 && whole < MinutesPerDay)) {
            ++imported_.report.valuesReset;
            return 0;
        }
        return whole / MinutesPerDay;
    }

    uint16_t nutrient(std::optional<double> value)
    {
        if (!value)
            return 0;
        const double whole = std::round(*value);
        // NaN, negative values and values above 65535 are reported and stored as 0.
        if (!(whole >= 0 && whole <= UINT16_MAX)) {
            ++imported_.report.valuesReset;
            return 0;
        }
        return static_cast<uint16_t>(whole);
    }

    QUrl resolved(const QString& address) const
    {
        const QUrl url(address);
        // With no base, the address is taken as written, relative or not.
        return base_.isEmpty() ? url : base_.resolved(url);
    }

    // The address the recipe was read from: the one it was fetched from, else
    // the recipe's own, else the one the page gives itself.
    QString sourceAddress(const QString& recipeAddress) const
    {
        if (!pageAddress_.isEmpty())
            return pageAddress_;
        if (const QUrl own = resolved(recipeAddress); isWebAddress(own))
            return own.toString();
        // Empty when no base is known, so no "Source:" line is written.
        return base_.toString();
    }

    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (size_t line = 0; line < lines.size(); ++line) {
            if (line > 0)
                text += LineEnd;
            text += lines[line];
        }
        return text;
    }

    std::string_view page_;
    std::string_view uncategorised_;
    QString pageAddress_;
    QUrl base_;
    ImportedRecipes recipes_;
    WebRecipeImport imported_;
    std::set<QString> seen_;
};

// The folder a browser saves a page's files in: "NAME_files" beside "NAME.html".
QString filesFolder(const QString& page)
{
    const QFileInfo info(page);
    // "/p/Pie.html" gives "/p/Pie_files"; only the last suffix is dropped, so "Pie.v2.html" gives
    // "Pie.v2_files".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_files"));
}

// The file a browser saved for a picture at the web address `address`: "NAME_files/FILE".
void findSaved(const QString& page, const QUrl& address, WebRecipePicture& picture)
{
    const QString file = address.fileName();
    picture.saved = WebRecipePicture::Saved::NotThere;
    if (file.isEmpty())
        return;
    const QString saved = QDir(filesFolder(page)).filePath(file);
    if (QFileInfo(saved).isFile()) {
        picture.saved = WebRecipePicture::Saved::Found;
        picture.file = saved;
    }
}

// The file a page names relative to itself, which must lie in its files
// folder: no absolute path, no other scheme, no "..", no link leading out.
void findRelative(const QString& page, const QString& reference, WebRecipePicture& picture)
{
    const QUrl url(reference);
    const QString path = url.path(QUrl::FullyDecoded);
    // The decoded path is split, so ".." written as "%2E%2E" is caught too.
    const bool climbs = path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || path.isEmpty() || QDir::isAbsolutePath(path) || climbs
        || path.contains(QLatin1Char('\\'))) {
        picture.saved = WebRecipePicture::Saved::Outside;
        return;
    }
    const QString folder = QDir::cleanPath(filesFolder(page));
    const QString file = QDir::cleanPath(QFileInfo(page).dir().filePath(path));
    // The "/" after the folder keeps "Pie_files2/x" from passing as inside "Pie_files".
    if (!file.startsWith(folder + QLatin1Char('/'))) {
        picture.saved = WebRecipePicture::Saved::Outside;
        return;
    }
    if (!QFileInfo(file).isFile()) {
        picture.saved = WebRecipePicture::Saved::NotThere;
        return;
    }
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    // Canonical paths resolve links, so a link inside the folder that leads out of it is Outside.
    if (!QFileInfo(file).canonicalFilePath().startsWith(realFolder + QLatin1Char('/'))) {
        picture.saved = WebRecipePicture::Saved::Outside;
        return;
    }
    picture.saved = WebRecipePicture::Saved::Found;
    picture.file = file;
}

} // namespace

WebRecipeImport readWebRecipes(std::string_view page, std::string_view uncategorised, const QString& pageAddress)
{
    return Reader(page, uncategorised, pageAddress).read();
}

WebRecipeImport loadWebRecipes(const QString& path, std::string_view uncategorised)
{
    WebRecipeImport imported = readWebRecipes(readWholeFile(path), uncategorised);
    for (WebRecipePicture& picture : imported.pictures) {
        const QUrl address(QString::fromStdString(picture.address));
        // Web addresses are looked up by file name in the files folder; anything else is a
        // reference relative to the page.
        if (isWebAddress(address))
            findSaved(path, address, picture);
        else
            findRelative(path, QString::fromStdString(picture.address), picture);
        if (picture.saved != WebRecipePicture::Saved::Found)
            continue;
        bool lossless = false;
        const Text kept = toCp1252(picture.file, &lossless);
        // The field is set only when the path converts to CP1252 without loss and fits the field;
        // otherwise the picture keeps its file but the recipe names none.
        if (lossless && kept.size() <= MaxPicturePathLength)
            picture.recipe->PictureFile = kept;
    }
    return imported;
}

} // namespace listrel
