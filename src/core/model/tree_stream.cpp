#include "tree_stream.h"

#include "item_tree.h"

#include <limits>

namespace listrel {

namespace {

// The smallest record: a tag, an empty string and the level.
constexpr size_t MinRecordSize = 1 + 4 + 4;

bool fitsUnder(TreeShape shape, NodeKind child, NodeKind parent)
{
    const bool underRoot = parent == NodeKind::Item;
    const bool underContainer = parent == NodeKind::Store || parent == NodeKind::Category;
    switch (shape) {
    case TreeShape::Grocery:
        if (child == NodeKind::Store || child == NodeKind::Category)
            return underRoot || underContainer;
        return child == NodeKind::Product && underContainer;
    case TreeShape::Recipes:
        if (child == NodeKind::RecipeCat)
            return underRoot || parent == NodeKind::RecipeCat;
        if (child == NodeKind::Recipe)
            return parent == NodeKind::RecipeCat;
        return child == NodeKind::Ingredient && parent == NodeKind::Recipe;
    case TreeShape::Events:
        return child == NodeKind::Event && underRoot;
    case TreeShape::PickList:
        return child == NodeKind::Unit && underRoot;
    }
    return false;
}

std::unique_ptr<PItem> readRecord(ByteReader& in, const ReadTreeOptions& options, size_t count)
{
    switch (static_cast<RecordTag>(in.u8())) {
    case RecordTag::Store: {
        auto store = std::make_unique<PStore>();
        store->Caption = in.text();
        return store;
    }
    case RecordTag::Category: {
        auto category = std::make_unique<PCategory>();
        category->Caption = in.text();
        return category;
    }
    case RecordTag::Product: {
        auto p = std::make_unique<PProduct>();
        p->Number = in.i32();
        p->Barcode = in.i64();
        p->Coupon = in.flag();
        p->OnList = in.flag();
        p->CouponExpires = in.f64();
        p->Fat = in.u16();
        p->Carbo = in.u16();
        p->Proteines = in.u16();
        p->Energy = in.u16();
        p->AmountNum = in.u16();
        p->AmountDen = in.u16();
        p->Amount = in.f32();
        p->Price = in.f32();
        p->Caption = in.text();
        p->Comments = in.text();
        p->PictureFile = in.text();
        p->UnitName = in.text();
        if (options.buildProductTable && p->Number >= 0 && static_cast<size_t>(p->Number) < count)
            (*options.buildProductTable)[static_cast<size_t>(p->Number)] = p.get();
        return p;
    }
    case RecordTag::RecipeCat: {
        auto cat = std::make_unique<PRecipeCat>();
        cat->Caption = in.text();
        return cat;
    }
    case RecordTag::Recipe: {
        auto r = std::make_unique<PRecipe>();
        r->Servings = in.u16();
        r->Fat = in.u16();
        r->Carbo = in.u16();
        r->Proteines = in.u16();
        r->Energy = in.u16();
        r->PrepTime = in.f64();
        r->Reserved2 = in.u64();
        r->Reserved1 = in.u32();
        r->Caption = in.text();
        r->PictureFile = in.text();
        r->ReservedText2 = in.text();
        r->ReservedText1 = in.text();
        r->ReservedText3 = in.text();
        r->Instructions = in.text();
        return r;
    }
    case RecordTag::Ingredient: {
        auto ing = std::make_unique<PIngredient>();
        const int32_t number = ing->ProductNumber = in.i32();
        ing->Amount = in.f32();
        ing->AmountNum = in.u16();
        ing->AmountDen = in.u16();
        ing->Checked = in.flag();
        ing->UnitName = in.text();
        ing->Manner = in.text();
        ing->CategoryNameText = in.text();
        ing->ProductNameText = in.text();
        if (const ProductTable* table = options.linkIngredients) {
            if (number >= 0 && static_cast<size_t>(number) < table->size())
                ing->Product = (*table)[static_cast<size_t>(number)];
            if (!ing->Product)
                throw StreamReadError("ingredient refers to a product that does not exist");
        }
        return ing;
    }
    case RecordTag::Unit: {
        auto unit = std::make_unique<PUnit>();
        unit->Caption = in.text();
        return unit;
    }
    case RecordTag::Event: {
        auto event = std::make_unique<PEvent>();
        event->When = in.f64();
        event->Caption = in.text();
        event->Meal = in.text();
        return event;
    }
    }
    throw StreamReadError("unknown record tag");
}

void writeRecord(ByteWriter& out, PItem* node, int32_t& productCounter, bool exchangeNames)
{
    switch (node->kind()) {
    case NodeKind::Store:
    case NodeKind::Category:
        out.u8(static_cast<uint8_t>(node->kind() == NodeKind::Store ? RecordTag::Store : RecordTag::Category));
        out.text(static_cast<PCat*>(node)->Caption);
        break;
    case NodeKind::Product: {
        auto* p = static_cast<PProduct*>(node);
        p->Number = productCounter++;
        out.u8(static_cast<uint8_t>(RecordTag::Product));
        out.i32(p->Number);
        out.i64(p->Barcode);
        out.flag(p->Coupon);
        out.u8(0); // always 0: a list document's reader puts its products on the list itself
        out.f64(p->CouponExpires);
        out.u16(p->Fat);
        out.u16(p->Carbo);
        out.u16(p->Proteines);
        out.u16(p->Energy);
        out.u16(p->AmountNum);
        out.u16(p->AmountDen);
        out.f32(p->Amount);
        out.f32(p->Price);
        out.text(p->Caption);
        out.text(p->Comments);
        out.text(p->PictureFile);
        out.text(p->UnitName);
        break;
    }
    case NodeKind::RecipeCat:
        out.u8(static_cast<uint8_t>(RecordTag::RecipeCat));
        out.text(static_cast<PRecipeCat*>(node)->Caption);
        break;
    case NodeKind::Recipe: {
        const auto* r = static_cast<PRecipe*>(node);
        out.u8(static_cast<uint8_t>(RecordTag::Recipe));
        out.u16(r->Servings);
        out.u16(r->Fat);
        out.u16(r->Carbo);
        out.u16(r->Proteines);
        out.u16(r->Energy);
        out.f64(r->PrepTime);
        out.u64(r->Reserved2);
        out.u32(r->Reserved1);
        out.text(r->Caption);
        out.text(r->PictureFile);
        out.text(r->ReservedText2);
        out.text(r->ReservedText1);
        out.text(r->ReservedText3);
        out.text(r->Instructions);
        break;
    }
    case NodeKind::Ingredient: {
        const auto* ing = static_cast<PIngredient*>(node);
        const PProduct* product = ing->Product;
        if (!product)
            throw std::logic_error("an ingredient without a product cannot be written");
        out.u8(static_cast<uint8_t>(RecordTag::Ingredient));
        out.i32(product->Number);
        out.f32(ing->Amount);
        out.u16(ing->AmountNum);
        out.u16(ing->AmountDen);
        out.flag(ing->Checked);
        out.text(ing->UnitName);
        out.text(ing->Manner);
        const auto* category = exchangeNames ? asContainer(product->Parent) : nullptr;
        out.text(category ? std::string_view(category->Caption) : std::string_view());
        out.text(exchangeNames ? std::string_view(product->Caption) : std::string_view());
        break;
    }
    case NodeKind::Unit:
        out.u8(static_cast<uint8_t>(RecordTag::Unit));
        out.text(static_cast<PUnit*>(node)->Caption);
        break;
    case NodeKind::Event: {
        const auto* e = static_cast<PEvent*>(node);
        out.u8(static_cast<uint8_t>(RecordTag::Event));
        out.f64(e->When);
        out.text(e->Caption);
        out.text(e->Meal);
        break;
    }
    case NodeKind::Item:
    case NodeKind::Cat:
        throw std::logic_error("a bare item cannot be written");
    }
    out.i32(node->Level);
}

void writeCount(ByteWriter& out, int64_t count)
{
    if (count > std::numeric_limits<int32_t>::max())
        throw std::length_error("too many nodes for the file format");
    out.i32(static_cast<int32_t>(count));
}

// Walks below `root`, setting levels; `include` decides which nodes are
// written and whether the walk descends into them.
template <class Include>
void writeRecords(ByteWriter& out, PItem* root, bool exchangeNames, Include include)
{
    int32_t productCounter = 0;
    walkForest(root->FirstChild, [&](PItem* node) {
        node->Level = node->Parent == root ? 1 : node->Parent->Level + 1;
        if (!include(node))
            return false;
        writeRecord(out, node, productCounter, exchangeNames);
        return true;
    });
}

} // namespace

std::unique_ptr<PItem> readTree(ByteReader& in, TreeShape shape, const ReadTreeOptions& options)
{
    const int32_t signedCount = in.i32();
    if (signedCount < 0 || static_cast<size_t>(signedCount) > in.remaining() / MinRecordSize)
        throw StreamReadError("record count out of range");
    const auto count = static_cast<size_t>(signedCount);
    if (options.buildProductTable)
        options.buildProductTable->assign(count, nullptr);

    auto root = std::make_unique<PItem>();
    root->Level = 0;
    PItem* previous = root.get();
    for (size_t i = 0; i < count; ++i) {
        std::unique_ptr<PItem> node = readRecord(in, options, count);
        const int32_t level = in.i32();
        if (level < 1 || level > previous->Level + 1)
            throw StreamReadError("record level out of sequence");
        PItem* parent = previous;
        for (int32_t up = previous->Level; up >= level; --up)
            parent = parent->Parent;
        if (!fitsUnder(shape, node->kind(), parent->kind()))
            throw StreamReadError("record of a kind that does not belong there");
        node->Level = level;
        previous = appendChild(parent, std::move(node));
    }
    return root;
}

void writeTree(ByteWriter& out, PItem* root, bool tickedOnly, bool exchangeNames)
{
    writeCount(out, countNodes(root->FirstChild, tickedOnly));
    writeRecords(out, root, exchangeNames, [tickedOnly](const PItem* node) { return !tickedOnly || node->Marked; });
}

void writeListSubset(ByteWriter& out, PItem* root)
{
    writeCount(out, countListNodes(root->FirstChild));
    writeRecords(out, root, false, [](const PItem* node) {
        const auto* product = as<PProduct>(node);
        return !product || product->OnList;
    });
}

} // namespace listrel

