// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_tab.h"

#include "ui_picture_tab.h"

#include "app/program_folders.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/picture_frame.h"
#include "platform/text_edge.h"
#include "platform/undo_history.h"
#include "recipes/recipe_fields.h"
#include "text/message_ids.h"

#include <QImageReader>

namespace listrel::ui {

namespace {

// Every picture format the image readers installed here can show: all of
// them first, then one entry each.
QString pictureFiles()
{
    QStringList patterns;
    QStringList single;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        const QString pattern = QStringLiteral("*.") + suffix;
        patterns.append(pattern);
        single.append(suffix.toUpper() + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return QStringLiteral("All (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(");;")
        + single.join(QStringLiteral(";;"));
}

} // namespace

PictureTab::PictureTab(const PProperties& props, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PictureTab>())
    , props_(props)
    , texts_(props.texts())
{
    ui->setupUi(this);
    picture_ = new PictureFrame(ui->pictureFrame, ui->recipePicture);
    ui->recipePicture->setAlignment(Qt::AlignCenter);
    connect(ui->loadPictureButton, &QPushButton::clicked, this, &PictureTab::onLoadClicked);
    connect(ui->clearPictureButton, &QPushButton::clicked, this, &PictureTab::onClearClicked);
    connect(ui->autoSizeCheck, &QCheckBox::toggled, picture_, &PictureFrame::setAutoSize);
}

PictureTab::~PictureTab() = default;

void PictureTab::setRecipe(PRecipe* recipe)
{
    recipe_ = recipe;
    showPicture();
}

void PictureTab::showPicture()
{
    if (!recipe_ || recipe_->PictureFile.empty())
        picture_->clear();
    else
        picture_->load(pictureFilePath(props_, shownText(recipe_->PictureFile)));
}

void PictureTab::onLoadClicked()
{
    if (!recipe_)
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    const QString file = FileDialog::getOpenFileName(window(), QString(), pictureFiles());
    if (file.isEmpty())
        return;
    if (refuseUnkeepableText(window(), texts_, file))
        return;
    const Text path = storedText(file);
    if (path.size() > MaxPicturePathLength) {
        MessageBox::show(window(), MessageBox::Icon::Warning, texts_.text(msg::NoticeTitle),
                         texts_.text(msg::PicturePathTooLong) + QStringLiteral("\r\n\r\n")
                             + texts_.text(msg::PicturePathTooLongHint));
        return;
    }
    recipe_->PictureFile = path;
    showPicture();
}

void PictureTab::onClearClicked()
{
    if (!recipe_)
        return;
    const UndoStep undoStep(this, msg::UndoEditRecipe);
    recipe_->PictureFile.clear();
    picture_->clear();
}

} // namespace listrel::ui
