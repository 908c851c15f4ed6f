// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace listrel {

// A text that most nodes leave empty, in one pointer: an empty one holds no
// memory, a filled one its length and bytes, which come from the node memory
// like the nodes. A product's comments and picture, and an imported
// ingredient's names, take 24 bytes less each than a std::string, which
// counts for the millions of nodes a large import holds.
class SparseText {
public:
    SparseText() = default;
    explicit SparseText(std::string_view text) { assign(text); }
    SparseText(const SparseText& other) { assign(other.view()); }
    SparseText(SparseText&& other) noexcept = default;
    SparseText& operator=(const SparseText& other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    SparseText& operator=(SparseText&& other) noexcept = default;
    SparseText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }

    std::string_view view() const;
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return !bytes_; }
    std::size_t size() const { return view().size(); }
    void clear() { bytes_.reset(); }

    friend bool operator==(const SparseText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const SparseText& a, const SparseText& b) { return a.view() == b.view(); }

private:
    void assign(std::string_view text);

    // Gives the bytes back to the node memory they came from.
    struct Release {
        void operator()(char* bytes) const noexcept;
    };

    // The length, then the bytes; none for an empty text.
    std::unique_ptr<char[], Release> bytes_;
};

} // namespace listrel
