// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text_edge.h"
#include "recipes/pick_list.h"

#include <QComboBox>

namespace listrel::ui {

// Selects the first item whose text is `text`, or the last item when none is.
inline void selectTextOrLast(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index >= 0 ? index : box->count() - 1);
}

// Replaces the items with the entries of a pick list, in list order.
inline void fillFromPickList(QComboBox* box, const PItem* root)
{
    box->clear();
    for (const Text& name : pickListEntries(root))
        box->addItem(shownText(name));
}

} // namespace listrel::ui
