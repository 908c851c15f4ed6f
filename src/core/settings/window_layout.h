#pragma once

#include "settings/settings_store.h"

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

// Writes the layout. A maximised window is stored as maximised with the
// designed normal size; a minimised one keeps the stored window state.
void saveWindowLayout(SettingsStore& windowStyle, const WindowLayout& current, WindowShow show);

} // namespace listrel
