// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_files.h"
#include "tool_run.h"

#include "grocery/list_document.h"
#include "text/text_codec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace listrel::tool::test {
namespace {

QJsonObject parsed(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QJsonArray nodesOf(const QJsonObject& dump, int tree)
{
    return dump["trees"].toArray()[tree].toObject()["nodes"].toArray();
}

QString utf8(std::string_view cp1252)
{
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

// The member names of the first node of `kind` in the order printed.
std::vector<std::string> keysOfFirst(const std::string& json, const std::string& kind)
{
    const size_t start = json.find("{\"kind\": \"" + kind + "\"");
    const size_t end = json.find("\"children\": ", start);
    if (start == std::string::npos || end == std::string::npos)
        return {};
    const std::string node = json.substr(start, end - start);
    static const std::regex Key(R"re("(\w+)": )re");
    std::vector<std::string> keys;
    for (auto match = std::sregex_iterator(node.begin(), node.end(), Key); match != std::sregex_iterator(); ++match)
        keys.push_back((*match)[1]);
    return keys;
}

// Checks that the JSON nodes mirror the forest below `root`: kinds, levels and nesting.
void expectSameShape(const QJsonArray& nodes, const PItem* root)
{
    int index = 0;
    for (const PItem* child = root->FirstChild; child; child = child->Next, ++index) {
        ASSERT_LT(index, nodes.size());
        const QJsonObject node = nodes[index].toObject();
        EXPECT_EQ(node["level"].toInt(), child->Level);
        expectSameShape(node["children"].toArray(), child);
    }
    EXPECT_EQ(index, nodes.size());
}

class DumpedKitchen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("kitchen.dat");
        writeBytes(path, writeDatabase(db));
        dump = runToolWith({"dump", pathOf(path)});
        ASSERT_EQ(dump.exitCode, Success) << dump.err;
        json = parsed(dump.out);
    }

    const PProduct& cream() const { return *as<PProduct>(db.GroceryTree->FirstChild->FirstChild->FirstChild); }
    const PRecipe& recipe() const { return *as<PRecipe>(db.RecipeTree->FirstChild->FirstChild); }

    QTemporaryDir dir;
    Database db = sampleKitchen();
    ToolRun dump;
    QJsonObject json;
};

TEST_F(DumpedKitchen, HoldsTheVersionAndTheSixTreesInFileOrderWithTheirNesting)
{
    EXPECT_EQ(json["version"].toInt(), FileVersion);
    const QJsonArray trees = json["trees"].toArray();
    const PItem* roots[] = {db.GroceryTree.get(), db.RecipeTree.get(), db.EventTree.get(),
                            db.UnitList.get(),    db.MannerList.get(), db.MealList.get()};
    const char* names[] = {"GroceryTree", "RecipeTree", "EventTree", "UnitList", "MannerList", "MealList"};
    ASSERT_EQ(trees.size(), std::ssize(roots));
    for (int i = 0; i < trees.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(trees[i].toObject()["name"].toString(), names[i]);
        expectSameShape(nodesOf(json, i), roots[i]);
    }
    EXPECT_TRUE(dump.out.ends_with("}\n"));
}

TEST_F(DumpedKitchen, NamesEveryStoredFieldInStreamOrder)
{
    using Keys = std::vector<std::string>;
    const std::pair<std::string, Keys> cases[] = {
        {"PStore", {"kind", "level", "Caption"}},
        {"PCategory", {"kind", "level", "Caption"}},
        {"PProduct",
         {"kind", "level", "Number", "Barcode", "Coupon", "OnList", "CouponExpires", "Fat", "Carbo", "Proteines",
          "Energy", "AmountNum", "AmountDen", "Amount", "Price", "Caption", "Comments", "PictureFile", "UnitName"}},
        {"PRecipeCat", {"kind", "level", "Caption"}},
        {"PRecipe",
         {"kind", "level", "Servings", "Fat", "Carbo", "Proteines", "Energy", "PrepTime", "Reserved2", "Reserved1",
          "Caption", "PictureFile", "ReservedText2", "ReservedText1", "ReservedText3", "Instructions"}},
        {"PIngredient",
         {"kind", "level", "ProductNumber", "Amount", "AmountNum", "AmountDen", "Checked", "UnitName", "Manner",
          "CategoryNameText", "ProductNameText"}},
        {"PEvent", {"kind", "level", "When", "Caption", "Meal"}},
        {"PUnit", {"kind", "level", "Caption"}},
    };
    for (const auto& [kind, keys] : cases)
        EXPECT_EQ(keysOfFirst(dump.out, kind), keys) << kind;
}

TEST_F(DumpedKitchen, PrintsProductValuesExactlyAndTextsAsUtf8)
{
    const PProduct& p = cream();
    const QJsonObject node = nodesOf(json, 0)[0].toObject()["children"][0]["children"][0].toObject();
    EXPECT_EQ(node["kind"].toString(), "PProduct");
    EXPECT_EQ(node["Number"].toInt(), p.Number);
    EXPECT_NE(dump.out.find("\"Barcode\": " + std::to_string(p.Barcode) + ","), std::string::npos);
    EXPECT_NE(dump.out.find("\"Barcode\": " + std::to_string(std::numeric_limits<int64_t>::min()) + ","),
              std::string::npos);
    EXPECT_EQ(node["Coupon"].toBool(), p.Coupon);
    EXPECT_EQ(node["OnList"].toBool(), false) << "a database stream does not keep the list";
    EXPECT_EQ(node["CouponExpires"].toDouble(), p.CouponExpires);
    EXPECT_EQ(node["Fat"].toInt(), p.Fat);
    EXPECT_EQ(node["Energy"].toInt(), p.Energy);
    EXPECT_EQ(node["AmountNum"].toInt(), p.AmountNum);
    EXPECT_EQ(node["AmountDen"].toInt(), p.AmountDen);
    EXPECT_EQ(static_cast<float>(node["Amount"].toDouble()), p.Amount);
    EXPECT_EQ(static_cast<float>(node["Price"].toDouble()), p.Price);
    EXPECT_EQ(node["Caption"].toString(), QString::fromUtf8("Crème fraîche €"));
    EXPECT_EQ(node["Comments"].toString(), utf8(p.Comments));
    EXPECT_EQ(node["PictureFile"].toString(), utf8(p.PictureFile));
    EXPECT_EQ(node["UnitName"].toString(), utf8(p.UnitName));
}

TEST_F(DumpedKitchen, PrintsRecipeAndIngredientValuesExactly)
{
    const PRecipe& r = recipe();
    const QJsonObject node = nodesOf(json, 1)[0].toObject()["children"][0].toObject();
    EXPECT_EQ(node["Servings"].toInt(), r.Servings);
    EXPECT_EQ(node["PrepTime"].toDouble(), r.PrepTime);
    EXPECT_NE(dump.out.find("\"Reserved2\": " + std::to_string(r.Reserved2) + ","), std::string::npos);
    EXPECT_NE(dump.out.find("\"Reserved1\": " + std::to_string(r.Reserved1) + ","), std::string::npos);
    EXPECT_EQ(node["ReservedText1"].toString(), utf8(r.ReservedText1));
    EXPECT_EQ(node["ReservedText2"].toString(), utf8(r.ReservedText2));
    EXPECT_EQ(node["ReservedText3"].toString(), utf8(r.ReservedText3));
    EXPECT_EQ(node["Instructions"].toString(), utf8(r.Instructions)) << "quotes, backslashes and controls escaped";

    const QJsonArray ingredients = node["children"].toArray();
    ASSERT_EQ(ingredients.size(), 2);
    int index = 0;
    for (const PItem* child = r.FirstChild; child; child = child->Next, ++index) {
        const auto& ing = *as<PIngredient>(child);
        const QJsonObject printed = ingredients[index].toObject();
        EXPECT_EQ(printed["ProductNumber"].toInt(), ing.Product->Number);
        EXPECT_EQ(static_cast<float>(printed["Amount"].toDouble()), ing.Amount);
        EXPECT_EQ(printed["AmountDen"].toInt(), ing.AmountDen);
        EXPECT_EQ(printed["Checked"].toBool(), ing.Checked);
        EXPECT_EQ(printed["Manner"].toString(), utf8(ing.Manner));
        EXPECT_EQ(printed["UnitName"].toString(), utf8(ing.UnitName));
        EXPECT_EQ(printed["ProductNameText"].toString(), "") << "a database links its products instead";
    }
}

TEST(DumpDocuments, ListDocumentHoldsTheProductsOnTheList)
{
    QTemporaryDir dir;
    Database db = sampleKitchen();
    const QString path = dir.filePath("week.glx");
    writeBytes(path, writeListDocument(db.GroceryTree.get()));

    const ToolRun dump = runToolWith({"dump", pathOf(path)});
    ASSERT_EQ(dump.exitCode, Success) << dump.err;
    const QJsonArray trees = parsed(dump.out)["trees"].toArray();
    ASSERT_EQ(trees.size(), 1);
    EXPECT_EQ(trees[0]["name"].toString(), "GroceryTree");
    const QJsonArray stores = trees[0]["nodes"].toArray();
    ASSERT_EQ(stores.size(), 2);
    EXPECT_EQ(stores[0]["children"][0]["children"].toArray().size(), 1) << "the cream is on the list";
    EXPECT_EQ(stores[1]["children"][0]["children"].toArray().size(), 0) << "the eggs are not";
}

TEST(DumpDocuments, ExchangeFileNamesTheProductsOfItsIngredients)
{
    QTemporaryDir dir;
    Database db = sampleKitchen();
    writeDatabase(db); // numbers the products
    const QString path = dir.filePath("pancakes.rdat");
    writeBytes(path, exchangeDocument(db.RecipeTree.get()));

    const ToolRun dump = runToolWith({"dump", pathOf(path)});
    ASSERT_EQ(dump.exitCode, Success) << dump.err;
    const QJsonArray trees = parsed(dump.out)["trees"].toArray();
    ASSERT_EQ(trees.size(), 1);
    EXPECT_EQ(trees[0]["name"].toString(), "RecipeTree");
    const QJsonObject first = trees[0]["nodes"][0]["children"][0]["children"][0].toObject();
    const auto* cream = as<PIngredient>(db.RecipeTree->FirstChild->FirstChild->FirstChild)->Product;
    EXPECT_EQ(first["ProductNameText"].toString(), utf8(cream->Caption));
    EXPECT_EQ(first["CategoryNameText"].toString(), utf8(static_cast<const PCat*>(cream->Parent)->Caption));
    EXPECT_EQ(first["ProductNumber"].toInt(), cream->Number);
}

TEST(DumpDocuments, AsOverridesTheExtension)
{
    QTemporaryDir dir;
    Database db = sampleKitchen();
    const std::string database = writeDatabase(db);
    const std::string list = writeListDocument(db.GroceryTree.get());
    struct Case {
        const char* fileName;
        std::string bytes;
        std::vector<std::string> as;
        int exitCode;
        int trees;
    };
    const Case cases[] = {
        {"kitchen.backup", database, {}, WrongUsage, 0},
        {"kitchen.backup", database, {"--as", "database"}, Success, 6},
        {"week.dat", list, {}, Failure, 0},
        {"week.dat", list, {"--as", "list"}, Success, 1},
        {"kitchen.DAT", database, {}, Success, 6},
        {"kitchen.dat", database, {"--as", "cookbook"}, WrongUsage, 0},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.fileName);
        writeBytes(path, c.bytes);
        std::vector<std::string> args = {"dump", pathOf(path)};
        args.insert(args.end(), c.as.begin(), c.as.end());
        std::ostringstream out, err;
        const int exitCode = runTool(args, out, err);
        SCOPED_TRACE(std::string(c.fileName) + " " + (c.as.empty() ? "" : c.as.back()));
        EXPECT_EQ(exitCode, c.exitCode) << err.str();
        EXPECT_EQ(exitCode == Success ? parsed(out.str())["trees"].toArray().size() : 0, c.trees);
        EXPECT_EQ(err.str().empty(), exitCode == Success);
    }
}

TEST(DumpDocuments, DeepNestingIsWrittenWithoutRecursion)
{
    constexpr int Depth = 100000;
    auto root = listrel::test::newRoot();
    PItem* parent = root.get();
    for (int level = 1; level <= Depth; ++level)
        parent = add<PCategory>(parent, "c");
    QTemporaryDir dir;
    const QString path = dir.filePath("deep.glx");
    writeBytes(path, writeListDocument(root.get()));

    const ToolRun dump = runToolWith({"dump", pathOf(path)});
    ASSERT_EQ(dump.exitCode, Success) << dump.err;
    const auto count = [&](std::string_view what) {
        int64_t n = 0;
        for (size_t at = dump.out.find(what); at != std::string::npos; at = dump.out.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"kind\": \"PCategory\""), Depth);
    EXPECT_EQ(count("{"), count("}"));
    EXPECT_EQ(count("["), count("]"));
    EXPECT_NE(dump.out.find("\"level\": " + std::to_string(Depth) + ","), std::string::npos);
}

} // namespace
} // namespace listrel::tool::test
