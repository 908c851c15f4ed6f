// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_formats.h"

#include "calendar_document.h"
#include "exchange/mealmaster_writer.h"
#include "exchange/recipe_exchange.h"
#include "html_pages.h"
#include "icalendar_writer.h"
#include "pdf/grocery_list_pdf.h"
#include "pdf/recipe_pdf.h"
#include "plain_text_writer.h"
#include "printed_document.h"
#include "rtf_writer.h"
#include "text/message_ids.h"

#include <algorithm>

namespace listrel {

namespace {

std::string writeHtml(DocumentSubject subject, const DocumentSource& source)
{
    return htmlPage(pageDocument(subject, source));
}

std::string writePdf(DocumentSubject subject, const DocumentSource& source)
{
    const DocumentModel document = pageDocument(subject, source);
    return subject == DocumentSubject::Recipe ? recipePdf(document) : groceryListPdf(document);
}

std::string writeRtf(DocumentSubject subject, const DocumentSource& source)
{
    return toRtf(printedDocument(pageDocument(subject, source)));
}

std::string writeText(DocumentSubject subject, const DocumentSource& source)
{
    return toPlainText(printedDocument(pageDocument(subject, source)));
}

std::string writeICalendarFile(DocumentSubject, const DocumentSource& source)
{
    return toICalendar(calendarDocument(source.trees.EventTree.get(), source.trees.RecipeTree.get(), source.settings));
}

std::string writeRecipeExchangeFile(DocumentSubject, const DocumentSource& source)
{
    return writeRecipeExchange(source.trees.RecipeTree.get());
}

std::string writeMealMasterFile(DocumentSubject, const DocumentSource& source)
{
    return writeMealMaster(source.trees.RecipeTree.get());
}

constexpr uint8_t EveryPage = WritesGrocery | WritesRecipe | WritesEvents;

// In the order of the export submenu.
constexpr ExportFormat Formats[] = {
    {"html", "Hypertext Format", 0, WritesGrocery | WritesRecipe, writeHtml},
    {"pdf", "Adobe Acrobat", 0, WritesGrocery | WritesRecipe, writePdf},
    {"rtf", "Rich Text File", 0, EveryPage, writeRtf},
    {"txt", {}, msg::ImportFileType, EveryPage, writeText},
    {"ics", {}, msg::CalendarFileType, WritesEvents, writeICalendarFile},
    {"rdat", "Culinor VidoviVOV File", 0, WritesRecipe, writeRecipeExchangeFile, true},
    {"mmf", "MealMaster", 0, WritesRecipe, writeMealMasterFile, true},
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
