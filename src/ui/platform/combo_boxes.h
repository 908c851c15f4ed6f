#pragma once

#include <QComboBox>

namespace listrel::ui {

// Selects the first item whose text is `text`, or the last item when none is.
inline void selectTextOrLast(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index >= 0 ? index : box->count() - 1);
}

} // namespace listrel::ui
