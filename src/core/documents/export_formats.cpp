#include "export_formats.h"

#include "html_pages.h"
#include "plain_text_writer.h"
#include "rtf_writer.h"
#include "text/message_ids.h"

#include <algorithm>

namespace listrel {

namespace {

std::string writeHtml(DocumentSubject subject, const DocumentSource& source)
{
    return subject == DocumentSubject::Recipe ? recipePage(*source.recipe, source.settings)
                                              : groceryPage(source.trees.GroceryTree.get(), source.settings);
}

std::string writeRtf(DocumentSubject subject, const DocumentSource& source)
{
    return toRtf(pageDocument(subject, source));
}

std::string writeText(DocumentSubject subject, const DocumentSource& source)
{
    return toPlainText(pageDocument(subject, source));
}

constexpr uint8_t EveryPage = WritesGrocery | WritesRecipe | WritesEvents;

// In the order of the export submenu.
constexpr ExportFormat Formats[] = {
    {"html", "AsHTML1", "Hypertext Format", 0, WritesGrocery | WritesRecipe, writeHtml},
    {"rtf", "AsRtf1", "Rich Text File", 0, EveryPage, writeRtf},
    {"txt", "AsText1", {}, msg::ImportFileType, EveryPage, writeText},
};

} // namespace

std::span<const ExportFormat> exportFormats()
{
    return Formats;
}

const ExportFormat* exportFormatNamed(std::string_view name)
{
    const auto* found = std::ranges::find(Formats, name, &ExportFormat::name);
    return found == std::end(Formats) ? nullptr : found;
}

} // namespace listrel
