// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_page.h"
#include "text/texts.h"

#include <QList>

#include <cstdint>
#include <span>

class QObject;
class QWidget;

namespace listrel::ui {

// One caption of a window taken from the language file: the window's own
// title (no component), a menu, action, page, button or label, one
// column header of a list view, or one item of a drop-down list. A command
// has one action for its menu, popup and tool bar: the menus show its
// caption, the tool bars its tool text.
struct CaptionRow {
    enum class Part : uint8_t { Caption, ToolText };

    int32_t id;
    const char* window;
    const char* component = nullptr;
    int column = -1;
    Part part = Part::Caption;
};

// A caption of the main window that follows the page shown: the File
// menu's export submenu and Print, and the tool bar's Print and Help.
struct PageCaptionRow {
    MainPage page;
    int32_t id;
    const char* component;
    CaptionRow::Part part = CaptionRow::Part::Caption;
};

std::span<const CaptionRow> captionRows();
std::span<const PageCaptionRow> pageCaptionRows();

// The component of that name in `window` itself, not in one of the dialogs
// it holds, which may use the same names; none when there is none.
QObject* captionComponent(QWidget* window, const char* name);

// Sets every caption of the given windows from the current language, the
// windows' titles among them (found by their object names). Windows not
// given are left alone: a window made later gets its captions then.
void applyCaptions(const Texts& texts, const QList<QWidget*>& windows);
// Sets the captions of the main window that follow its page.
void applyPageCaptions(const Texts& texts, QWidget* mainWindow, MainPage page);

} // namespace listrel::ui
