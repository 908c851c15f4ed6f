// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_json.h"

#include "exchange/imported_text.h"
#include "io/database_file.h"
#include "json_writer.h"
#include "model/node_fields.h"
#include "text/text_codec.h"

#include <type_traits>

namespace listrel::tool {

namespace {

// Texts are stored as Windows-1252 and printed as UTF-8.
template <class T>
void fieldMember(JsonWriter& json, std::string_view name, const T& value)
{
    // Chosen at compile time: Text and SparseText are converted, and every other field type goes
    // to the writer unchanged.
    if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, SparseText>)
        json.member(name, cp1252ToUtf8(value));
    else
        json.member(name, value);
}

std::string_view className(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Item:
        return "PItem";
    case NodeKind::Cat:
        return "PCat";
    case NodeKind::Store:
        return "PStore";
    case NodeKind::Category:
        return "PCategory";
    case NodeKind::Product:
        return "PProduct";
    case NodeKind::RecipeCat:
        return "PRecipeCat";
    case NodeKind::Recipe:
        return "PRecipe";
    case NodeKind::Ingredient:
        return "PIngredient";
    case NodeKind::Unit:
        return "PUnit";
    case NodeKind::Event:
        return "PEvent";
    }
    // Covers values outside the enum with the base class name.
    return "PItem";
}

void writeFields(JsonWriter& json, const PItem& node)
{
    // The generic lambdas get the node as its own typed form and then each stored field's
    // descriptor and value. Each field becomes a member named by the descriptor.
    visitNode(node, [&json](const auto& typed) {
        visitFields(typed, [&json](const auto& field, const auto& value) { fieldMember(json, field.name, value); });
    });
}

// Pre-order along the tree's own links; each node's object stays open while
// its children are written and closes on the way back up, so no call nests.
void writeNodes(JsonWriter& json, const PItem& root)
{
    // The root itself is not written; the array holds its children.
    json.beginArray();
    const PItem* node = root.FirstChild;
    while (node) {
        json.beginObject();
        json.member("kind", className(node->kind()));
        json.member("level", node->Level);
        writeFields(json, *node);
        json.key("children");
        // A node with children continues with its first child, leaving its own object and
        // "children" array open.
        json.beginArray();
        if (node->FirstChild) {
            node = node->FirstChild;
            continue;
        }
        // Closes the finished node, then moves to its next sibling, or climbs to the parent and
        // closes that too. Example: root→A→(B, C): B closes and C opens; C closes, A is reached
        // and closed, then root ends the walk.
        for (;;) {
            json.endArray();
            json.endObject();
            if (node->Next) {
                node = node->Next;
                break;
            }
            node = node->Parent;
            // Reaching the root stops the walk without closing anything for it, since no object
            // was opened for the root.
            if (node == &root) {
                node = nullptr;
                break;
            }
        }
    }
    // A root without children gives an empty array.
    json.endArray();
}

void writeReport(JsonWriter& json, const MealMasterReport& report)
{
    json.key("report");
    json.beginObject();
    json.member("recipesRead", report.recipesRead);
    json.key("skipped");
    json.beginArray();
    for (const SkippedRecipe& skipped : report.skipped) {
        json.beginObject();
        json.member("line", skipped.line);
        json.member("name", cp1252ToUtf8(skipped.name));
        json.member("reason", skipReasonText(skipped.reason));
        json.endObject();
    }
    json.endArray();
    json.member("recipesWithReplacements", report.recipesWithReplacements);
    json.member("valuesReset", report.valuesReset);
    // encodingKey names the encoding the text was read in.
    json.member("encoding", encodingKey(report.encoding));
    json.endObject();
}

} // namespace

void writeDocumentJson(std::ostream& out, const Document& document, const MealMasterReport* report)
{
    JsonWriter json(out);
    json.beginObject();
    // The version is FileVersion whatever kind of file was read.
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
    // The report comes after the trees, and only when one is given.
    if (report)
        writeReport(json, *report);
    json.endObject();
    // Ends the output with a newline after the closing brace.
    json.newline();
}

} // namespace listrel::tool
