#include "caption_table.h"

#include "text/text_codec.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

constexpr CaptionRow Rows[] = {
    {2001, "TfrmMain", "mnuFile"},
    {2002, "TfrmMain", "mnuNeu"},
    {2003, "TfrmMain", "mnuOpen"},
    {2004, "TfrmMain", "mnuSave"},
    {2005, "TfrmMain", "mnuSaveAs"},
    {2011, "TfrmMain", "mnuExit"},
    {3001, "TfrmMain", "mnuEd"},
    {3006, "TfrmMain", "mnuLanguage"},
    {3002, "TfrmMain", "mnuEditLists"},
    {3003, "TfrmMain", "mnuUnits"},
    {3004, "TfrmMain", "mnuManners"},
    {3005, "TfrmMain", "mnuMeals"},
    {3011, "TfrmMain", "mnuPreferences"},
    {5001, "TfrmMain", "mnuGroceryCat"},
    {5002, "TfrmMain", "mnuStore1"},
    {5003, "TfrmMain", "mnuCat1"},
    {5004, "TfrmMain", "mnuRenCat1"},
    {5005, "TfrmMain", "mnuDelCat1"},
    {5006, "TfrmMain", "mnuMoveUp2"},
    {5007, "TfrmMain", "mnuMoveDown1"},
    {6001, "TfrmMain", "mnuProducts"},
    {6002, "TfrmMain", "mnuAdd"},
    {6004, "TfrmMain", "mnuNewProduct"},
    {6005, "TfrmMain", "mnuDeleteProduct"},
    {6008, "TfrmMain", "mnuProperties"},
    {13001, "TfrmMain", "mnuStore"},
    {13002, "TfrmMain", "mnuCat"},
    {13003, "TfrmMain", "mnuRenCa"},
    {13004, "TfrmMain", "mnuDelCa"},
    {13005, "TfrmMain", "MoveUp1"},
    {13006, "TfrmMain", "MovewDown1"},
    {18001, "TfrmMain", "mnuAddtoL"},
    {18002, "TfrmMain", "mnuRemovefL"},
    {18003, "TfrmMain", "mnuNew"},
    {18004, "TfrmMain", "mnuDelete"},
    {18005, "TfrmMain", "mnuProp"},
    {19001, "TfrmMain", "btnNeu"},
    {19002, "TfrmMain", "btnOpen"},
    {19003, "TfrmMain", "btnSave"},
    {19005, "TfrmMain", "btnOnR"},
    {19009, "TfrmMain", "btnNewStore"},
    {19010, "TfrmMain", "btnNewCat"},
    {19011, "TfrmMain", "btnNewItem"},
    {19012, "TfrmMain", "btnDel"},
    {19013, "TfrmMain", "btnProp"},
    {12001, "TfrmMain", "mnuContents"},
    {12004, "TfrmMain", "mnuAbout"},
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
    {23009, "TfrmMain", "lstBuch", 7},
    {23010, "TfrmMain", "lstBuch", 8},
    {23008, "TfrmMain", "lstKorb", 0},
    {23002, "TfrmMain", "lstKorb", 1},
    {23003, "TfrmMain", "lstKorb", 2},
    {23004, "TfrmMain", "lstKorb", 3},
    {23005, "TfrmMain", "lstKorb", 4},
    {23006, "TfrmMain", "lstKorb", 5},
    {23007, "TfrmMain", "lstKorb", 6},
    {23009, "TfrmMain", "lstKorb", 7},
    {23010, "TfrmMain", "lstKorb", 8},
    {29001, "TfrmMain", "lstEvents", 0},
    {29002, "TfrmMain", "lstEvents", 1},
    {29003, "TfrmMain", "lstEvents", 2},
    {29004, "TfrmMain", "lstEvents", 3},
    // TfrmAdd and TfrmEditUnits
    {30001, "TfrmAdd"},
    {30002, "TfrmAdd", "btnOK"},
    {30003, "TfrmAdd", "btnCancel"},
    {31001, "TfrmAdd", "tabProperties"},
    {31002, "TfrmAdd", "Label1"},
    {31003, "TfrmAdd", "Label2"},
    {31004, "TfrmAdd", "Label3"},
    {31005, "TfrmAdd", "Label4"},
    {31006, "TfrmAdd", "Label5"},
    {31007, "TfrmAdd", "chkCoupon"},
    {31008, "TfrmAdd", "lblCoupon"},
    {31009, "TfrmAdd", "Button2"},
    {31010, "TfrmAdd", "Button3"},
    {31011, "TfrmAdd", "chkAutoSize"},
    {32001, "TfrmAdd", "btnConvert"},
    {32002, "TfrmAdd", "btnLookup"},
    {32003, "TfrmAdd", "Label6"},
    {32004, "TfrmAdd", "Label9"},
    {32005, "TfrmAdd", "Label7"},
    {32006, "TfrmAdd", "Label8"},
    {32007, "TfrmAdd", "Label11"},
    {32008, "TfrmAdd", "Label13"},
    {32009, "TfrmAdd", "Label12"},
    {32010, "TfrmAdd", "Label14"},
    {32011, "TfrmAdd", "Label15"},
    {32012, "TfrmAdd", "tabHealth"},
    {47001, "TfrmEditUnits"},
    {47003, "TfrmEditUnits", "btnNew"},
    {47004, "TfrmEditUnits", "btnEdit"},
    {47005, "TfrmEditUnits", "btnDelete"},
    {47006, "TfrmEditUnits", "btnUp"},
    {47007, "TfrmEditUnits", "btnDown"},
    {47008, "TfrmEditUnits", "btnOK"},
    {47009, "TfrmEditUnits", "btnCancel"},
    {47002, "TfrmEditUnits", "lstUnits", 0},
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
    // The recipes page and TfrmAddR
    {7001, "TfrmMain", "mnuRecipeCat"},
    {7002, "TfrmMain", "NewCategory1"},
    {7003, "TfrmMain", "RenameCategory1"},
    {7004, "TfrmMain", "DeleteCategory1"},
    {7005, "TfrmMain", "MoveUp3"},
    {7006, "TfrmMain", "MoveDown2"},
    {8001, "TfrmMain", "mnuRecipes"},
    {8002, "TfrmMain", "NewRecipe1"},
    {8003, "TfrmMain", "RenameRecipe1"},
    {8004, "TfrmMain", "DeleteRecipe1"},
    {8005, "TfrmMain", "FindRecipe1"},
    {8006, "TfrmMain", "FindNext1"},
    {8009, "TfrmMain", "EditInstructions1"},
    {8010, "TfrmMain", "Removedoublespaces1"},
    {8011, "TfrmMain", "Removedoublenewlines1"},
    {8012, "TfrmMain", "Removenewlines1"},
    {14001, "TfrmMain", "NewRecipe3"},
    {14002, "TfrmMain", "RenameRecipe3"},
    {14003, "TfrmMain", "DeleteRecipe3"},
    {14006, "TfrmMain", "MoveUp4"},
    {14007, "TfrmMain", "MoveDown3"},
    {17001, "TfrmMain", "NewRecipe2"},
    {17002, "TfrmMain", "RenameCategory2"},
    {17003, "TfrmMain", "DeleteCategory2"},
    {17004, "TfrmMain", "MoveUpShiftUp1"},
    {17005, "TfrmMain", "MoveDownShiftDown1"},
    {17006, "TfrmMain", "NewCategory2"},
    {20002, "TfrmMain", "btnFindRec"},
    {20003, "TfrmMain", "btnNewRecCat"},
    {20004, "TfrmMain", "btnNewRec"},
    {20005, "TfrmMain", "btnDelRec"},
    {25001, "TfrmMain", "tabInstructions"},
    {25002, "TfrmMain", "tabIngredients"},
    {25003, "TfrmMain", "tabPicture"},
    {25004, "TfrmMain", "TabStatistics"},
    {27001, "TfrmMain", "Button2"},
    {27002, "TfrmMain", "Button3"},
    {27003, "TfrmMain", "chkAutoSize"},
    {28001, "TfrmMain", "btnConvert"},
    {28002, "TfrmMain", "Label7"},
    {28003, "TfrmMain", "Label10"},
    {28004, "TfrmMain", "Label12"},
    {28005, "TfrmMain", "Label14"},
    {28006, "TfrmMain", "Label13"},
    {28007, "TfrmMain", "Label11"},
    {28008, "TfrmMain", "Label16"},
    {28009, "TfrmMain", "Label15"},
    {28010, "TfrmMain", "Label17"},
    {28011, "TfrmMain", "Label18"},
    {28012, "TfrmMain", "Label6"},
    {26001, "TfrmMain", "lstIngredients", 0},
    {26002, "TfrmMain", "lstIngredients", 1},
    {26003, "TfrmMain", "lstIngredients", 2},
    {26004, "TfrmMain", "lstIngredients", 3},
    {38001, "TfrmAddR"},
    {38002, "TfrmAddR", "Label2"},
    {38003, "TfrmAddR", "Label1"},
    {38004, "TfrmAddR", "Label4"},
    {38005, "TfrmAddR", "btnOK"},
    {38006, "TfrmAddR", "btnCancel"},
    // Find, barcode entry, the grocery list import, the health tools and the help menu
    {3008, "TfrmMain", "mnuImportGrocery"},
    {3010, "TfrmMain", "mnuDownloadRecipes"},
    {6003, "TfrmMain", "mnuAddBarcode"},
    {6006, "TfrmMain", "mnuFindProduct"},
    {6007, "TfrmMain", "mnuFindNext"},
    {19008, "TfrmMain", "btnFind"},
    {11001, "TfrmMain", "mnuHealth"},
    {11002, "TfrmMain", "CalculateBMI1"},
    {11003, "TfrmMain", "CalculatepercenBodyFat1"},
    {11004, "TfrmMain", "FoodComposition1"},
    {12002, "TfrmMain", "mnuCredits"},
    {12003, "TfrmMain", "mnuFeedback"},
    {39001, "TfrmBarcode"},
    {39002, "TfrmBarcode", "lblCaption"},
    {39003, "TfrmBarcode", "Label1"},
    {39004, "TfrmBarcode", "chkShow"},
    {39005, "TfrmBarcode", "Label2"},
    {39006, "TfrmBarcode", "Label3"},
    {39007, "TfrmBarcode", "btnNew"},
    {39008, "TfrmBarcode", "lstScanned", 0},
    {39009, "TfrmBarcode", "lstScanned", 1},
    {41001, "TfrmBMI"},
    {41002, "TfrmBMI", "Label3"},
    {41003, "TfrmBMI", "Label2"},
    {41004, "TfrmBMI", "Label1"},
    {41005, "TfrmBMI", "Button1"},
    {41006, "TfrmBMI", "lblBMI5"},
    {41007, "TfrmBMI", "Label4"},
    {41008, "TfrmBMI", "Label7"},
    {41009, "TfrmBMI", "Label5"},
    {41010, "TfrmBMI", "Label8"},
    {41011, "TfrmBMI", "Label6"},
    {41012, "TfrmBMI", "Label9"},
    {41013, "TfrmBMI", "btnOK"},
    {41014, "TfrmBMI", "lstWeight", 0},
    {41015, "TfrmBMI", "lstWeight", 1},
    {41016, "TfrmBMI", "lstHeight", 0},
    {41017, "TfrmBMI", "lstHeight", 1},
    {42001, "TfrmBodyFat"},
    {42002, "TfrmBodyFat", "Label3"},
    {42003, "TfrmBodyFat", "chkFemale"},
    {42004, "TfrmBodyFat", "chkMale"},
    {42005, "TfrmBodyFat", "Label2"},
    {42006, "TfrmBodyFat", "Label1"},
    {42007, "TfrmBodyFat", "Label11"},
    {42008, "TfrmBodyFat", "Label4"},
    {42009, "TfrmBodyFat", "Label5"},
    {42010, "TfrmBodyFat", "Label6"},
    {42011, "TfrmBodyFat", "lblUnit1"},
    {42011, "TfrmBodyFat", "lblUnit2"},
    {42011, "TfrmBodyFat", "lblUnit3"},
    {42012, "TfrmBodyFat", "Button1"},
    {42013, "TfrmBodyFat", "Label8"},
    {42014, "TfrmBodyFat", "Label9"},
    {42015, "TfrmBodyFat", "lblFatIn"},
    {42017, "TfrmBodyFat", "btnOK"},
    {42018, "TfrmBodyFat", "Label7"},
    {42019, "TfrmBodyFat", "Label10"},
    {42020, "TfrmBodyFat", "lstWeight", 0},
    {42021, "TfrmBodyFat", "lstWeight", 1},
    {42022, "TfrmBodyFat", "lstLength", 0},
    {42023, "TfrmBodyFat", "lstLength", 1},
    {44001, "TfrmTable"},
    {44002, "TfrmTable", "btnOK"},
    {44003, "TfrmTable", "lblFilter"},
    {57002, "TfrmAbout", "lblDataFolderCaption"},
    {57003, "TfrmAbout", "lblDatabaseCaption"},
    {57004, "TfrmAbout", "lblFoodData"},
    {57005, "TfrmAbout", "btnOpenFolder"},
    {57006, "TfrmAbout", "btnOK"},
    {48001, "TfrmCredits"},
    {48002, "TfrmCredits", "btnOK"},
    {49001, "TfrmFind"},
    {49002, "TfrmFind", "Label1"},
    {49003, "TfrmFind", "Label2"},
    {49004, "TfrmFind", "btnOK"},
    {49005, "TfrmFind", "btnCancel"},
    {2007, "TfrmMain", "mnuEMail"},
    {33001, "TSmtpTestForm", "lblTo"},
    {33002, "TSmtpTestForm", "lblSubject"},
    {33003, "TSmtpTestForm", "lblNote"},
    {33004, "TSmtpTestForm", "MailButton"},
    {33005, "TSmtpTestForm", "QuitButton"},
    {34001, "TSmtpTestForm", "tabMessage"},
    {35001, "TSmtpTestForm", "tabAttachment"},
    {56006, "TfrmOptions", "lblMailTo"},
    {56007, "TfrmOptions", "lblPort"},
    {56008, "TfrmOptions", "lblSecurity"},
    {56009, "TfrmOptions", "lstSecurity", 0},
};

void setCaption(QObject* component, int column, const QString& text)
{
    if (auto* view = qobject_cast<QTreeWidget*>(component); view && column >= 0) {
        view->headerItem()->setText(column, text);
    } else if (auto* list = qobject_cast<QComboBox*>(component); list && column >= 0) {
        list->setItemText(column, text);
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

// The component of that name that belongs to `window` itself, not to one
// of the dialogs it holds, which may use the same names.
QObject* componentOf(QWidget* window, const char* name)
{
    for (QObject* component : window->findChildren<QObject*>(QLatin1String(name))) {
        const QObject* owner = component->parent();
        while (owner != window && !qobject_cast<const QDialog*>(owner))
            owner = owner->parent();
        if (owner == window)
            return component;
    }
    return nullptr;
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
            else if (QObject* component = componentOf(window, row.component))
                setCaption(component, row.column, text);
        }
    }
}

} // namespace listrel::ui
