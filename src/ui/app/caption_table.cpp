#include "caption_table.h"

#include "app/text_codec.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

constexpr CaptionRow Rows[] = {
    {2001, "TfrmMain", "mnuFile"},
    {2011, "TfrmMain", "mnuExit"},
    {3001, "TfrmMain", "mnuEd"},
    {3006, "TfrmMain", "mnuLanguage"},
    {3011, "TfrmMain", "mnuPreferences"},
    {12001, "TfrmMain", "mnuContents"},
    {12005, "TfrmMain", "mnuHelp"},
    {19006, "TfrmMain", "btnHorizontal"},
    {19007, "TfrmMain", "btnVertical"},
    {19014, "TfrmMain", "btnHelp"},
    {20007, "TfrmMain", "btnRecHelp"},
    {21005, "TfrmMain", "btnHelpEv"},
    {22001, "TfrmMain", "tabGrocery"},
    {22002, "TfrmMain", "tabRecipes"},
    {22003, "TfrmMain", "tabCalendar"},
    // The page bar names the pages as their tabs do.
    {22001, "TfrmMain", "btnPageGrocery"},
    {22002, "TfrmMain", "btnPageRecipes"},
    {22003, "TfrmMain", "btnPageCalendar"},
    {23001, "TfrmMain", "lstBuch", 0},
    {23002, "TfrmMain", "lstBuch", 1},
    {23003, "TfrmMain", "lstBuch", 2},
    {23004, "TfrmMain", "lstBuch", 3},
    {23005, "TfrmMain", "lstBuch", 4},
    {23006, "TfrmMain", "lstBuch", 5},
    {23007, "TfrmMain", "lstBuch", 6},
    {23001, "TfrmMain", "lstKorb", 0},
    {23002, "TfrmMain", "lstKorb", 1},
    {23003, "TfrmMain", "lstKorb", 2},
    {23004, "TfrmMain", "lstKorb", 3},
    {23005, "TfrmMain", "lstKorb", 4},
    {23006, "TfrmMain", "lstKorb", 5},
    {23007, "TfrmMain", "lstKorb", 6},
    {29001, "TfrmMain", "lstEvents", 0},
    {29002, "TfrmMain", "lstEvents", 1},
    {29003, "TfrmMain", "lstEvents", 2},
    {29004, "TfrmMain", "lstEvents", 3},
    {52001, "TfrmOptions"},
    {52002, "TfrmOptions", "btnOK"},
    {52003, "TfrmOptions", "Button1"},
    {52004, "TfrmOptions", "tabGrocery"},
    {52005, "TfrmOptions", "tabRecipes"},
    {52006, "TfrmOptions", "tabCalendar"},
    {53001, "TfrmOptions", "chkEntireList"},
    {53002, "TfrmOptions", "chkAddtoList"},
    {53003, "TfrmOptions", "chkVertical"},
    {53004, "TfrmOptions", "chkHorizontal"},
    {53005, "TfrmOptions", "Label4"},
    {53006, "TfrmOptions", "Label12"},
    {53007, "TfrmOptions", "chkKeep"},
    {53008, "TfrmOptions", "Label1"},
    {53009, "TfrmOptions", "chkalphabeticalgl"},
    {53010, "TfrmOptions", "chkUsergl"},
    {53011, "TfrmOptions", "chkHealth"},
    {53012, "TfrmOptions", "chkCoupons"},
    {53013, "TfrmOptions", "chkPrices"},
    {54001, "TfrmOptions", "Label15"},
    {54002, "TfrmOptions", "chkpromptdatimport"},
    {54003, "TfrmOptions", "Label13"},
    {54004, "TfrmOptions", "Label14"},
    {54005, "TfrmOptions", "chkpromptrec2list"},
    {53009, "TfrmOptions", "chkAlphabeticalRec"},
    {53010, "TfrmOptions", "chkUserRec"},
    {55001, "TfrmOptions", "chkOldEvents"},
    {55002, "TfrmOptions", "GroupBox4"},
    {55003, "TfrmOptions", "Label11"},
    {55004, "TfrmOptions", "Label2"},
    {55005, "TfrmOptions", "Label3"},
    {55006, "TfrmOptions", "lblTime"},
    {56001, "TfrmOptions", "Label9"},
    {56002, "TfrmOptions", "Label6"},
    {56003, "TfrmOptions", "Label10"},
    {56004, "TfrmOptions", "Label7"},
    {56005, "TfrmOptions", "Label8"},
};

void setCaption(QObject* component, int column, const QString& text)
{
    if (auto* view = qobject_cast<QTreeWidget*>(component); view && column >= 0) {
        view->headerItem()->setText(column, text);
    } else if (auto* menu = qobject_cast<QMenu*>(component)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        action->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(component)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
        group->setTitle(text);
    } else if (auto* page = qobject_cast<QWidget*>(component)) {
        // A page of a tab widget: its parent is the tab widget's stack.
        QWidget* stack = page->parentWidget();
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setTabText(tabs->indexOf(page), text);
    }
}

} // namespace

std::span<const CaptionRow> captionRows()
{
    return Rows;
}

void applyCaptions(const PProperties& props, const QList<QWidget*>& windows)
{
    for (const CaptionRow& row : Rows) {
        for (QWidget* window : windows) {
            if (window->objectName() != QLatin1String(row.window))
                continue;
            const QString text = fromCp1252(props.getMsg(row.id));
            if (!row.component)
                window->setWindowTitle(text);
            else if (QObject* component = window->findChild<QObject*>(QLatin1String(row.component)))
                setCaption(component, row.column, text);
        }
    }
}

} // namespace listrel::ui
