// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_table.h"

#include "text/message_ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace listrel::ui {

namespace {

constexpr auto ToolText = CaptionRow::Part::ToolText;

// A command is one action in its menu, its popup and its tool bar: the
// popups show the menus' captions, so of the popup block 13001 to 18005 only
// Remove from List, which no menu holds, has a row.
constexpr CaptionRow Rows[] = {
    {2001, "MainWindow", "fileMenu"},
    {2002, "MainWindow", "newListAction"},
    {2003, "MainWindow", "openListAction"},
    {2004, "MainWindow", "saveListAction"},
    {2005, "MainWindow", "saveListAsAction"},
    {24614, "MainWindow", "restoreBackupAction"},
    {2011, "MainWindow", "exitAction"},
    {3001, "MainWindow", "editMenu"},
    {3006, "MainWindow", "languageMenu"},
    {3002, "MainWindow", "pickListsMenu"},
    {3003, "MainWindow", "editUnitsAction"},
    {3004, "MainWindow", "editMannersAction"},
    {3005, "MainWindow", "editMealsAction"},
    {3011, "MainWindow", "preferencesAction"},
    {5001, "MainWindow", "groceryCategoriesMenu"},
    {5002, "MainWindow", "newStoreAction"},
    {5003, "MainWindow", "newCategoryAction"},
    {5004, "MainWindow", "renameCategoryAction"},
    {5005, "MainWindow", "deleteCategoryAction"},
    {5006, "MainWindow", "moveCategoryUpAction"},
    {5007, "MainWindow", "moveCategoryDownAction"},
    {6001, "MainWindow", "productsMenu"},
    {6002, "MainWindow", "addToListAction"},
    {6004, "MainWindow", "newProductAction"},
    {6005, "MainWindow", "deleteProductAction"},
    {6008, "MainWindow", "productPropertiesAction"},
    {18002, "MainWindow", "removeFromListAction"},
    {19001, "MainWindow", "newListAction", -1, ToolText},
    {19002, "MainWindow", "openListAction", -1, ToolText},
    {19003, "MainWindow", "saveListAction", -1, ToolText},
    {19005, "MainWindow", "wholeListAction"},
    {19009, "MainWindow", "newStoreAction", -1, ToolText},
    {19010, "MainWindow", "newCategoryAction", -1, ToolText},
    {19011, "MainWindow", "newProductAction", -1, ToolText},
    {19012, "MainWindow", "groceryDeleteAction"},
    {19013, "MainWindow", "productPropertiesAction", -1, ToolText},
    {12001, "MainWindow", "helpContentsAction"},
    {12004, "MainWindow", "aboutAction"},
    {12005, "MainWindow", "helpMenu"},
    {19006, "MainWindow", "horizontalViewAction"},
    {19007, "MainWindow", "verticalViewAction"},
    {22001, "MainWindow", "groceryTab"},
    {22002, "MainWindow", "recipesTab"},
    {22003, "MainWindow", "calendarTab"},
    // The page bar names the pages as their tabs do.
    {22001, "MainWindow", "groceryPageButton"},
    {22002, "MainWindow", "recipesPageButton"},
    {22003, "MainWindow", "calendarPageButton"},
    {23001, "MainWindow", "catalogueList", 0},
    {23002, "MainWindow", "catalogueList", 1},
    {23003, "MainWindow", "catalogueList", 2},
    {23004, "MainWindow", "catalogueList", 3},
    {23005, "MainWindow", "catalogueList", 4},
    {23006, "MainWindow", "catalogueList", 5},
    {23007, "MainWindow", "catalogueList", 6},
    {23009, "MainWindow", "catalogueList", 7},
    {23010, "MainWindow", "catalogueList", 8},
    {23008, "MainWindow", "basketList", 0},
    {23002, "MainWindow", "basketList", 1},
    {23003, "MainWindow", "basketList", 2},
    {23004, "MainWindow", "basketList", 3},
    {23005, "MainWindow", "basketList", 4},
    {23006, "MainWindow", "basketList", 5},
    {23007, "MainWindow", "basketList", 6},
    {23009, "MainWindow", "basketList", 7},
    {23010, "MainWindow", "basketList", 8},
    {29001, "MainWindow", "eventList", 0},
    {29002, "MainWindow", "eventList", 1},
    {29003, "MainWindow", "eventList", 2},
    {29004, "MainWindow", "eventList", 3},
    // ProductDialog and PickListDialog
    {30001, "ProductDialog"},
    {30002, "ProductDialog", "okButton"},
    {30003, "ProductDialog", "cancelButton"},
    {31001, "ProductDialog", "propertiesTab"},
    {31002, "ProductDialog", "nameLabel"},
    {31003, "ProductDialog", "amountLabel"},
    {31004, "ProductDialog", "unitLabel"},
    {31005, "ProductDialog", "priceLabel"},
    {31006, "ProductDialog", "barcodeLabel"},
    {31007, "ProductDialog", "couponCheck"},
    {31008, "ProductDialog", "expiresLabel"},
    {31009, "ProductDialog", "loadPictureButton"},
    {31010, "ProductDialog", "clearPictureButton"},
    {31011, "ProductDialog", "autoSizeCheck"},
    {32001, "ProductDialog", "convertEnergyButton"},
    {32002, "ProductDialog", "lookUpButton"},
    {32003, "ProductDialog", "energyLabel"},
    {32004, "ProductDialog", "energyUnitLabel"},
    {32005, "ProductDialog", "carboLabel"},
    {32006, "ProductDialog", "carboUnitLabel"},
    {32007, "ProductDialog", "proteinLabel"},
    {32008, "ProductDialog", "proteinUnitLabel"},
    {32009, "ProductDialog", "fatLabel"},
    {32010, "ProductDialog", "fatUnitLabel"},
    {32011, "ProductDialog", "commentsLabel"},
    {32012, "ProductDialog", "healthTab"},
    {47001, "PickListDialog"},
    {47003, "PickListDialog", "newButton"},
    {47004, "PickListDialog", "editButton"},
    {47005, "PickListDialog", "deleteButton"},
    {47006, "PickListDialog", "moveUpButton"},
    {47007, "PickListDialog", "moveDownButton"},
    {47008, "PickListDialog", "okButton"},
    {47009, "PickListDialog", "cancelButton"},
    {47002, "PickListDialog", "entryList", 0},
    {52001, "OptionsDialog"},
    {52002, "OptionsDialog", "okButton"},
    {52003, "OptionsDialog", "cancelButton"},
    {52004, "OptionsDialog", "groceryTab"},
    {52005, "OptionsDialog", "recipesTab"},
    {52006, "OptionsDialog", "calendarTab"},
    {53001, "OptionsDialog", "wholeListCheck"},
    {53002, "OptionsDialog", "addToListCheck"},
    {53003, "OptionsDialog", "verticalViewRadio"},
    {53004, "OptionsDialog", "horizontalViewRadio"},
    {53005, "OptionsDialog", "decimalsLabel"},
    {53006, "OptionsDialog", "digitsLabel"},
    {53007, "OptionsDialog", "keepListCheck"},
    {53008, "OptionsDialog", "grocerySortLabel"},
    {53009, "OptionsDialog", "groceryAlphabeticalRadio"},
    {53010, "OptionsDialog", "groceryUserOrderRadio"},
    {53011, "OptionsDialog", "healthColumnsCheck"},
    {53012, "OptionsDialog", "couponColumnCheck"},
    {53013, "OptionsDialog", "priceColumnCheck"},
    {54001, "OptionsDialog", "recipeSortLabel"},
    {54002, "OptionsDialog", "promptImportCheck"},
    {54003, "OptionsDialog", "promptImportHintLabel"},
    {54004, "OptionsDialog", "promptImportHintEndLabel"},
    {54005, "OptionsDialog", "promptRecipeToListCheck"},
    {53009, "OptionsDialog", "recipeAlphabeticalRadio"},
    {53010, "OptionsDialog", "recipeUserOrderRadio"},
    {55001, "OptionsDialog", "oldEventsCheck"},
    {55002, "OptionsDialog", "formatGroup"},
    {55003, "OptionsDialog", "dateOrderLabel"},
    {55004, "OptionsDialog", "dateSeparatorLabel"},
    {55005, "OptionsDialog", "exampleLabel"},
    {55006, "OptionsDialog", "timeFormatLabel"},
    {56001, "OptionsDialog", "serverExampleLabel"},
    {56002, "OptionsDialog", "fromLabel"},
    {56003, "OptionsDialog", "fromExampleLabel"},
    {56004, "OptionsDialog", "userNameLabel"},
    {56005, "OptionsDialog", "passwordLabel"},
    // The recipes page and NewRecipeDialog
    {7001, "MainWindow", "recipeCategoriesMenu"},
    {7002, "MainWindow", "newRecipeCategoryAction"},
    {7003, "MainWindow", "renameRecipeCategoryAction"},
    {7004, "MainWindow", "deleteRecipeCategoryAction"},
    {7005, "MainWindow", "moveUpInRecipeTreeAction"},
    {7006, "MainWindow", "moveDownInRecipeTreeAction"},
    {8001, "MainWindow", "recipesMenu"},
    {8002, "MainWindow", "newRecipeAction"},
    {8003, "MainWindow", "renameRecipeAction"},
    {8004, "MainWindow", "deleteRecipeAction"},
    {8005, "MainWindow", "findRecipeAction"},
    {8006, "MainWindow", "findNextRecipeAction"},
    {8009, "MainWindow", "cleanInstructionsMenu"},
    {8010, "MainWindow", "removeDoubleSpacesAction"},
    {8011, "MainWindow", "removeDoubleNewLinesAction"},
    {8012, "MainWindow", "removeNewLinesAction"},
    {20002, "MainWindow", "findRecipeAction", -1, ToolText},
    {20003, "MainWindow", "newRecipeCategoryAction", -1, ToolText},
    {20004, "MainWindow", "newRecipeAction", -1, ToolText},
    {20005, "MainWindow", "recipesDeleteAction"},
    {25001, "MainWindow", "instructionsTab"},
    {25002, "MainWindow", "ingredientsTab"},
    {25003, "MainWindow", "PictureTab"},
    {25004, "MainWindow", "StatisticsTab"},
    {27001, "MainWindow", "loadPictureButton"},
    {27002, "MainWindow", "clearPictureButton"},
    {27003, "MainWindow", "autoSizeCheck"},
    {28001, "MainWindow", "convertEnergyButton"},
    {28002, "MainWindow", "energyLabel"},
    {28003, "MainWindow", "energyUnitLabel"},
    {28004, "MainWindow", "carboLabel"},
    {28005, "MainWindow", "carboUnitLabel"},
    {28006, "MainWindow", "proteinLabel"},
    {28007, "MainWindow", "proteinUnitLabel"},
    {28008, "MainWindow", "fatLabel"},
    {28009, "MainWindow", "fatUnitLabel"},
    {28010, "MainWindow", "perServingLabel"},
    {28011, "MainWindow", "servingsLabel"},
    {28012, "MainWindow", "preparationTimeLabel"},
    {28013, "MainWindow", "calculateNutritionButton"},
    {26001, "MainWindow", "ingredientList", 0},
    {26002, "MainWindow", "ingredientList", 1},
    {26003, "MainWindow", "ingredientList", 2},
    {26004, "MainWindow", "ingredientList", 3},
    {9001, "MainWindow", "ingredientsMenu"},
    {9002, "MainWindow", "addIngredientsAction"},
    {9003, "MainWindow", "editIngredientAction"},
    {9004, "MainWindow", "removeIngredientAction"},
    {20002, "MainWindow", "productSearchButton"},
    {20006, "MainWindow", "editIngredientAction", -1, ToolText},
    {3004, "MainWindow", "editMannersButton"},
    {24001, "MainWindow", "ingredientNameLabel"},
    {24002, "MainWindow", "amountLabel"},
    {24006, "MainWindow", "unitLabel"},
    {24007, "MainWindow", "mannerLabel"},
    {24008, "MainWindow", "addIngredientButton"},
    {24009, "MainWindow", "finishEntryButton"},
    {24010, "MainWindow", "saveIngredientButton"},
    {24011, "MainWindow", "cancelEditButton"},
    {38001, "NewRecipeDialog"},
    {38002, "NewRecipeDialog", "categoryCaptionLabel"},
    {38003, "NewRecipeDialog", "nameLabel"},
    {38004, "NewRecipeDialog", "servingsLabel"},
    {38005, "NewRecipeDialog", "okButton"},
    {38006, "NewRecipeDialog", "cancelButton"},
    // Find, barcode entry, the grocery list import, the health tools and the help menu
    {3008, "MainWindow", "importListAction"},
    {3010, "MainWindow", "downloadRecipesAction"},
    {6003, "MainWindow", "addWithBarcodeAction"},
    {6006, "MainWindow", "findProductAction"},
    {6007, "MainWindow", "findNextProductAction"},
    {19008, "MainWindow", "findProductAction", -1, ToolText},
    {11001, "MainWindow", "healthMenu"},
    {11002, "MainWindow", "bmiAction"},
    {11003, "MainWindow", "bodyFatAction"},
    {11004, "MainWindow", "foodTableAction"},
    {12002, "MainWindow", "creditsAction"},
    {12003, "MainWindow", "feedbackAction"},
    {39001, "BarcodeDialog"},
    {39002, "BarcodeDialog", "productLabel"},
    {39003, "BarcodeDialog", "barcodeLabel"},
    {39004, "BarcodeDialog", "showPropertiesCheck"},
    {39005, "BarcodeDialog", "introLabel"},
    {39006, "BarcodeDialog", "introEndLabel"},
    {39007, "BarcodeDialog", "closeButton"},
    {39008, "BarcodeDialog", "scannedList", 0},
    {39009, "BarcodeDialog", "scannedList", 1},
    {41001, "BmiDialog"},
    {41002, "BmiDialog", "weightLabel"},
    {41003, "BmiDialog", "heightLabel"},
    {41004, "BmiDialog", "bmiLabel"},
    {41005, "BmiDialog", "calculateButton"},
    {41006, "BmiDialog", "lowBmiLabel"},
    {41007, "BmiDialog", "lowRiskLabel"},
    {41008, "BmiDialog", "mediumBmiLabel"},
    {41009, "BmiDialog", "mediumRiskLabel"},
    {41010, "BmiDialog", "highBmiLabel"},
    {41011, "BmiDialog", "highRiskLabel"},
    {41012, "BmiDialog", "riskLabel"},
    {41013, "BmiDialog", "okButton"},
    {41014, "BmiDialog", "weightUnitCombo", 0},
    {41015, "BmiDialog", "weightUnitCombo", 1},
    {41016, "BmiDialog", "heightUnitCombo", 0},
    {41017, "BmiDialog", "heightUnitCombo", 1},
    {42001, "BodyFatDialog"},
    {42002, "BodyFatDialog", "weightLabel"},
    {42003, "BodyFatDialog", "femaleRadio"},
    {42004, "BodyFatDialog", "maleRadio"},
    {42005, "BodyFatDialog", "waistLabel"},
    {42006, "BodyFatDialog", "womenOnlyLabel"},
    {42007, "BodyFatDialog", "wristLabel"},
    {42008, "BodyFatDialog", "hipLabel"},
    {42009, "BodyFatDialog", "forearmLabel"},
    {42010, "BodyFatDialog", "sexLabel"},
    {42011, "BodyFatDialog", "wristUnitLabel"},
    {42011, "BodyFatDialog", "hipUnitLabel"},
    {42011, "BodyFatDialog", "forearmUnitLabel"},
    {42012, "BodyFatDialog", "calculateButton"},
    {42013, "BodyFatDialog", "bodyFatLabel"},
    {42014, "BodyFatDialog", "leanWeightLabel"},
    {42015, "BodyFatDialog", "fatWeightLabel"},
    {42017, "BodyFatDialog", "okButton"},
    {42018, "BodyFatDialog", "estimateLabel"},
    {42019, "BodyFatDialog", "underwaterLabel"},
    {42020, "BodyFatDialog", "weightUnitCombo", 0},
    {42021, "BodyFatDialog", "weightUnitCombo", 1},
    {42022, "BodyFatDialog", "lengthUnitCombo", 0},
    {42023, "BodyFatDialog", "lengthUnitCombo", 1},
    {44001, "FoodTableDialog"},
    {44002, "FoodTableDialog", "okButton"},
    {44003, "FoodTableDialog", "filterLabel"},
    {57002, "AboutDialog", "dataFolderCaptionLabel"},
    {57003, "AboutDialog", "databaseCaptionLabel"},
    {57004, "AboutDialog", "foodDataLabel"},
    {57005, "AboutDialog", "openFolderButton"},
    {57006, "AboutDialog", "okButton"},
    {48001, "CreditsWindow"},
    {48002, "CreditsWindow", "okButton"},
    {49001, "FindDialog"},
    {49002, "FindDialog", "nameLabel"},
    {49003, "FindDialog", "commentLabel"},
    {49004, "FindDialog", "findButton"},
    {49005, "FindDialog", "cancelButton"},
    // Recipe exchange: the Import Recipes menu, the tick dialog, the choose-category dialog, the summary,
    // the paste import
    {3009, "MainWindow", "importRecipesMenu"},
    {3031, "MainWindow", "importMealMasterAction"},
    {3032, "MainWindow", "pasteMealMasterAction"},
    {3033, "MainWindow", "importRecipeFileAction"},
    {24982, "MainWindow", "importWebPageAction"},
    {24980, "MainWindow", "importWebLinkAction"},
    {24981, "MainWindow", "pasteRecipeAction"},
    {24983, "WebLinkDialog"},
    {24984, "WebLinkDialog", "addressLabel"},
    {24987, "WebLinkDialog", "noteLabel"},
    {24985, "WebLinkDialog", "fetchButton"},
    {24986, "WebLinkDialog", "cancelButton"},
    {61001, "RecipeTickDialog"},
    {61002, "RecipeTickDialog", "tickLabel"},
    {61003, "RecipeTickDialog", "cancelButton"},
    {61004, "RecipeTickDialog", "okButton"},
    {61005, "RecipeTickDialog", "encodingLabel"},
    {61006, "RecipeTickDialog", "tickAllButton"},
    {61007, "RecipeTickDialog", "untickAllButton"},
    {61008, "RecipeTickDialog", "tickCategoryButton"},
    {43001, "ChooseCategoryDialog"},
    {43002, "ChooseCategoryDialog", "ingredientLabel"},
    {43003, "ChooseCategoryDialog", "notFoundLabel"},
    {43004, "ChooseCategoryDialog", "suggestedLabel"},
    {43005, "ChooseCategoryDialog", "chooseLabel"},
    {43006, "ChooseCategoryDialog", "mannerLabel"},
    {43007, "ChooseCategoryDialog", "dontAskAgainCheck"},
    {43008, "ChooseCategoryDialog", "addButton"},
    {43009, "ChooseCategoryDialog", "dontAddButton"},
    {43010, "ChooseCategoryDialog", "stopImportButton"},
    {43011, "ChooseCategoryDialog", "moveToMannerButton"},
    {43012, "ChooseCategoryDialog", "newCategoryButton"},
    {43013, "ChooseCategoryDialog", "useProductRadio"},
    {43014, "ChooseCategoryDialog", "newProductRadio"},
    {62001, "ImportSummaryDialog"},
    {62002, "ImportSummaryDialog", "saveListButton"},
    {62003, "ImportSummaryDialog", "okButton"},
    {50001, "ImportTextDialog"},
    {50002, "ImportTextDialog", "instructionsLabel"},
    {50003, "ImportTextDialog", "pasteButton"},
    {50004, "ImportTextDialog", "cancelButton"},
    {50005, "ImportTextDialog", "importButton"},
    // Printing, the preview and the export submenu
    {2009, "MainWindow", "printAlphabeticalAction"},
    {2010, "MainWindow", "printSetupAction"},
    {3021, "MainWindow", "exportHtmlAction"},
    {3022, "MainWindow", "exportPdfAction"},
    {3023, "MainWindow", "exportRtfAction"},
    {3024, "MainWindow", "exportTxtAction"},
    {3025, "MainWindow", "exportRdatAction"},
    {3026, "MainWindow", "exportMmfAction"},
    {3027, "MainWindow", "exportIcsAction"},
    {58001, "PreviewWindow"},
    {58002, "PreviewWindow", "printButton"},
    {58003, "PreviewWindow", "closeButton"},
    // Recipes onto the grocery list, the calendar page and their dialogs
    {8008, "MainWindow", "addRecipeToListAction"},
    {10001, "MainWindow", "eventsMenu"},
    {10002, "MainWindow", "newEventAction"},
    {10003, "MainWindow", "editEventAction"},
    {10004, "MainWindow", "deleteEventAction"},
    {10005, "MainWindow", "deleteOldEventsAction"},
    {10006, "MainWindow", "addDaysToListAction"},
    {msg::CalendarListView, "MainWindow", "listViewButton"},
    {msg::CalendarWeekView, "MainWindow", "weekViewButton"},
    {msg::CalendarMonthView, "MainWindow", "monthViewButton"},
    {msg::CalendarPrevious, "MainWindow", "previousButton"},
    {msg::CalendarToday, "MainWindow", "todayButton"},
    {msg::CalendarNext, "MainWindow", "nextButton"},
    {msg::CalendarRecipePanel, "MainWindow", "recipePanelLabel"},
    {msg::CopyWeekCommand, "MainWindow", "copyWeekAction"},
    {msg::RepeatWeeklyLabel, "EventDialog", "repeatLabel"},
    {21002, "MainWindow", "newEventAction", -1, ToolText},
    {21003, "MainWindow", "deleteEventAction", -1, ToolText},
    {21004, "MainWindow", "editEventAction", -1, ToolText},
    {24186, "ProgressWindow"},
    {36001, "DaysDialog"},
    {36002, "DaysDialog", "firstDayLabel"},
    {36003, "DaysDialog", "lastDayLabel"},
    {36004, "DaysDialog", "okButton"},
    {36005, "DaysDialog", "cancelButton"},
    {msg::CopyWeekTitle, "CopyWeekDialog"},
    {msg::CopyWeekToLabel, "CopyWeekDialog", "targetDayLabel"},
    {36004, "CopyWeekDialog", "okButton"},
    {36005, "CopyWeekDialog", "cancelButton"},
    {37001, "EventDialog"},
    {37002, "EventDialog", "dateLabel"},
    {37003, "EventDialog", "eventLabel"},
    {37004, "EventDialog", "recipesLabel"},
    {37005, "EventDialog", "mealLabel"},
    {37006, "EventDialog", "timeLabel"},
    {37007, "EventDialog", "addIngredientsCheck"},
    {37008, "EventDialog", "okButton"},
    {37009, "EventDialog", "cancelButton"},
    {45001, "ConflictDialog"},
    {45002, "ConflictDialog", "productLabel"},
    {45003, "ConflictDialog", "alreadyListedLabel"},
    {45004, "ConflictDialog", "chooseTotalLabel"},
    {45005, "ConflictDialog", "neededLabel"},
    {45006, "ConflictDialog", "totalLabel"},
    {45007, "ConflictDialog", "dontAskAgainCheck"},
    {45008, "ConflictDialog", "addButton"},
    {45009, "ConflictDialog", "dontAddButton"},
    {45010, "ConflictDialog", "stopButton"},
    {45011, "ConflictDialog", "currentLabel"},
    {45012, "ConflictDialog", "unitsDifferLabel"},
    {45013, "ConflictDialog", "keepListedButton"},
    {45014, "ConflictDialog", "takeNeededButton"},
    {51001, "ServingsDialog"},
    {51002, "ServingsDialog", "questionLabel"},
    {51003, "ServingsDialog", "questionEndLabel"},
    {51004, "ServingsDialog", "okButton"},
    {51005, "ServingsDialog", "cancelButton"},
    {2007, "MainWindow", "sendMailAction"},
    {33001, "MailWindow", "toLabel"},
    {33002, "MailWindow", "subjectLabel"},
    {33003, "MailWindow", "attachmentNoteLabel"},
    {33004, "MailWindow", "sendButton"},
    {33005, "MailWindow", "closeButton"},
    {34001, "MailWindow", "messageTab"},
    {35001, "MailWindow", "attachmentTab"},
    {56006, "OptionsDialog", "mailToLabel"},
    {56007, "OptionsDialog", "portLabel"},
    {56008, "OptionsDialog", "securityLabel"},
    {56009, "OptionsDialog", "securityCombo", 0},
    {56010, "OptionsDialog", "mailTab"},
    {56011, "OptionsDialog", "serverLabel"},
    {56012, "OptionsDialog", "trustedCertificateLabel"},
    {56013, "OptionsDialog", "removeCertificateButton"},
    {65001, "CertificateDialog"},
    {65002, "CertificateDialog", "subjectLabel"},
    {65003, "CertificateDialog", "issuerLabel"},
    {65004, "CertificateDialog", "validityLabel"},
    {65005, "CertificateDialog", "fingerprintLabel"},
    {65006, "CertificateDialog", "trustedFingerprintLabel"},
    {65007, "CertificateDialog", "reasonLabel"},
    {65008, "CertificateDialog", "trustButton"},
    {65009, "CertificateDialog", "cancelButton"},
    // The help window's title is the page's.
    {64001, "HelpWindow", "backButton"},
    {64002, "HelpWindow", "forwardButton"},
    {64003, "HelpWindow", "contentsButton"},
    {64004, "HelpWindow", "findLabel"},
    {64005, "HelpWindow", "findPreviousButton"},
    {64006, "HelpWindow", "findNextButton"},
    {64007, "HelpWindow", "openInBrowserButton"},
    {64008, "HelpWindow", "closeButton"},
};

constexpr PageCaptionRow PageRows[] = {
    {MainPage::Grocery, 3007, "exportMenu"},
    {MainPage::Recipes, 3012, "exportMenu"},
    {MainPage::Calendar, msg::ExportEventsTitle, "exportMenu"},
    {MainPage::Grocery, 2008, "printAction"},
    {MainPage::Recipes, 2013, "printAction"},
    {MainPage::Calendar, 2014, "printAction"},
    {MainPage::Grocery, 19004, "printAction", ToolText},
    {MainPage::Recipes, 20001, "printAction", ToolText},
    {MainPage::Calendar, 21001, "printAction", ToolText},
    {MainPage::Grocery, 19014, "pageHelpAction"},
    {MainPage::Recipes, 20007, "pageHelpAction"},
    {MainPage::Calendar, 21005, "pageHelpAction"},
};

void setCaption(QObject* component, int column, CaptionRow::Part part, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(component); action && part == CaptionRow::Part::ToolText) {
        action->setIconText(text);
    } else if (auto* view = qobject_cast<QTreeWidget*>(component); view && column >= 0) {
        view->headerItem()->setText(column, text);
    } else if (auto* modelView = qobject_cast<QTreeView*>(component); modelView && column >= 0) {
        modelView->model()->setHeaderData(column, Qt::Horizontal, text);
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

// Sets one caption of `window`; a component the window lacks is a fault of the table, told in the log.
void applyRow(const Texts& texts, QWidget* window, const char* component, int column, CaptionRow::Part part, int32_t id)
{
    const QString text = texts.text(id);
    if (!component)
        window->setWindowTitle(text);
    else if (QObject* found = captionComponent(window, component))
        setCaption(found, column, part, text);
    else
        qWarning("The caption %d names %s, which %s lacks", id, component, qPrintable(window->objectName()));
}

} // namespace

QObject* captionComponent(QWidget* window, const char* name)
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

std::span<const CaptionRow> captionRows()
{
    return Rows;
}

std::span<const PageCaptionRow> pageCaptionRows()
{
    return PageRows;
}

void applyCaptions(const Texts& texts, const QList<QWidget*>& windows)
{
    for (const CaptionRow& row : Rows)
        for (QWidget* window : windows)
            if (window->objectName() == QLatin1String(row.window))
                applyRow(texts, window, row.component, row.column, row.part, row.id);
}

void applyPageCaptions(const Texts& texts, QWidget* mainWindow, MainPage page)
{
    for (const PageCaptionRow& row : PageRows)
        if (row.page == page)
            applyRow(texts, mainWindow, row.component, -1, row.part, row.id);
}

} // namespace listrel::ui
