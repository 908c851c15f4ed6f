// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_commands.h"

#include "active_page.h"
#include "io/files.h"
#include "model/product_array.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"

#include <QMenu>

namespace listrel::ui {

namespace {

QString latin1(std::string_view text)
{
    // The length is passed, so the text needs no terminating null.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of a format's item: exportHtmlAction for html.
QString itemName(const ExportFormat& format)
{
    QString name = latin1(format.name);
    // Only the first letter is raised: html gives Html and so exportHtmlAction.
    name[0] = name[0].toUpper();
    return QStringLiteral("export") + name + QStringLiteral("Action");
}

// The title of the save dialog for each page's document.
int32_t dialogTitle(DocumentSubject subject)
{
    switch (subject) {
    case DocumentSubject::Recipe:
        return msg::ExportRecipeTitle;
    case DocumentSubject::Events:
        return msg::ExportEventsTitle;
    case DocumentSubject::Grocery:
        break;
    }
    // The grocery page takes the list title.
    return msg::ExportListTitle;
}

} // namespace

ExportCommands::ExportCommands(PProperties& props, const ActivePage& page, QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , page_(page)
    , window_(window)
    , menu_(new QMenu(QStringLiteral("&Export Grocery List"), window))
{
    menu_->setObjectName(QStringLiteral("exportMenu"));
    for (const ExportFormat& format : exportFormats()) {
        QAction* item = menu_->addAction(latin1(format.name));
        item->setObjectName(itemName(format));
        // Each item exports in the format it was made for.
        connect(item, &QAction::triggered, this, [this, &format] { exportAs(format); });
    }
}

void ExportCommands::showFormatsOf(DocumentSubject subject)
{
    const auto formats = exportFormats();
    // Items are matched to formats by position, so the menu must hold only the items added in the
    // constructor, in that order.
    for (size_t i = 0; i < formats.size(); ++i)
        menu_->actions().at(static_cast<qsizetype>(i))->setVisible(formats[i].writes(subject));
}

void ExportCommands::exportAs(const ExportFormat& format)
{
    const DocumentSubject subject = page_.subject();
    if (!format.writes(subject))
        return;
    if (format.writesTickedRecipes) {
        PItem* recipeRoot = props_.Trees.RecipeTree.get();
        // Without a chooser, or when the user declines, nothing is saved.
        const bool chosen = chooseRecipes_ && chooseRecipes_();
        if (chosen)
            saveAs(format, subject);
        // The marks are cleared either way, so ticks do not outlive the export.
        clearMarks(recipeRoot->FirstChild);
        return;
    }
    // Other formats need a document; the recipes page without a current recipe shows
    // ExportNoRecipe.
    if (page_.hasDocument(window_, msg::ExportNoRecipe))
        saveAs(format, subject);
}

void ExportCommands::saveAs(const ExportFormat& format, DocumentSubject subject)
{
    const QString extension = latin1(format.name);
    const QString description = format.filterMessage ? texts_.text(format.filterMessage) : latin1(format.filterText);
    const QString path = FileDialog::getSaveFileName(
        window_, texts_.text(dialogTitle(subject)), description + QStringLiteral(" (*.") + extension + u')', extension);
    // A cancelled dialog gives an empty path and nothing is written.
    if (path.isEmpty())
        return;
    try {
        writeFileAtomically(path, format.write(subject, page_.source()));
    } catch (const FileError& error) {
        // Only a FileError is caught; it is shown to the user and the export ends.
        showFileError(window_, error, texts_);
    }
}

} // namespace listrel::ui
