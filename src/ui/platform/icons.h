#pragma once

#include <QIcon>

namespace listrel::ui {

// One of the program's own pictures (data/icons), by name: "store",
// "store-open", "category", "category-open", "product", "product-listed".
inline QIcon programIcon(const char* name)
{
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
}

} // namespace listrel::ui
