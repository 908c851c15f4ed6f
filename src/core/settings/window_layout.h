// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_store.h"

#include <QRect>

#include <cstdint>
#include <vector>

// The layout of the main window kept between runs: its size, position and
// state, the three splitters and the column widths of the list views.

namespace listrel {

struct WindowLayout {
    int32_t Width = 640;
    int32_t Height = 452;
    int32_t Top = 10;
    int32_t Left = 10;
    // 1 maximised, 0 normal; any other value leaves the window as designed.
    int32_t WindowState = 1;
    int32_t Splitter1 = 160;
    int32_t Splitter2 = 245;
    int32_t Splitter3 = 220;
    std::vector<int32_t> BColumns; // lstBuch
    std::vector<int32_t> KColumns; // lstKorb
    std::vector<int32_t> EColumns; // lstEvents
    std::vector<int32_t> RColumns; // the first three columns of lstIngredients
};

enum class WindowShow { Normal, Maximised, Minimised };

// Creates the missing values from `designed` (whose column lists hold the
// designed widths) and reads them all. A value that is not a number, or a
// size or width below 1, is taken as its designed value.
WindowLayout loadWindowLayout(SettingsStore& windowStyle, const WindowLayout& designed);

// The least a normal window and a pane beside a splitter keep, so that every
// part of the window stays visible and its splitter can be grabbed.
inline constexpr int32_t MinimumWindowWidth = 320;
inline constexpr int32_t MinimumWindowHeight = 240;
inline constexpr int32_t MinimumPaneSize = 40;

// The layout made usable on a screen whose available area (without panels
// and docks, as QScreen::availableGeometry() tells it) is `screen`:
// - the normal size lies between the minimum and the screen's size, and the
//   normal position puts the whole window on the screen;
// - the splitters leave each pane at least MinimumPaneSize of the window (of
//   its normal size, or of the screen when it opens maximised); Splitter2
//   counts along the window's width in the vertical view, else its height;
// - no column is wider than the window.
// Values that already fit stay as they are. The main window fits what
// loadWindowLayout read before it applies it, so that the layout it saves at
// the end is usable as well. An empty `screen` (none known) changes nothing.
WindowLayout fitToScreen(WindowLayout layout, const QRect& screen, bool verticalView);

// The designed layout's normal size and position for a first start on a
// screen whose available area is `screen`: most of it, centred, so that the
// tool bars have room; in the vertical view the catalogue beside the list is
// wide enough for all its designed columns (BColumns), up to half of what the
// tree leaves. An empty `screen` changes nothing.
void fitFirstStart(WindowLayout& designed, const QRect& screen, bool verticalView);

// Writes the layout. A maximised window is stored as maximised with its normal
// size, the one it returns to; a minimised one keeps the stored window state.
void saveWindowLayout(SettingsStore& windowStyle, const WindowLayout& current, WindowShow show);

} // namespace listrel
