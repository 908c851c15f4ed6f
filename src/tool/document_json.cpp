#include "document_json.h"

#include "io/database_file.h"
#include "text/text_codec.h"
#include "json_writer.h"

namespace listrel::tool {

namespace {

void textMember(JsonWriter& json, std::string_view name, const Text& cp1252)
{
    json.member(name, cp1252ToUtf8(cp1252));
}

void writeProductFields(JsonWriter& json, const PProduct& p)
{
    json.member("Number", p.Number);
    json.member("Barcode", p.Barcode);
    json.member("Coupon", p.Coupon);
    json.member("OnList", p.OnList);
    json.member("CouponExpires", p.CouponExpires);
    json.member("Fat", p.Fat);
    json.member("Carbo", p.Carbo);
    json.member("Proteines", p.Proteines);
    json.member("Energy", p.Energy);
    json.member("AmountNum", p.AmountNum);
    json.member("AmountDen", p.AmountDen);
    json.member("Amount", p.Amount);
    json.member("Price", p.Price);
    textMember(json, "Caption", p.Caption);
    textMember(json, "Comments", p.Comments);
    textMember(json, "PictureFile", p.PictureFile);
    textMember(json, "UnitName", p.UnitName);
}

void writeRecipeFields(JsonWriter& json, const PRecipe& r)
{
    json.member("Servings", r.Servings);
    json.member("Fat", r.Fat);
    json.member("Carbo", r.Carbo);
    json.member("Proteines", r.Proteines);
    json.member("Energy", r.Energy);
    json.member("PrepTime", r.PrepTime);
    json.member("Reserved2", r.Reserved2);
    json.member("Reserved1", r.Reserved1);
    textMember(json, "Caption", r.Caption);
    textMember(json, "PictureFile", r.PictureFile);
    textMember(json, "ReservedText2", r.ReservedText2);
    textMember(json, "ReservedText1", r.ReservedText1);
    textMember(json, "ReservedText3", r.ReservedText3);
    textMember(json, "Instructions", r.Instructions);
}

void writeIngredientFields(JsonWriter& json, const PIngredient& ing)
{
    json.member("ProductNumber", ing.ProductNumber);
    json.member("Amount", ing.Amount);
    json.member("AmountNum", ing.AmountNum);
    json.member("AmountDen", ing.AmountDen);
    json.member("Checked", ing.Checked);
    textMember(json, "UnitName", ing.UnitName);
    textMember(json, "Manner", ing.Manner);
    textMember(json, "CategoryNameText", ing.CategoryNameText);
    textMember(json, "ProductNameText", ing.ProductNameText);
}

void writeEventFields(JsonWriter& json, const PEvent& e)
{
    json.member("When", e.When);
    textMember(json, "Caption", e.Caption);
    textMember(json, "Meal", e.Meal);
}

std::string_view className(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Item: return "PItem";
    case NodeKind::Cat: return "PCat";
    case NodeKind::Store: return "PStore";
    case NodeKind::Category: return "PCategory";
    case NodeKind::Product: return "PProduct";
    case NodeKind::RecipeCat: return "PRecipeCat";
    case NodeKind::Recipe: return "PRecipe";
    case NodeKind::Ingredient: return "PIngredient";
    case NodeKind::Unit: return "PUnit";
    case NodeKind::Event: return "PEvent";
    }
    return "PItem";
}

void writeFields(JsonWriter& json, const PItem& node)
{
    switch (node.kind()) {
    case NodeKind::Store:
    case NodeKind::Category:
        textMember(json, "Caption", static_cast<const PCat&>(node).Caption);
        break;
    case NodeKind::RecipeCat:
        textMember(json, "Caption", static_cast<const PRecipeCat&>(node).Caption);
        break;
    case NodeKind::Unit:
        textMember(json, "Caption", static_cast<const PUnit&>(node).Caption);
        break;
    case NodeKind::Product:
        writeProductFields(json, static_cast<const PProduct&>(node));
        break;
    case NodeKind::Recipe:
        writeRecipeFields(json, static_cast<const PRecipe&>(node));
        break;
    case NodeKind::Ingredient:
        writeIngredientFields(json, static_cast<const PIngredient&>(node));
        break;
    case NodeKind::Event:
        writeEventFields(json, static_cast<const PEvent&>(node));
        break;
    case NodeKind::Item:
    case NodeKind::Cat:
        break;
    }
}

// Pre-order along the tree's own links; each node's object stays open while
// its children are written and closes on the way back up, so no call nests.
void writeNodes(JsonWriter& json, const PItem& root)
{
    json.beginArray();
    const PItem* node = root.FirstChild;
    while (node) {
        json.beginObject();
        json.member("kind", className(node->kind()));
        json.member("level", node->Level);
        writeFields(json, *node);
        json.key("children");
        json.beginArray();
        if (node->FirstChild) {
            node = node->FirstChild;
            continue;
        }
        for (;;) {
            json.endArray();
            json.endObject();
            if (node->Next) {
                node = node->Next;
                break;
            }
            node = node->Parent;
            if (node == &root) {
                node = nullptr;
                break;
            }
        }
    }
    json.endArray();
}

} // namespace

void writeDocumentJson(std::ostream& out, const Document& document)
{
    JsonWriter json(out);
    json.beginObject();
    json.member("version", FileVersion);
    json.key("trees");
    json.beginArray();
    for (const NamedTree& tree : document) {
        json.beginObject();
        json.member("name", tree.name);
        json.key("nodes");
        writeNodes(json, *tree.root);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.newline();
}

} // namespace listrel::tool
