// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/tolerant_json.h"

#include "text/outside_text.h"
#include "text/text_lines.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <string>

namespace listrel {

namespace {

// The same characters isSpace accepts; they are trimmed off before each wrapper is looked for,
// since a marker is only taken off at the very start or end of the text.
constexpr std::string_view Spaces = " \t\n\r\f";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The script without the wrappers pages put around it to hide it from old browsers.
std::string_view unwrapped(std::string_view text)
{
    // Repeats until a pass takes nothing off, because wrappers nest: "<!-- <![CDATA[ {…} ]]> -->"
    // loses the comment markers on one pass and, once trimmed again, the CDATA ones on the next.
    // An opening and a closing marker are taken off independently of each other.
    for (bool changed = true; changed;) {
        changed = false;
        text = trimmed(text, Spaces);
        for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                          {"<![CDATA[", "]]>"},
                                          {"//<![CDATA[", "//]]>"}}) {
            if (text.starts_with(open)) {
                text.remove_prefix(open.size());
                changed = true;
            }
            if (text.ends_with(close)) {
                text.remove_suffix(close.size());
                changed = true;
            }
        }
    }
    return text;
}

// The text as JSON: comments left out, a comma before "}" or "]" dropped,
// control characters in strings escaped, unknown escapes reduced to their
// character, and values written one after another joined into an array.
class Cleaner {
public:
    // Two more than the input for the "[" and "]" added when several values are joined.
    explicit Cleaner(std::string_view text) : text_(text) { out_.reserve(text.size() + 2); }

    QByteArray clean()
    {
        // One pass over the text: string() copies quoted text whole, so brackets, commas and "//"
        // inside strings are never read as structure; depth_ counts open brackets so that only
        // top-level commas and values are rewritten.
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                string();
            } else if (c == '/' && at_ + 1 < text_.size() && (text_[at_ + 1] == '/' || text_[at_ + 1] == '*')) {
                comment();
            } else if (c == '}' || c == ']') {
                // A comma before the closing bracket in what was written so far goes first, spaces
                // skipped: "[1, 2, ]" becomes "[1, 2 ]".
                dropTrailingComma();
                out_ += c;
                ++at_;
                --depth_;
            } else if (c == ',' && depth_ == 0) {
                // Commas between values at the top level are made anew.
                ++at_;
            } else {
                // A top-level "{" or "[" is counted before depth_ rises, so `{"a":1} {"b":2}` is
                // written `{"a":1},{"b":2}` and then wrapped into an array.
                if (!isSpace(c))
                    valueStarts();
                if (c == '{' || c == '[')
                    ++depth_;
                out_ += c;
                ++at_;
            }
        }
        dropTrailingComma();
        // Only two or more values are wrapped; a single one is returned as it stands.
        if (values_ > 1) {
            out_.insert(out_.begin(), '[');
            out_ += ']';
        }
        return QByteArray(out_.data(), static_cast<qsizetype>(out_.size()));
    }

private:
    // Something at the top level after a whole value: the start of another.
    void valueStarts()
    {
        // Inside an object or array the text's own commas are kept, so nothing is added.
        if (depth_ != 0)
            return;
        if (values_ > 0)
            out_ += ',';
        ++values_;
    }

    void string()
    {
        valueStarts();
        out_ += '"';
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                out_ += '"';
                ++at_;
                return;
            }
            if (c == '\\' && at_ + 1 < text_.size()) {
                const char escaped = text_[++at_];
                // Escapes JSON knows keep their backslash; any other loses it, so "\'" becomes
                // "'".
                if (std::string_view("\"\\/bfnrtu").find(escaped) != std::string_view::npos)
                    out_ += '\\';
                out_ += escaped;
            } else if (c == '\n') {
                out_ += "\\n";
            } else if (c == '\r') {
                out_ += "\\r";
            } else if (c == '\t') {
                out_ += "\\t";
            } else if (static_cast<unsigned char>(c) < 0x20) {
                out_ += ' ';
            } else {
                out_ += c;
            }
        }
    }

    void comment()
    {
        // A line comment stops before its newline, which is then copied as a space; an unclosed
        // block comment takes the rest of the text.
        if (text_[at_ + 1] == '/') {
            const size_t end = text_.find('\n', at_);
            at_ = end == std::string_view::npos ? text_.size() : end;
        } else {
            const size_t end = text_.find("*/", at_ + 2);
            at_ = end == std::string_view::npos ? text_.size() : end + 2;
        }
    }

    void dropTrailingComma()
    {
        // Looks only at the output already written, skipping trailing spaces, so a comma is
        // dropped however much space stood between it and the bracket.
        size_t last = out_.size();
        while (last > 0 && isSpace(out_[last - 1]))
            --last;
        if (last > 0 && out_[last - 1] == ',')
            out_.erase(last - 1, 1);
    }

    std::string_view text_;
    size_t at_ = 0;
    std::string out_;
    int depth_ = 0;
    int values_ = 0;
};

} // namespace

QJsonValue readTolerantJson(std::string_view script)
{
    std::string_view text = unwrapped(script);
    // JSON is UTF-8; a page in Windows-1252 writes its scripts so too.
    QByteArray utf8;
    // Text not found to be UTF-8 that holds bytes beyond ASCII is decoded as Windows-1252 and
    // re-encoded; `text` then points into `utf8`, which must live until parsing is done.
    if (detectEncoding(text) != TextEncoding::Utf8 && !isAsciiText(text)) {
        utf8 = decodeOutsideText(text, TextEncoding::Windows1252).toUtf8();
        text = std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Cleaner(text).clean(), &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    // Several joined values come back as one array.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace listrel
