// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_edge.h"

#include "message_box.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

namespace listrel::ui {

QString shownText(std::string_view stored)
{
    return fromCp1252(stored);
}

bool shownBefore(std::string_view a, std::string_view b)
{
    return cp1252Less(a, b);
}

Text storedText(const QString& typed)
{
    return toCp1252(typed);
}

QString programName()
{
    return shownText(ProgramName);
}

std::optional<QString> unkeepableTextNotice(const Texts& texts, const QString& text)
{
    const QStringList outside = charactersOutsideCp1252(text);
    if (outside.isEmpty())
        return std::nullopt;
    return charactersNotKeptMessage(texts.cp1252(msg::CharactersNotKept), outside);
}

bool refuseUnkeepableText(QWidget* parent, const Texts& texts, const QString& text)
{
    const std::optional<QString> notice = unkeepableTextNotice(texts, text);
    if (notice)
        MessageBox::show(parent, MessageBox::Icon::Information, texts.text(msg::NoticeTitle), *notice);
    return notice.has_value();
}

} // namespace listrel::ui
