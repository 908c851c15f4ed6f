// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_picture_keeper.h"

#include "app/program_folders.h"
#include "exchange/recipe_pictures.h"
#include "io/file_error_message.h"
#include "io/files.h"
#include "platform/text_edge.h"
#include "text/message_ids.h"
#include "web/download_message.h"
#include "web/page_download.h"
#include "web_link_dialog.h"

#include <QEventLoop>
#include <QProgressDialog>

namespace listrel::ui {

RecipePictureKeeper::RecipePictureKeeper(const PProperties& props, QWidget* window)
    : props_(props)
    , texts_(props.texts())
    , window_(window)
{
}

// Only pictures whose recipe is Marked, that is ticked in the tick dialog, are handled. The
// progress range is their count, and the bar moves one step per picture whatever became of it, so
// it ends full. The returned lines are the problems only; successes are counted in kept_.
QStringList RecipePictureKeeper::keep(const std::vector<WebRecipePicture>& pictures, bool fetch)
{
    QStringList problems;
    std::vector<const WebRecipePicture*> ticked;
    for (const WebRecipePicture& picture : pictures)
        if (picture.recipe->Marked)
            ticked.push_back(&picture);
    QProgressDialog progress(texts_.text(msg::FetchingPictures), texts_.text(msg::WebLinkCancel), 0,
                             static_cast<int>(ticked.size()), window_);
    progress.setObjectName(QStringLiteral("pictureProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // Copies from a saved page's folder are usually quick, so the window then appears only if they
    // last over a second, while fetching shows it at once.
    progress.setMinimumDuration(fetch ? 0 : 1000);
    // Once set, cancelled_ stays set for this keeper, so each later picture that would be fetched
    // gets a "cancelled" line instead of a download; the running download itself is stopped by the
    // connection made in fetched.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [this] { cancelled_ = true; });
    for (const WebRecipePicture* picture : ticked) {
        // The saved page's own file, when the reader put it there, goes for the kept copy.
        picture->recipe->PictureFile.clear();
        const QString address = QString::fromStdString(picture->address);
        switch (picture->saved) {
        case WebRecipePicture::Saved::NotLooked:
            // Without a link nothing is fetched, and no problem line is added: the recipe simply
            // keeps no picture.
            if (!fetch)
                break;
            if (cancelled_) {
                problems << texts_.text(msg::DownloadFailed).arg(address, texts_.text(msg::DownloadCancelled));
            } else if (const auto bytes = fetched(picture->address, progress, problems)) {
                store(picture->recipe, std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())),
                      picture->address, problems);
            }
            break;
        case WebRecipePicture::Saved::Found:
            try {
                // readWholeFile can throw FileError, which becomes a "not saved" line; store
                // catches its own errors from writing the copy.
                store(picture->recipe, readWholeFile(picture->file), picture->address, problems);
            } catch (const FileError& error) {
                problems << texts_.text(msg::PictureNotSaved).arg(address, fileErrorMessage(error, texts_));
            }
            break;
        case WebRecipePicture::Saved::NotThere:
            problems << texts_.text(msg::PictureNotInFolder).arg(address);
            break;
        case WebRecipePicture::Saved::Outside:
            problems << texts_.text(msg::PictureOutsidePage).arg(address);
            break;
        }
        progress.setValue(progress.value() + 1);
    }
    return problems;
}

// Waits in a local event loop until the download reports finished. If finished already fired
// inside start, result is set and exec is skipped, since the loop would otherwise wait for a
// signal that never comes. A Cancel in the progress window cancels this download, which then ends
// not ok and is reported through downloadFailureMessage.
std::optional<QByteArray> RecipePictureKeeper::fetched(const std::string& address, QProgressDialog& progress,
                                                       QStringList& problems)
{
    PageDownload download;
    QEventLoop wait;
    std::optional<DownloadResult> result;
    QObject::connect(&download, &PageDownload::finished, &wait, [&](const DownloadResult& outcome) {
        result = outcome;
        wait.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &download, &PageDownload::cancel);
    download.start(QUrl(QString::fromStdString(address)), DownloadKind::Picture, WebLinkDialog::limits());
    if (!result)
        wait.exec();
    if (result->ok())
        return result->body;
    problems << downloadFailureMessage(*result, WebLinkDialog::limits(), DownloadKind::Picture, texts_);
    return std::nullopt;
}

// keepPicture picks the file's name in the pictures folder. Only on success is the recipe's field
// set and kept_ counted; on FileError the field stays as keep cleared it.
void RecipePictureKeeper::store(PRecipe* recipe, std::string_view bytes, const std::string& address,
                                QStringList& problems)
{
    const QString folder = picturesFolder(props_);
    try {
        const QString name = keepPicture(folder, bytes);
        recipe->PictureFile = storedText(pictureField(name));
        ++kept_;
    } catch (const FileError& error) {
        problems
            << texts_.text(msg::PictureNotSaved).arg(QString::fromStdString(address), fileErrorMessage(error, texts_));
    }
}

} // namespace listrel::ui
