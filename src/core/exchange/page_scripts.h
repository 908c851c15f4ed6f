// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// What a web page's bytes hold for a recipe reader, found by scanning them
// once, without building a document tree: the JSON-LD scripts
// (<script type="application/ld+json">) and the page's own address. Comments
// and the contents of other scripts are passed over whole.

namespace listrel {

struct PageScripts {
    // The text of each JSON-LD script, in the order of the page.
    std::vector<std::string_view> jsonLd;
    // Where each of them starts in the page.
    std::vector<size_t> jsonLdOffsets;
    // The address the page gives itself (<link rel="canonical">, else
    // <meta property="og:url">), as written; empty when it gives none.
    std::string_view canonicalAddress;
    // Whether the page mentions itemscope at all: only then may microdata hold a recipe.
    bool hasMicrodata = false;
    // How deep the page's elements nest, as its tags tell: void elements and
    // those that end where the next of their kind starts (p, li, td...) are
    // not counted. An HTML5 parser takes ever longer on a page nested far
    // beyond any real one.
    int nesting = 0;
};

PageScripts scanPage(std::string_view page);

} // namespace listrel
