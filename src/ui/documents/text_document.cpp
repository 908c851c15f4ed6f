// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_document.h"

#include "documents/printed_document.h"
#include "platform/text_edge.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace listrel::ui {

namespace {

// The text layout measures tab stops in pixels of the screen, which printing scales to the page.
double pixelsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchX() : 96.0) / 72.0;
}

QTextBlockFormat blockFormat(const Paragraph& paragraph, double scale)
{
    QTextBlockFormat format;
    QList<QTextOption::Tab> tabs;
    for (int stop : paragraph.tabStops)
        tabs.append(QTextOption::Tab(stop * scale, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

QTextCharFormat charFormat(const TextStyle& style)
{
    QTextCharFormat format;
    const std::string_view face = faceName(style.face);
    format.setFontFamilies({QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()))});
    format.setFontPointSize(style.points);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    const Rgb rgb = rgbOf(style.colour);
    format.setForeground(QColor(rgb.red, rgb.green, rgb.blue));
    return format;
}

} // namespace

void fillTextDocument(QTextDocument& target, const DocumentModel& model)
{
    const RichDocument document = printedDocument(model);
    target.clear();
    const double scale = pixelsPerPoint();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& paragraph : document.paragraphs) {
        const QTextCharFormat blockChars = charFormat(paragraph.spans.empty() ? TextStyle{} : paragraph.spans[0].style);
        if (std::exchange(first, false)) {
            cursor.setBlockFormat(blockFormat(paragraph, scale));
            cursor.setBlockCharFormat(blockChars);
        } else {
            cursor.insertBlock(blockFormat(paragraph, scale), blockChars);
        }
        for (const Span& span : paragraph.spans)
            cursor.insertText(shownText(span.text), charFormat(span.style));
    }
    cursor.endEditBlock();
}

void wrapToPage(QTextEdit& box, const QPrinter& printer)
{
    const double pageWidth = printer.pageLayout().paintRect(QPageLayout::Point).width() * pixelsPerPoint();
    box.setLineWrapMode(QTextEdit::FixedPixelWidth);
    box.setLineWrapColumnOrWidth(static_cast<int>(pageWidth));
}

} // namespace listrel::ui
