// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_documents.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The formats the pages export to. The File menu's export items and
// `listrel-tool export` are made from this one table: a format plugs into
// both with one entry in exportFormats().

namespace listrel {

// The pages whose documents a format writes.
enum SubjectSet : uint8_t {
    WritesGrocery = 1 << static_cast<int>(DocumentSubject::Grocery),
    WritesRecipe = 1 << static_cast<int>(DocumentSubject::Recipe),
    WritesEvents = 1 << static_cast<int>(DocumentSubject::Events),
};

struct ExportFormat {
    // The file extension, also the format's name on the command line.
    std::string_view name;
    // The description in the save dialog's filter; a message of the current
    // language where `filterMessage` is set, this text otherwise.
    std::string_view filterText;
    int32_t filterMessage;
    uint8_t subjects;
    // The file's bytes; called only for a subject the format writes.
    std::string (*write)(DocumentSubject subject, const DocumentSource& source);
    // Whether it writes the ticked recipes of the recipe tree (recipe_ticks.h)
    // rather than the page's document: the user ticks them before the save dialog.
    bool writesTickedRecipes = false;

    bool writes(DocumentSubject subject) const { return subjects & (1 << static_cast<int>(subject)); }
};

std::span<const ExportFormat> exportFormats();
// The format of that name, or none.
const ExportFormat* exportFormatNamed(std::string_view name);

} // namespace listrel
