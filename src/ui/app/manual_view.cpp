// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual_view.h"

#include <QImage>

namespace listrel::ui {

namespace {

// The width the manual's text is written for; the pictures of whole windows are wider.
constexpr int PageWidth = 640;

} // namespace

QVariant ManualView::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return resource;
    const QImage picture = QImage::fromData(resource.toByteArray());
    if (picture.isNull() || picture.width() <= PageWidth)
        return resource;
    return picture.scaledToWidth(PageWidth, Qt::SmoothTransformation);
}

} // namespace listrel::ui
