// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/microdata.h"

#include "text/outside_text.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <gumbo.h>

#include <cstring>
#include <memory>
#include <vector>

namespace listrel {

namespace {

// Items nested deeper than any page's are passed over.
constexpr int MaxItemDepth = 32;

const char* attribute(const GumboElement& element, const char* name)
{
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : nullptr;
}

// Only the space character separates words, so a tab or line break stays inside a word. readItem
// passes nullptr when itemtype is absent, and that gives an empty list.
QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool breaksLine(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_BR:
    case GUMBO_TAG_P:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        return true;
    default:
        return false;
    }
}

// The text of an element, as a reader sees it: no scripts or styles, a
// line break after each line-breaking element. Walked without recursion.
QString textOf(const GumboNode* root)
{
    // Gathers the UTF-8 bytes that gumbo gives and decodes them once at the end.
    QByteArray text;
    // Each entry pairs a node with the index of its next child to visit. This explicit stack keeps
    // deep nesting off the call stack.
    std::vector<std::pair<const GumboNode*, unsigned>> stack{{root, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
            text += node->v.text.text;
            stack.pop_back();
            continue;
        }
        // Non-elements such as comments, along with scripts and styles, are closed without
        // visiting their children. An element is also closed once every child has been visited.
        if (node->type != GUMBO_NODE_ELEMENT || node->v.element.tag == GUMBO_TAG_SCRIPT
            || node->v.element.tag == GUMBO_TAG_STYLE || next == node->v.element.children.length) {
            // The break goes after the element's content. An empty element such as br therefore
            // adds only the break.
            if (node->type == GUMBO_NODE_ELEMENT && breaksLine(node->v.element.tag))
                text += '\n';
            stack.pop_back();
            continue;
        }
        // next is advanced before the push, because emplace_back may move the vector and leave
        // node and next dangling.
        const auto* child = static_cast<const GumboNode*>(node->v.element.children.data[next++]);
        stack.emplace_back(child, 0);
    }
    return QString::fromUtf8(text);
}

// The value of a property that is no item, as the microdata rules give it.
QString propertyValue(const GumboNode* node)
{
    // Callers pass only element nodes.
    const GumboElement& element = node->v.element;
    const char* name = nullptr;
    switch (element.tag) {
    case GUMBO_TAG_META:
        name = "content";
        break;
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_EMBED:
        name = "src";
        break;
    case GUMBO_TAG_A:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_AREA:
        name = "href";
        break;
    case GUMBO_TAG_OBJECT:
        name = "data";
        break;
    case GUMBO_TAG_DATA:
    case GUMBO_TAG_METER:
        name = "value";
        break;
    case GUMBO_TAG_TIME:
        name = "datetime";
        break;
    default:
        break;
    }
    // Pages put content="" on other elements too, for a value that is not their text.
    const char* value = name ? attribute(element, name) : attribute(element, "content");
    // With no such attribute, the value is the element's visible text, as textOf gives it.
    return value ? QString::fromUtf8(value) : textOf(node);
}

// A repeated name turns the property into an array. For example, a second "recipeIngredient" gives
// ["a", "b"], and a third is appended to that array.
void addProperty(QJsonObject& item, const QString& name, const QJsonValue& value)
{
    const QJsonValue existing = item.value(name);
    if (existing.isUndefined()) {
        item.insert(name, value);
        return;
    }
    QJsonArray values = existing.isArray() ? existing.toArray() : QJsonArray{existing};
    values.append(value);
    item.insert(name, values);
}

QJsonObject readItem(const GumboNode* itemNode, int depth);

// The properties below `node` that belong to `item`: not those inside a nested item.
void readProperties(const GumboNode* itemNode, QJsonObject& item, int depth)
{
    // The walk starts at the item's children. Elements with itemscope are not descended into, so
    // their itemprops stay with the nested item.
    std::vector<std::pair<const GumboNode*, unsigned>> stack{{itemNode, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next == node->v.element.children.length) {
            stack.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(node->v.element.children.data[next++]);
        if (child->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& element = child->v.element;
        const bool scope = attribute(element, "itemscope") != nullptr;
        if (const char* props = attribute(element, "itemprop")) {
            // The value is read once and stored under each name that itemprop lists.
            const QJsonValue value = scope ? QJsonValue(readItem(child, depth + 1)) : QJsonValue(propertyValue(child));
            for (const QString& name : words(props))
                addProperty(item, name.mid(name.lastIndexOf(QLatin1Char('/')) + 1), value);
        }
        if (!scope)
            stack.emplace_back(child, 0);
    }
}

QJsonObject readItem(const GumboNode* node, int depth)
{
    QJsonObject item;
    // Past the limit, the result is an empty object with no @type.
    if (depth > MaxItemDepth)
        return item;
    QJsonArray types;
    for (const QString& type : words(attribute(node->v.element, "itemtype")))
        types.append(type);
    // @type is always an array, and it is empty when itemtype is missing.
    item.insert(QStringLiteral("@type"), types);
    readProperties(node, item, depth);
    return item;
}

struct OutputDeleter {
    // Frees the parse tree with the same options that parsed it.
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

} // namespace

QJsonArray readMicrodata(std::string_view page)
{
    // The parser reads UTF-8.
    QByteArray utf8;
    // Non-ASCII text that is not detected as UTF-8 is decoded and re-encoded. page then points
    // into utf8, which stays alive until the function returns.
    if (!isAsciiText(page) && detectEncoding(page) != TextEncoding::Utf8) {
        utf8 = decodeOutsideText(page).toUtf8();
        page = std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    const std::unique_ptr<GumboOutput, OutputDeleter> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()));
    QJsonArray items;
    // Depth-first walk over the whole document, which also goes inside items, so standalone items
    // nested in them are found.
    std::vector<const GumboNode*> stack{output->root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& element = node->v.element;
        // Items that are no property stand alone, also inside another item.
        if (attribute(element, "itemscope") && !attribute(element, "itemprop"))
            items.append(readItem(node, 0));
        // Children are pushed last to first, so the first child is popped first and items come out
        // in document order.
        for (unsigned child = element.children.length; child-- > 0;)
            stack.push_back(static_cast<const GumboNode*>(element.children.data[child]));
    }
    return items;
}

} // namespace listrel
