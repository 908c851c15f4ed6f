// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/page_scripts.h"

#include "text/text_lines.h"

#include <algorithm>
#include <array>
#include <optional>

namespace listrel {

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size()
        && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return lowerAscii(a) == b; });
}

bool startsIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() >= lower.size() && equalIgnoringCase(text.substr(0, lower.size()), lower);
}

constexpr std::string_view Spaces = " \t\n\r\f";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool endsName(char c)
{
    return isSpace(c) || c == '>' || c == '/' || c == '=';
}

// One attribute of a start tag, its value without quotes (empty for an attribute without one).
struct Attribute {
    std::string_view name;
    std::string_view value;
};

// The attributes of a start tag, read from just after its name; stops at
// the ">" that ends the tag, which position() is then on (or at the end of the page).
class AttributeReader {
public:
    AttributeReader(std::string_view page, size_t at) : page_(page), at_(at) {}

    size_t position() const { return at_; }

    std::optional<Attribute> next()
    {
        while (at_ < page_.size() && (isSpace(page_[at_]) || page_[at_] == '/'))
            ++at_;
        if (at_ >= page_.size() || page_[at_] == '>')
            return std::nullopt;
        const size_t nameStart = at_;
        while (at_ < page_.size() && (!endsName(page_[at_]) || at_ == nameStart))
            ++at_;
        Attribute attribute{page_.substr(nameStart, at_ - nameStart), {}};
        skipSpaces();
        if (at_ >= page_.size() || page_[at_] != '=')
            return attribute;
        ++at_;
        skipSpaces();
        if (at_ < page_.size() && (page_[at_] == '"' || page_[at_] == '\'')) {
            const char quote = page_[at_++];
            const size_t close = page_.find(quote, at_);
            const size_t end = close == std::string_view::npos ? page_.size() : close;
            attribute.value = page_.substr(at_, end - at_);
            at_ = std::min(end + 1, page_.size());
        } else {
            const size_t valueStart = at_;
            while (at_ < page_.size() && !isSpace(page_[at_]) && page_[at_] != '>')
                ++at_;
            attribute.value = page_.substr(valueStart, at_ - valueStart);
        }
        return attribute;
    }

private:
    void skipSpaces()
    {
        while (at_ < page_.size() && isSpace(page_[at_]))
            ++at_;
    }

    std::string_view page_;
    size_t at_;
};

// Where "</script" starts at or after `from`, in any letter case; the end of the page without one.
size_t scriptEnd(std::string_view page, size_t from)
{
    for (size_t at = page.find("</", from); at != std::string_view::npos; at = page.find("</", at + 2))
        if (startsIgnoringCase(page.substr(at + 2), "script"))
            return at;
    return page.size();
}

// Whether an element of this name holds the elements after it until its
// end tag: not the void elements, nor those the next of their kind ends.
// Asked of every tag of the page, so looked up by length first.
bool nests(std::string_view name)
{
    constexpr size_t Longest = 6;
    if (name.size() > Longest)
        return true;
    std::array<char, Longest> bytes{};
    for (size_t i = 0; i < name.size(); ++i)
        bytes[i] = lowerAscii(name[i]);
    const std::string_view lower(bytes.data(), name.size());
    switch (lower.size()) {
    case 1:
        return lower != "p";
    case 2:
        return lower != "br" && lower != "hr" && lower != "li" && lower != "dt" && lower != "dd" && lower != "td"
            && lower != "th" && lower != "tr";
    case 3:
        return lower != "col" && lower != "img" && lower != "wbr";
    case 4:
        return lower != "area" && lower != "base" && lower != "link" && lower != "meta";
    case 5:
        return lower != "embed" && lower != "input" && lower != "track" && lower != "style";
    default:
        return lower != "source" && lower != "option" && lower != "script";
    }
}

class Scanner {
public:
    explicit Scanner(std::string_view page) : page_(page) {}

    PageScripts scan()
    {
        for (size_t at = page_.find('<'); at != std::string_view::npos; at = page_.find('<', at))
            at = tagAt(at);
        if (scripts_.canonicalAddress.empty())
            scripts_.canonicalAddress = ogAddress_;
        scripts_.hasMicrodata = page_.find("itemscope") != std::string_view::npos;
        return std::move(scripts_);
    }

private:
    // Reads the tag or comment at `at`; returns where scanning goes on.
    size_t tagAt(size_t at)
    {
        const std::string_view rest = page_.substr(at + 1);
        if (rest.starts_with("!--")) {
            const size_t end = page_.find("-->", at + 4);
            return end == std::string_view::npos ? page_.size() : end + 3;
        }
        const bool closing = rest.starts_with('/');
        const size_t nameStart = at + (closing ? 2 : 1);
        size_t nameEnd = nameStart;
        while (nameEnd < page_.size() && !endsName(page_[nameEnd]))
            ++nameEnd;
        const std::string_view name = page_.substr(nameStart, nameEnd - nameStart);
        if (name.empty() || !((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z')))
            return at + 1;
        if (nests(name)) {
            depth_ += closing ? -1 : 1;
            scripts_.nesting = std::max(scripts_.nesting, depth_);
        }
        if (closing)
            return nameEnd;
        AttributeReader attributes(page_, nameEnd);
        if (equalIgnoringCase(name, "script"))
            return script(attributes);
        const bool link = equalIgnoringCase(name, "link");
        const bool meta = equalIgnoringCase(name, "meta");
        // The attributes of the other tags are passed over unread: most tags of a page are those.
        if (!link && !meta)
            return nameEnd;
        std::string_view rel, href, property, content;
        while (const auto attribute = attributes.next()) {
            if (link && equalIgnoringCase(attribute->name, "rel"))
                rel = attribute->value;
            else if (link && equalIgnoringCase(attribute->name, "href"))
                href = attribute->value;
            else if (meta && equalIgnoringCase(attribute->name, "property"))
                property = attribute->value;
            else if (meta && equalIgnoringCase(attribute->name, "content"))
                content = attribute->value;
        }
        if (link && equalIgnoringCase(trimmed(rel, Spaces), "canonical") && scripts_.canonicalAddress.empty())
            scripts_.canonicalAddress = trimmed(href, Spaces);
        if (meta && equalIgnoringCase(trimmed(property, Spaces), "og:url") && ogAddress_.empty())
            ogAddress_ = trimmed(content, Spaces);
        return attributes.position();
    }

    // A script: its text is kept when it is JSON-LD, and passed over whole either way.
    size_t script(AttributeReader& attributes)
    {
        bool jsonLd = false;
        while (const auto attribute = attributes.next())
            if (equalIgnoringCase(attribute->name, "type"))
                jsonLd = equalIgnoringCase(trimmed(attribute->value, Spaces), "application/ld+json");
        // A start tag cut off at the end of the page starts no script.
        if (attributes.position() >= page_.size())
            return page_.size();
        const size_t start = attributes.position() + 1;
        const size_t end = scriptEnd(page_, start);
        if (jsonLd) {
            scripts_.jsonLd.push_back(page_.substr(start, end - start));
            scripts_.jsonLdOffsets.push_back(start);
        }
        return end == page_.size() ? end : end + 2;
    }

    std::string_view page_;
    PageScripts scripts_;
    std::string_view ogAddress_;
    int depth_ = 0;
};

} // namespace

PageScripts scanPage(std::string_view page)
{
    return Scanner(page).scan();
}

} // namespace listrel
