// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/database_file.h"

#include "io/content_hash.h"
#include "io/files.h"
#include "model/tree_stream.h"

namespace listrel {

namespace {

// The bare root that Database::empty gives each of the six trees: level 0, nothing below it.
std::unique_ptr<PItem> emptyTree()
{
    auto root = std::make_unique<PItem>();
    root->Level = 0;
    return root;
}

// Both writeDatabase overloads go through here, so the string and the pieces handed to a sink hold
// the same bytes; the order of the trees must stay the one readDatabase reads.
void writeTrees(ByteWriter& out, Database& db)
{
    writeFileVersion(out);
    // The grocery tree goes first: it numbers the products the ingredients refer to.
    for (PItem* root : {db.GroceryTree.get(), db.RecipeTree.get(), db.EventTree.get(), db.UnitList.get(),
                        db.MannerList.get(), db.MealList.get()})
        writeTree(out, root, false, false);
}

} // namespace

Database Database::empty()
{
    return {emptyTree(), emptyTree(), emptyTree(), emptyTree(), emptyTree(), emptyTree()};
}

// Each readTree starts where the one before it stopped, so the trees are read in exactly the order
// writeTrees writes them.
Database readDatabase(std::string_view bytes, size_t* valuesReset)
{
    ByteReader in(bytes);
    readFileVersion(in);
    // Ingredients refer to products by the numbers of the grocery tree just read.
    ProductTable products;
    Database db;
    // products is filled while the grocery tree is read and only then used to link the recipes'
    // ingredients, so this read must come first.
    db.GroceryTree = readTree(in, TreeShape::Grocery, {.buildProductTable = &products, .valuesReset = valuesReset});
    db.RecipeTree = readTree(in, TreeShape::Recipes, {.linkIngredients = &products, .valuesReset = valuesReset});
    db.EventTree = readTree(in, TreeShape::Events, {.valuesReset = valuesReset});
    // The pick lists are read without valuesReset, so nothing replaced in them is counted.
    db.UnitList = readTree(in, TreeShape::PickList);
    db.MannerList = readTree(in, TreeShape::PickList);
    db.MealList = readTree(in, TreeShape::PickList);
    return db;
}

std::string writeDatabase(Database& db)
{
    ByteWriter out;
    writeTrees(out, db);
    return out.take();
}

void writeDatabase(Database& db, const ByteSink& sink)
{
    ByteWriter out(sink);
    writeTrees(out, db);
    out.flush();
}

Database loadDatabaseFile(const QString& path, size_t* valuesReset, size_t* bytesHash)
{
    // The hash is taken only after readDatabase returns, so a file that fails to read leaves
    // *bytesHash as it was.
    return readFileAs(path, FileKind::Database, [valuesReset, bytesHash](std::string_view bytes) {
        Database db = readDatabase(bytes, valuesReset);
        if (bytesHash)
            *bytesHash = contentHash(bytes);
        return db;
    });
}

void saveDatabaseFile(const QString& path, Database& database)
{
    // The bytes reach writeFileAtomically through the sink, so the database is never held whole in
    // memory.
    writeFileAtomically(path, [&database](const ByteSink& sink) { writeDatabase(database, sink); });
}

} // namespace listrel
