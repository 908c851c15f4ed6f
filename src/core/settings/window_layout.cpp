// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window_layout.h"

#include <QSize>

#include <algorithm>
#include <numeric>
#include <string>

namespace listrel {

namespace {

struct LayoutValue {
    const char* name;
    int32_t WindowLayout::*field;
    bool isSize; // must be at least 1
};

// In the order missing values are created.
constexpr LayoutValue Scalars[] = {
    {"Width", &WindowLayout::Width, true},
    {"Height", &WindowLayout::Height, true},
    {"WindowState", &WindowLayout::WindowState, false},
    {"Splitter1", &WindowLayout::Splitter1, true},
    {"Splitter2", &WindowLayout::Splitter2, true},
    {"Splitter3", &WindowLayout::Splitter3, true},
    {"Top", &WindowLayout::Top, false},
    {"Left", &WindowLayout::Left, false},
};

struct Columns {
    const char* prefix;
    std::vector<int32_t> WindowLayout::*widths;
};

constexpr Columns ColumnSets[] = {
    {"KColumn", &WindowLayout::KColumns},
    {"BColumn", &WindowLayout::BColumns},
    {"EColumn", &WindowLayout::EColumns},
    {"RColumn", &WindowLayout::RColumns},
};

std::string columnName(const char* prefix, size_t index)
{
    return prefix + std::to_string(index);
}

int32_t readOr(const SettingsStore& store, std::string_view name, int32_t fallback, bool isSize)
{
    const auto value = store.readInteger(name);
    return value && (!isSize || *value >= 1) ? *value : fallback;
}

// `value` within [low, high]; `low` wins when the range is empty.
int32_t clampTo(int32_t value, int32_t low, int32_t high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

void fitFirstStart(WindowLayout& designed, const QRect& screen, bool verticalView)
{
    if (screen.isEmpty())
        return;
    // Nine tenths leave the desktop in sight around the window.
    designed.Width = std::max(MinimumWindowWidth, screen.width() * 9 / 10);
    designed.Height = std::max(MinimumWindowHeight, screen.height() * 9 / 10);
    designed.Left = screen.x() + (screen.width() - designed.Width) / 2;
    designed.Top = screen.y() + (screen.height() - designed.Height) / 2;
    if (verticalView) {
        // The columns plus the view's frame and its vertical scroll bar.
        constexpr int32_t frameAndScrollBar = 24;
        const int32_t columns = std::accumulate(designed.BColumns.begin(), designed.BColumns.end(), 0);
        const int32_t half = (designed.Width - designed.Splitter1) / 2;
        designed.Splitter2 = std::max(designed.Splitter2, std::min(columns + frameAndScrollBar, half));
    }
}

WindowLayout fitToScreen(WindowLayout layout, const QRect& screen, bool verticalView)
{
    if (screen.isEmpty())
        return layout;
    layout.Width = clampTo(layout.Width, std::min(MinimumWindowWidth, screen.width()), screen.width());
    layout.Height = clampTo(layout.Height, std::min(MinimumWindowHeight, screen.height()), screen.height());
    layout.Left = clampTo(layout.Left, screen.left(), screen.left() + screen.width() - layout.Width);
    layout.Top = clampTo(layout.Top, screen.top(), screen.top() + screen.height() - layout.Height);

    const QSize window = layout.WindowState == 1 ? screen.size() : QSize(layout.Width, layout.Height);
    // A pane of a splitter that shares `room` with the pane beside it.
    const auto fitPane = [](int32_t& pane, int32_t room) {
        pane = clampTo(pane, MinimumPaneSize, room - MinimumPaneSize);
    };
    // The grocery page's tree leaves room for the catalogue and the list beside each other.
    fitPane(layout.Splitter1, window.width() - MinimumPaneSize);
    fitPane(layout.Splitter2, verticalView ? window.width() - layout.Splitter1 : window.height());
    fitPane(layout.Splitter3, window.width());
    for (const Columns& set : ColumnSets)
        for (int32_t& width : layout.*set.widths)
            width = clampTo(width, 1, window.width());
    return layout;
}

WindowLayout loadWindowLayout(SettingsStore& store, const WindowLayout& designed)
{
    for (const LayoutValue& s : Scalars)
        if (!store.contains(s.name))
            store.writeInteger(s.name, designed.*s.field);
    for (const Columns& set : ColumnSets) {
        const auto& widths = designed.*set.widths;
        for (size_t i = 0; i < widths.size(); ++i)
            if (const std::string name = columnName(set.prefix, i); !store.contains(name))
                store.writeInteger(name, widths[i]);
    }

    WindowLayout layout = designed;
    for (const LayoutValue& s : Scalars)
        layout.*s.field = readOr(store, s.name, designed.*s.field, s.isSize);
    for (const Columns& set : ColumnSets) {
        auto& widths = layout.*set.widths;
        for (size_t i = 0; i < widths.size(); ++i)
            widths[i] = readOr(store, columnName(set.prefix, i), widths[i], true);
    }
    return layout;
}

void saveWindowLayout(SettingsStore& store, const WindowLayout& current, WindowShow show)
{
    const bool maximised = show == WindowShow::Maximised;
    store.writeInteger("Height", current.Height);
    store.writeInteger("Width", current.Width);
    if (show != WindowShow::Minimised)
        store.writeInteger("WindowState", maximised ? 1 : 0);
    store.writeInteger("Splitter2", current.Splitter2);
    store.writeInteger("Splitter1", current.Splitter1);
    store.writeInteger("Splitter3", current.Splitter3);
    store.writeInteger("Top", current.Top);
    store.writeInteger("Left", current.Left);
    for (const Columns& set : {ColumnSets[1], ColumnSets[0], ColumnSets[2], ColumnSets[3]}) {
        const auto& widths = current.*set.widths;
        for (size_t i = 0; i < widths.size(); ++i)
            store.writeInteger(columnName(set.prefix, i), widths[i]);
    }
}

} // namespace listrel
