// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_recipe_commands.h"

#include "app/program_folders.h"
#include "io/file_kinds.h"
#include "platform/busy_cursor.h"
#include "platform/file_dialog.h"
#include "platform/file_error_box.h"
#include "platform/message_box.h"
#include "recipe_exchange_commands.h"
#include "recipe_picture_keeper.h"
#include "recipes/recipe_tree_panel.h"
#include "text/message_ids.h"
#include "web_link_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

// The start of a text that cannot be read, as a message shows it.
constexpr qsizetype ShownTextLength = 80;

QString shortened(const QString& text)
{
    const QString simple = text.simplified();
    return simple.size() <= ShownTextLength ? simple : simple.left(ShownTextLength) + QStringLiteral("...");
}

// What a drop or the clipboard holds that may be imported: a web link or a local file.
struct Dropped {
    QString link;
    QString file;
    bool any() const { return !link.isEmpty() || !file.isEmpty(); }
};

Dropped droppedOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            return {{}, url.toLocalFile()};
        if (isWebLink(url.toString()))
            return {url.toString(), {}};
    }
    if (data.hasText() && isWebLink(data.text()))
        return {data.text().trimmed(), {}};
    return {};
}

} // namespace

WebRecipeCommands::WebRecipeCommands(PProperties& props, RecipeExchangeCommands& exchange, RecipeTreePanel& tree,
                                     QWidget* window)
    : QObject(window)
    , props_(props)
    , texts_(props.texts())
    , exchange_(exchange)
    , window_(window)
    , dropArea_(tree.view()->viewport())
    , importLink_(new QAction(QStringLiteral("Import Recipe from &Web Page..."), this))
    , paste_(new QAction(QStringLiteral("P&aste Recipe"), this))
    , linkDialog_(new WebLinkDialog(texts_, window))
{
    importLink_->setObjectName(QStringLiteral("importWebLinkAction"));
    connect(importLink_, &QAction::triggered, this, &WebRecipeCommands::askForLink);
    paste_->setObjectName(QStringLiteral("pasteRecipeAction"));
    paste_->setShortcut(QKeySequence::Paste);
    connect(paste_, &QAction::triggered, this, &WebRecipeCommands::paste);
    // Ctrl+V belongs to the recipe tree only while it has the focus; the editor's boxes keep theirs.
    tree.bindKey(paste_);

    QAction* pageFile = exchange.importMenu()->addAction(QStringLiteral("Saved &Web Page (html)..."));
    pageFile->setObjectName(QStringLiteral("importWebPageAction"));
    connect(pageFile, &QAction::triggered, this, &WebRecipeCommands::chooseWebPageFile);

    // Installed after the tree's own filter, so it sees the drops first and
    // passes on the drags that start in the program.
    dropArea_->installEventFilter(this);
}

WebRecipeCommands::~WebRecipeCommands() = default;

void WebRecipeCommands::chooseWebPageFile()
{
    const QString path = FileDialog::getOpenFileName(window_, texts_.text(msg::ImportWebPageTitle),
                                                     fileDialogFilter(FileKind::WebPage, texts_));
    if (!path.isEmpty())
        importWebPageFile(path);
}

void WebRecipeCommands::importWebPageFile(const QString& path)
{
    WebRecipeImport imported;
    try {
        const BusyCursor busy;
        imported = loadWebRecipes(path, texts_.cp1252(msg::ImportedCategory));
    } catch (FileError& error) {
        error.setFile(path, FileKind::WebPage);
        showFileError(window_, error, texts_);
        return;
    }
    importPage(std::move(imported), false, QDir::toNativeSeparators(path));
}

void WebRecipeCommands::askForLink()
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    importFetched(linkDialog_->execute(isWebLink(clipboard) ? clipboard.trimmed() : QString(), false));
}

void WebRecipeCommands::importLink(const QString& link)
{
    importFetched(linkDialog_->execute(link, true));
}

// The page read from the address its bytes came from, which resolves its
// picture's address and is kept as the recipe's source.
void WebRecipeCommands::importFetched(const std::optional<DownloadResult>& page)
{
    if (!page)
        return;
    const std::string_view bytes(page->body.constData(), static_cast<size_t>(page->body.size()));
    importPage(readWebRecipes(bytes, texts_.cp1252(msg::ImportedCategory), page->address.toString()), true,
               page->address.toDisplayString());
}

void WebRecipeCommands::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || data->formats().isEmpty()) {
        MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::ClipboardEmpty));
        return;
    }
    if (const Dropped dropped = droppedOf(*data); dropped.any()) {
        importDropped(dropped.link, dropped.file);
        return;
    }
    if (data->hasHtml() && importHtml(data->html()))
        return;
    const QString text = data->text();
    if (!text.trimmed().isEmpty() && exchange_.importMealMasterText(text))
        return;
    const QString told = data->hasHtml() ? texts_.text(msg::NoWebRecipe)
        : text.trimmed().isEmpty()
        ? texts_.text(msg::ClipboardOtherData).arg(data->formats().join(QStringLiteral(", ")))
        : texts_.text(msg::ClipboardNoRecipe).arg(shortened(text));
    MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle), told);
}

// HTML copied from a page; false, with nothing said, when it describes no recipe.
bool WebRecipeCommands::importHtml(const QString& html)
{
    const QByteArray bytes = html.toUtf8();
    WebRecipeImport imported = readWebRecipes(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                              texts_.cp1252(msg::ImportedCategory));
    if (!imported.recipes->FirstChild && imported.report.skipped.empty())
        return false;
    // Copied HTML names no page to fetch its pictures from: nothing is fetched without a link.
    imported.pictures.clear();
    importPage(std::move(imported), false, {});
    return true;
}

void WebRecipeCommands::importPage(WebRecipeImport imported, bool fetchPictures, const QString& where)
{
    PItem* recipes = imported.recipes.get();
    if (!recipes->FirstChild && imported.report.skipped.empty()) {
        const QString told = where.isEmpty() ? texts_.text(msg::NoWebRecipe)
                                             : where + QStringLiteral("\n\n") + texts_.text(msg::NoWebRecipe);
        MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle), told);
        return;
    }
    // Recipes left out only: the summary lists them.
    if (recipes->FirstChild && !exchange_.tickForImport(recipes))
        return;
    RecipePictureKeeper keeper(props_, window_);
    const QStringList missing = keeper.keep(imported.pictures, fetchPictures);
    QStringList notes;
    if (keeper.kept() > 0)
        notes
            << texts_.text(msg::PicturesTaken).arg(keeper.kept()).arg(QDir::toNativeSeparators(picturesFolder(props_)));
    if (!missing.isEmpty())
        notes << texts_.text(msg::PicturesMissing) + QLatin1Char('\n') + missing.join(QLatin1Char('\n'));
    exchange_.mergeTickedAndSummarise(recipes, imported.report, notes.join(QStringLiteral("\n\n")));
}

void WebRecipeCommands::importDropped(const QString& link, const QString& file)
{
    if (!link.isEmpty()) {
        importLink(link);
        return;
    }
    switch (fileKindOfPath(file).value_or(FileKind::Database)) {
    case FileKind::WebPage:
        importWebPageFile(file);
        break;
    case FileKind::MealMaster:
        exchange_.importMealMasterFile(file);
        break;
    case FileKind::RecipeExchange:
        exchange_.importRecipeFile(file);
        break;
    default:
        MessageBox::show(window_, MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::DropNoRecipe).arg(QDir::toNativeSeparators(file)));
    }
}

bool WebRecipeCommands::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != dropArea_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // A drag that began in the program moves recipes within the tree.
    if (drop->source())
        return false;
    const Dropped dropped = droppedOf(*drop->mimeData());
    if (!dropped.any())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        // After the drop has ended: the import opens windows of its own.
        QMetaObject::invokeMethod(
            this, [this, dropped] { importDropped(dropped.link, dropped.file); }, Qt::QueuedConnection);
    return true;
}

} // namespace listrel::ui
