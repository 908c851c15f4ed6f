// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// Every message id the program asks the language file for, in one place.
// The list also drives the test that each language of the shipped file has
// a text for every id.

// Start-up, files and languages.
#define LISTREL_MESSAGES_APP(X)                                                                                        \
    X(DatabaseCannotOpen, 1012)  /* database.dat missing or unreadable; path and "." follow */                         \
    X(FileCannotOpen, 1013)      /* a file that cannot be opened or has the wrong version */                           \
    X(DatabaseDamagedHint, 1015) /* what to do about a damaged database */                                             \
    X(FileCannotWrite, 1021)     /* a file that cannot be written; the path follows */                                 \
    X(NoticeTitle, 1046)         /* title of notices */                                                                \
    X(WarningTitle, 1100)        /* title of warnings */                                                               \
    X(QuestionTitle, 1101)       /* title of Yes/No questions */                                                       \
    X(HelpCannotOpen, 1105)      /* the help pages cannot be shown; the path follows */                                \
    X(PasswordNotKept, 1106)     /* no keychain keeps the mail password */                                             \
    X(CharactersNotKept, 24101)  /* text with characters the files cannot hold; they follow */                         \
    X(LanguageReplaced, 24103)   /* the chosen language is not in the language file any more */                        \
    X(SessionNotSaved, 24105)    /* closing: save the database elsewhere, give it up, or stay? */                      \
    X(DatabaseFileType, 24106)   /* the name of database files in the file dialog's filter */                          \
    X(AboutTitle, 57001)         /* the About window's caption; the program's name follows */                          \
    X(AboutVersion, 57007)       /* before the version number in the About window */

// The store and category tree, the catalogue and the basket.
#define LISTREL_MESSAGES_GROCERY(X)                                                                                    \
    X(ListEmpty, 1011)           /* nothing is on the grocery list */                                                  \
    X(DeleteStore, 1016)         /* delete a store with everything in it? */                                           \
    X(DeleteCategory, 1017)      /* delete a category with everything in it? */                                        \
    X(ProductsKept, 1018)        /* some products stayed because recipes use them */                                   \
    X(ProductsKeptHint, 1019)    /* what to do about them */                                                           \
    X(SaveListFirst, 1020)       /* save the current grocery list first? */                                            \
    X(NameRequired, 1033)        /* a valid name is required */                                                        \
    X(ProductInUse, 1050)        /* a product cannot be deleted: the name follows */                                   \
    X(ProductInUseEnd, 1051)     /* ... after the product's name */                                                    \
    X(ProductInUseHint, 1052)    /* what to do about it */                                                             \
    X(ConfirmMove, 1053)         /* move the store or category there? */                                               \
    X(StopSortingQuestion, 1065) /* moving ends the alphabetical order */                                              \
    X(StopSortingHint, 1066)     /* ... continue? */                                                                   \
    X(ListFileType, 1078)        /* file dialogs: the name of list files */                                            \
    X(TotalPrice, 1079)          /* status bar: before the total price */                                              \
    X(TotalEnergy, 1080)         /* status bar: before the total energy */                                             \
    X(EnergyUnit, 23010)         /* the unit of energy values, in headers and totals */                                \
    X(SaveListTitle, 1082)       /* title of the Save As dialog */                                                     \
    X(GroceryHint, 1099)         /* status bar hint on the grocery page */

// The product dialog and the pick-list editor.
#define LISTREL_MESSAGES_PRODUCT_DIALOG(X)                                                                             \
    X(ProductNameMissing, 1001)   /* the product has no name */                                                        \
    X(ProductAmountMissing, 1002) /* the product has no amount */                                                      \
    X(ProductUnitMissing, 1003)   /* the product has no unit */                                                        \
    X(CouponDateInvalid, 1004)    /* the coupon's expiry date is not a date */                                         \
    X(CouponExpired, 1005)        /* the coupon's expiry date has passed */                                            \
    X(BarcodeLengthStart, 1006)   /* a barcode of the wrong length; the number of digits follows */                    \
    X(BarcodeLengthEnd, 1007)     /* ... after the number of digits */                                                 \
    X(BarcodeLengthHint, 1008)    /* what to do about it */                                                            \
    X(ProductAmountInvalid, 1009) /* the amount is not a number */                                                     \
    X(ProductNameTaken, 1045)     /* the category has a product of that name */                                        \
    X(PickListEntryEmpty, 1073)   /* a pick-list entry without text */                                                 \
    X(PickListEntryTaken, 1074)   /* a pick-list entry that is there already */                                        \
    X(DefaultUnit, 1081)          /* the unit of a new product */                                                      \
    X(ProductNumberInvalid, 1107) /* a price, barcode or nutrition value that is not a number */                       \
    X(NumberOutOfRange, 24102)    /* a number outside "%1" to "%2", the allowed range */                               \
    X(EditUnitsCaption, 47001)    /* the list editor for units, and its column */                                      \
    X(EditUnitsColumn, 47002)                                                                                          \
    X(EditMannersCaption, 47010) /* the list editor for manners, and its column */                                     \
    X(EditMannersColumn, 47011)                                                                                        \
    X(EditMealsCaption, 47012) /* the list editor for meals, and its column */                                         \
    X(EditMealsColumn, 47013)

// The recipe tree and the recipe editor.
#define LISTREL_MESSAGES_RECIPES(X)                                                                                    \
    X(ServingsQuestion, 1024)             /* give the recipe the new number of servings? */                            \
    X(ServingsQuestionStored, 1025)       /* ... the amounts are kept per serving */                                   \
    X(ServingsQuestionShown, 1026)        /* ... and shown for the number of servings */                               \
    X(DeleteRecipe, 1027)                 /* delete this recipe? */                                                    \
    X(DeleteRecipeCategory, 1028)         /* delete this recipe category? */                                           \
    X(DeleteRecipeCategoryContents, 1029) /* ... with everything in it */                                              \
    X(ServingsZero, 1040)                 /* a recipe serves at least one */                                           \
    X(RecipeNameTaken, 1047)              /* the category has a recipe of that name */                                 \
    X(PicturePathTooLong, 1063)           /* the picture's path is too long */                                         \
    X(PicturePathTooLongHint, 1064)       /* ... what to do about it */                                                \
    X(ConfirmRecipeMove, 1104)            /* move the recipe into that category? */                                    \
    X(NumberTooLarge, 1140)               /* a number above what the field holds */                                    \
    X(TimeInvalid, 1141)                  /* a preparation time beyond 23:59 */

// Find, barcode entry and the grocery list import; the health tools; the help menu.
#define LISTREL_MESSAGES_FIND_HEALTH(X)                                                                                \
    X(ImportWrongFile, 1057)     /* the file to import is no grocery list import */                                    \
    X(ImportWrongFileHint, 1058) /* ... what such a file looks like */                                                 \
    X(NothingFound, 1059)        /* Find found nothing */                                                              \
    X(ImportFileType, 1083)      /* the open dialog of the import: the name of text files */                           \
    X(ImportListTitle, 1090)     /* ... and its title */                                                               \
    X(BarcodeUnknown, 1097)      /* no product has the scanned barcode */                                              \
    X(BarcodeNoProduct, 1098)    /* the barcode dialog before the first scan */                                        \
    X(CreditsIntro, 1102)        /* the credits window, after its first line */                                        \
    X(ImportedCategory, 24110)   /* the category of imported products before any category line */                      \
    X(FeedbackSubject, 24111)    /* the subject of a feedback mail; the program's name follows */                      \
    X(MailProgramMissing, 24112) /* no mail program took the feedback mail; the address follows */                     \
    X(FatWeightStart, 42015)     /* the body fat's weight follows, then the weight unit */                             \
    X(FatWeightEnd, 42016)

// Ingredient entry.
#define LISTREL_MESSAGES_INGREDIENTS(X)                                                                                \
    X(IngredientAmountMissing, 1034) /* the ingredient has no amount */                                                \
    X(IngredientUnitMissing, 1035)   /* the ingredient has no unit */                                                  \
    X(IngredientAmountInvalid, 1036) /* the ingredient's amount is not a number */                                     \
    X(IngredientPlaceMissing, 1037)  /* a new product needs a store or category */                                     \
    X(ProductNotFound, 1069)         /* Find product found nothing */                                                  \
    X(AmountForServings, 24003)      /* "Enter the amount for"; the servings follow */                                 \
    X(AmountServing, 24004)          /* ... one serving */                                                             \
    X(AmountServings, 24005)         /* ... more servings */

// The manual.
#define LISTREL_MESSAGES_MANUAL(X)                                                                                     \
    X(ManualFolder, 12010)       /* the folder of this language's manual in help/, such as "en" */                     \
    X(HelpTextNotFound, 24197)   /* the help window's find: the text is not on the page */                             \
    X(HelpBrowserMissing, 24198) /* no browser took the manual's page; the path follows */

// Recipe exchange: MealMaster text and recipe exchange files, the tick
// dialog, the choose-category dialog and the import merge.
#define LISTREL_MESSAGES_RECIPE_EXCHANGE(X)                                                                            \
    X(ChooseCategoryFirst, 1044)       /* Add in the choose-category dialog without a category */                      \
    X(NoMealMasterRecipe, 1068)        /* the text holds no MealMaster recipe */                                       \
    X(TickTitle, 1091)                 /* the tick dialog's caption */                                                 \
    X(TickLabel, 1092)                 /* ... its label */                                                             \
    X(TickImport, 1093)                /* ... its confirm button on import */                                          \
    X(ImportRecipeFileTitle, 1095)     /* the open dialog of a recipe exchange file */                                 \
    X(TickExport, 1096)                /* the tick dialog's confirm button on export */                                \
    X(ImportMealMasterTitle, 1103)     /* the open dialog of a MealMaster file */                                      \
    X(NewCategoryTitle, 7002)          /* the input box of a new category ("&" is left out) */                         \
    X(NewCategoryPrompt, 31002)        /* ... its prompt */                                                            \
    X(ImportingRecipes, 24160)         /* the progress window of the import merge */                                   \
    X(ImportRecipesRead, 24231)        /* after an import: recipes read, %1 the number */                              \
    X(ImportRecipesSkipped, 24232)     /* ... damaged recipes left out, %1 the number */                               \
    X(ImportRecipesReplaced, 24233)    /* ... recipes with characters replaced by their closest text, %1 */            \
    X(ImportValuesReset, 24234)        /* ... amounts and servings beyond the limits that were reset, %1 */            \
    X(ImportProductsMade, 24235)       /* ... products made in the catalogue, %1 */                                    \
    X(ImportIngredientsLeftOut, 24236) /* ... ingredients left out, %1 */                                              \
    X(SkippedRecipesTitle, 24237)      /* the list of skipped recipes: its heading and the save dialog's title */      \
    X(SkippedRecipeLine, 24238)        /* one skipped recipe: %1 its line, %2 its name, %3 the reason */               \
    X(SkipNoTitle, 24239)              /* why a recipe was skipped: it has no title */                                 \
    X(SkipBinary, 24240)               /* ... it holds bytes no text has */                                            \
    X(EncodingDetect, 24241)           /* the encoding choice of an imported file: found from its bytes */             \
    X(EncodingUtf8, 24242)             /* ... UTF-8 */                                                                 \
    X(EncodingUtf16, 24243)            /* ... UTF-16 */                                                                \
    X(EncodingWindows1252, 24244)      /* ... Windows-1252 */                                                          \
    X(EncodingCp437, 24245)            /* ... the code page of old DOS files */                                        \
    X(ChooseProductFirst, 24246)       /* Add in the choose-category dialog with no product of that name */            \
    X(SaveSkippedRecipesFilter, 24247) /* the save dialog of the list of skipped recipes: its filter */

// Printed documents, the preview and the exports.
#define LISTREL_MESSAGES_DOCUMENTS(X)                                                                                  \
    X(PrintNoRecipe, 1049)         /* printing on the recipes page without a recipe */                                 \
    X(ExportNoRecipe, 1054)        /* exporting on the recipes page without a recipe */                                \
    X(InstructionsHeading, 1075)   /* a recipe document: the heading of the instructions */                            \
    X(IngredientsHeading, 1076)    /* ... and of the ingredients */                                                    \
    X(AlphabeticalListTitle, 1077) /* the title of the alphabetical grocery list */                                    \
    X(ExportListTitle, 1084)       /* the save dialog of a grocery list export */                                      \
    X(ExportRecipeTitle, 1085)     /* ... of a recipe export */                                                        \
    X(ExportEventsTitle, 1086)     /* ... of an events export */                                                       \
    X(RecipePageTitle, 1087)       /* the title of an exported recipe page */                                          \
    X(GroceryPageHeading, 1088)    /* the exported grocery page's heading; today's date follows */                     \
    X(GroceryPageTitle, 1089)      /* the title of an exported grocery page */                                         \
    X(CalendarFileType, 24170)     /* the save dialog of the events: the name of iCalendar files */

// Recipes onto the grocery list, and the calendar.
#define LISTREL_MESSAGES_CALENDAR(X)                                                                                   \
    X(DeleteEvent, 1030)            /* delete this event? */                                                           \
    X(DeleteOldEvents, 1031)        /* delete every event before today? */                                             \
    X(DeleteOldEventsHint, 1032)    /* ... they cannot be brought back */                                              \
    X(EventTimeInvalid, 24180)      /* an event's time beyond 23:59 */                                                 \
    X(MealPlanAdded, 24181)         /* the days' recipes: what went onto the list */                                   \
    X(MealPlanNothingAdded, 24182)  /* ... nothing went onto the list */                                               \
    X(MealPlanSkipped, 24183)       /* ... what was not added */                                                       \
    X(MealPlanWithoutRecipe, 24184) /* ... the events that name no recipe */                                           \
    X(MealPlanNoEvents, 24185)      /* ... there are no events on those days */                                        \
    X(RecipeNothingTicked, 24230)   /* Add Recipe to Grocery List: no ingredient of the recipe is ticked */

// Sending the page's document by e-mail.
#define LISTREL_MESSAGES_MAIL(X)                                                                                       \
    X(MailServerMissing, 1060)            /* mail is not set up */                                                     \
    X(MailServerMissingHint, 1061)        /* ... where to set it up */                                                 \
    X(NoNetwork, 1062)                    /* no network connection for the mail */                                     \
    X(RecipientMissing, 1070)             /* "To:" holds no address */                                                 \
    X(MailNotConnected, 1071)             /* the network went away before Send */                                      \
    X(MailSent, 1072)                     /* the server accepted the mail */                                           \
    X(GroceryListSubject, 22001)          /* the subject of a mailed grocery list: the name of its page */             \
    X(EventsSubject, 22003)               /* ... of mailed events */                                                   \
    X(MailControlCharacter, 24140)        /* a line break in an address, the subject or the server */                  \
    X(MailBadAddress, 24141)              /* an address a mail cannot go to; it follows */                             \
    X(MailConnectFailed, 24142)           /* the server cannot be reached; the reason follows */                       \
    X(MailConnectionLost, 24143)          /* the connection ended before the mail was accepted */                      \
    X(MailTimeout, 24144)                 /* the server did not answer in time */                                      \
    X(MailTlsFailed, 24145)               /* no encrypted connection; the certificate's errors follow */               \
    X(MailNoStartTls, 24146)              /* the server does not offer STARTTLS */                                     \
    X(MailNoSignInMethod, 24147)          /* the server offers neither AUTH PLAIN nor LOGIN */                         \
    X(MailSignInRefused, 24148)           /* user name or password refused; the reply follows */                       \
    X(MailRecipientRefused, 24149)        /* the server refused recipient %1; the reply follows */                     \
    X(MailRefused, 24150)                 /* the server refused the mail; the reply follows */                         \
    X(CertificateUntrusted, 24190)        /* server %1 shows a certificate the system does not trust */                \
    X(CertificateTrustAdvice, 24191)      /* ... trust it only when it is known to be the server's own */              \
    X(CertificateChanged, 24192)          /* server %1 shows another certificate than the one trusted */               \
    X(CertificateNotTheTrustedOne, 24193) /* ... the reason: not the fingerprint trusted for it */                     \
    X(CertificateChangedAdvice, 24194)    /* ... how to trust a certificate changed on purpose */                      \
    X(CertificateValidity, 24195)         /* valid from %1 to %2 */                                                    \
    X(NoTrustedCertificate, 24196)        /* the preferences when no certificate is trusted */

// What went wrong with a file, and the settings the program could not use.
#define LISTREL_MESSAGES_FILE_FAULTS(X)                                                                                \
    X(FolderCannotMake, 24400)      /* a folder that cannot be made; the path follows */                               \
    X(FileCannotRemove, 24401)      /* a file that cannot be removed; the path follows */                              \
    X(FaultMissing, 24402)          /* why: nothing is there */                                                        \
    X(FaultNotAFolder, 24403)       /* ... a file stands where a folder is needed */                                   \
    X(FaultIsFolder, 24404)         /* ... a folder where a file is needed */                                          \
    X(FaultIsPipe, 24405)           /* ... a pipe */                                                                   \
    X(FaultIsDevice, 24406)         /* ... a device */                                                                 \
    X(FaultNotRegularFile, 24407)   /* ... neither a file nor a folder */                                              \
    X(FaultPermissionDenied, 24408) /* ... not allowed */                                                              \
    X(FaultDiskFull, 24409)         /* ... the disk is full */                                                         \
    X(FaultReadOnly, 24410)         /* ... a read-only file system */                                                  \
    X(FaultLinkLoop, 24411)         /* ... symbolic links in a circle */                                               \
    X(FaultNameTooLong, 24412)      /* ... a name too long */                                                          \
    X(FaultSystemError, 24413)      /* ... what the system says, %1 */                                                 \
    X(FaultTooLarge, 24414)         /* ... larger than the program reads, %1 MB */                                     \
    X(FaultDamaged, 24415)          /* ... damaged content */                                                          \
    X(FaultWrongVersion, 24416)     /* ... another version wrote it, %1 the version */                                 \
    X(FaultWrongKind, 24417)        /* ... not the kind of file expected */                                            \
    X(FaultUnknownKind, 24418)      /* ... not a kind the command line opens, %1 the kinds */                          \
    X(SettingsReset, 24419)         /* values of settings file %1 reset to their defaults, %2 their names */           \
    X(SettingsDefaultsUsed, 24420)  /* the settings file cannot be read: the defaults serve */                         \
    X(MailSecurityUnknown, 24421)   /* how mail is secured is not known: no mail until it is chosen */                 \
    X(MailSecurityNotChosen, 24422) /* the preferences' security list when none is chosen */

// Data safety: values reset, the kept list, one copy per database, changes
// from outside, backups.
#define LISTREL_MESSAGES_DATA_SAFETY(X)                                                                                \
    X(ValuesReset, 24601)           /* %1 values of file %2 reset to their range, %3 the largest amount */             \
    X(KeptListSetAside, 24602)      /* the kept list cannot be read; %1 where it was moved */                          \
    X(DatabaseInUse, 24603)         /* %1 the database is open in another copy, %2 its process */                      \
    X(DatabaseChanged, 24604)       /* %1 changed by another program, %2 where this one saved */                       \
    X(RestoreBackupTitle, 24605)    /* the restore window's caption */                                                 \
    X(BackupDateColumn, 24606)      /* column of the backup's date */                                                  \
    X(BackupRecipesColumn, 24607)   /* column of its recipe count */                                                   \
    X(BackupProductsColumn, 24608)  /* column of its product count */                                                  \
    X(RestoreBackupQuestion, 24609) /* restore the backup of %1? the current one becomes %2 */                         \
    X(NoBackups, 24610)             /* no backup yet; %1 the folder */                                                 \
    X(BackupUnreadable, 24611)      /* a backup's counts when it cannot be read */                                     \
    X(AmountLimited, 24612)         /* recipe to list: %1 the product, %2 the largest amount */                        \
    X(FoodLinesSkipped, 24613)      /* %1 lines of %2 longer than %3 characters left out */

// Recipes from web pages.
#define LISTREL_MESSAGES_WEB_RECIPES(X)                                                                                \
    X(NoWebRecipe, 24701)              /* a web page without a recipe the program can read */                          \
    X(WebPageFileType, 24702)          /* the name of web pages in the file dialog's filter */                         \
    X(DownloadFailed, 24703)           /* a page or picture not fetched: %1 the address, %2 the reason */              \
    X(DownloadNotWebAddress, 24704)    /* ... it is no http or https address */                                        \
    X(DownloadTooManyRedirects, 24705) /* ... more redirects than %1 */                                                \
    X(DownloadUnsafeRedirect, 24706)   /* ... a redirect to %1, another scheme or from https to http */                \
    X(DownloadTimeout, 24707)          /* ... not there within %1 seconds */                                           \
    X(DownloadTooLarge, 24708)         /* ... larger than %1 MB */                                                     \
    X(DownloadNotAPage, 24709)         /* ... of the type %1, no web page */                                           \
    X(DownloadNotAPicture, 24710)      /* ... of the type %1, no picture */                                            \
    X(DownloadHttpError, 24711)        /* ... the server answered with the status %1 */                                \
    X(DownloadNoAnswer, 24712)         /* ... no answer, %1 the network's reason */                                    \
    X(DownloadCancelled, 24713)        /* ... the user cancelled */

// Recipes imported from web pages: the commands, the link window, the clipboard and drops, the pictures.
#define LISTREL_MESSAGES_WEB_IMPORT(X)                                                                                 \
    X(ImportWebLinkCommand, 24980)  /* Edit menu: import a recipe from a link */                                       \
    X(PasteRecipeCommand, 24981)    /* Edit menu: paste a recipe (link, page, MealMaster text) */                      \
    X(ImportWebPageCommand, 24982)  /* Import Recipes menu: a saved web page */                                        \
    X(WebLinkTitle, 24983)          /* the link window's caption */                                                    \
    X(WebLinkLabel, 24984)          /* ... the label of the address box */                                             \
    X(WebLinkFetch, 24985)          /* ... the button that fetches */                                                  \
    X(WebLinkCancel, 24986)         /* ... the button that closes or stops the fetch */                                \
    X(WebLinkNote, 24987)           /* ... what is fetched and what not */                                             \
    X(FetchingPage, 24988)          /* %1 the address being fetched */                                                 \
    X(FetchingPictures, 24989)      /* the pictures of the ticked recipes are being fetched */                         \
    X(ClipboardEmpty, 24990)        /* paste with nothing on the clipboard */                                          \
    X(ClipboardNoRecipe, 24991)     /* %1 the start of text that is neither a link nor MealMaster text */              \
    X(ClipboardOtherData, 24992)    /* %1 the kinds of data on the clipboard, none of them readable */                 \
    X(DropNoRecipe, 24993)          /* %1 what was dropped, neither a web address nor a recipe file */                 \
    X(PicturesMissing, 24994)       /* the summary: pictures not taken, the reasons follow */                          \
    X(PictureOutsidePage, 24995)    /* %1 a saved page's picture outside its files folder */                           \
    X(PictureNotSaved, 24996)       /* %1 the picture's address; the file error follows */                             \
    X(PicturesTaken, 24997)         /* %1 pictures kept in the folder %2 */                                            \
    X(PictureNotInFolder, 24998)    /* %1 a saved page's picture not found in its files folder */                      \
    X(PicturePathUnkeepable, 24999) /* %1 the pictures folder, whose path the data files cannot hold */                \
    X(ImportWebPageTitle, 25101)    /* the file dialog's caption for a saved web page */                               \
    X(WebLinkEmpty, 25102)          /* the link window's fetch without an address */

// A recipe's nutrition worked out from its ingredients.
#define LISTREL_MESSAGES_NUTRITION(X)                                                                                  \
    X(NutritionPerServing, 24801)    /* %1 kcal, %2 g carbohydrates, %3 g protein, %4 g fat per serving */             \
    X(NutritionNoProduct, 24802)     /* ingredients without a product, %1 their names */                               \
    X(NutritionNoValues, 24803)      /* ingredients whose products have no values, %1 their names */                   \
    X(NutritionUnitsDiffer, 24804)   /* ingredients whose units do not convert, %1 their names */                      \
    X(NutritionLimited, 24805)       /* a value went beyond its box and stopped there */                               \
    X(NutritionStoreQuestion, 24806) /* put the values into the recipe? */

// What a grocery list import brought in.
#define LISTREL_MESSAGES_LIST_IMPORT(X)                                                                                \
    X(ImportedProductsWhere, 24811)    /* %1 products imported into %2, the store or category */                       \
    X(ImportedProductsTop, 24812)      /* %1 products imported at the top of the catalogue */                          \
    X(ImportCharactersReplaced, 24813) /* %1 characters replaced by their closest text */                              \
    X(ImportPutOnList, 24814)          /* put the imported products on the grocery list? */

// Asking where things go that the user typed without picking them.
#define LISTREL_MESSAGES_NEW_PLACES(X)                                                                                 \
    X(NewProductPlaceTitle, 24821)    /* the question before a typed ingredient becomes a new product: title */        \
    X(NewProductPlaceQuestion, 24822) /* ... %1 the name; the place is chosen below */                                 \
    X(NoRecipeCategory, 24823)        /* New Recipe without a recipe category: make one first? */

// Small questions and notices of everyday use.
#define LISTREL_MESSAGES_EVERYDAY(X)                                                                                   \
    X(NoMoreHits, 24831)        /* Find Next after the last hit; the next one starts from the top */                   \
    X(BarcodeNewProduct, 24832) /* no product has barcode %1: make a new product with it? */                           \
    X(FoodValuesPer100g, 24833) /* the food table's values are per 100 g */                                            \
    X(FoodValuesScale, 24834)   /* scale the values from 100 g to the product's unit %1? */

// The week and month views of the calendar.
#define LISTREL_MESSAGES_PLANNER(X)                                                                                    \
    X(CalendarListView, 24940)    /* the view switch: the list */                                                      \
    X(CalendarWeekView, 24941)    /* ... a week */                                                                     \
    X(CalendarMonthView, 24942)   /* ... a month */                                                                    \
    X(CalendarPrevious, 24943)    /* the week or month before */                                                       \
    X(CalendarToday, 24944)       /* the week or month of today */                                                     \
    X(CalendarNext, 24945)        /* the week or month after */                                                        \
    X(CalendarOtherMeals, 24946)  /* the week's row of events whose meal is none of the list's */                      \
    X(CalendarRecipePanel, 24947) /* above the recipes to drag onto the days */                                        \
    X(RepeatWeeklyLabel, 24948)   /* the event dialog's number of further weeks */                                     \
    X(CopyWeekCommand, 24949)     /* copies the week shown onto a week the user picks */                               \
    X(CopyWeekNothing, 24950)     /* ... when the week has no events */                                                \
    X(UndoCopyEvent, 24951)       /* the undo name of an event copied by a drag */                                     \
    X(UndoCopyWeek, 24952)        /* the undo name of Copy Week */                                                     \
    X(CopyWeekTitle, 24953)       /* the Copy Week window's caption */                                                 \
    X(CopyWeekSource, 24954)      /* ... %1 and %2 the first and last day of the week shown */                         \
    X(CopyWeekToLabel, 24955)     /* ... the label of the day that picks the week to copy to */                        \
    X(CopyWeekTarget, 24956)      /* ... %1 and %2 the first and last day of the week picked */                        \
    X(CopyWeekSameWeek, 24957)    /* ... when the day picked lies in the week shown */

// Undo and redo: the menu items and the names of the commands.
#define LISTREL_MESSAGES_UNDO(X)                                                                                       \
    X(UndoMenu, 24901)                 /* Edit > Undo, %1 the command's name */                                        \
    X(RedoMenu, 24902)                 /* Edit > Redo, %1 the command's name */                                        \
    X(UndoNothing, 24903)              /* Edit > Undo with nothing to undo */                                          \
    X(RedoNothing, 24904)              /* Edit > Redo with nothing to redo */                                          \
    X(UndoTooLarge, 24905)             /* a command whose data is too large to undo */                                 \
    X(UndoNewStore, 24911)             /* command names: new store */                                                  \
    X(UndoNewCategory, 24912)          /* new category */                                                              \
    X(UndoDeleteStore, 24913)          /* delete a store */                                                            \
    X(UndoDeleteCategory, 24914)       /* delete a category */                                                         \
    X(UndoMove, 24915)                 /* move in a tree (drag or command) */                                          \
    X(UndoRename, 24916)               /* rename in a tree */                                                          \
    X(UndoNewProduct, 24917)           /* new product */                                                               \
    X(UndoProductProperties, 24918)    /* the product dialog */                                                        \
    X(UndoDeleteProduct, 24919)        /* delete products */                                                           \
    X(UndoPutOnList, 24920)            /* put a product on the list */                                                 \
    X(UndoRemoveFromList, 24921)       /* take products off the list */                                                \
    X(UndoChangeAmount, 24922)         /* step an amount with a click */                                               \
    X(UndoNewList, 24923)              /* clear the grocery list */                                                    \
    X(UndoOpenList, 24924)             /* open a grocery list, merged into the catalogue */                            \
    X(UndoImportList, 24925)           /* import a grocery list */                                                     \
    X(UndoNewRecipeCategory, 24926)    /* new recipe category */                                                       \
    X(UndoNewRecipe, 24927)            /* new recipe */                                                                \
    X(UndoDeleteRecipeCategory, 24928) /* delete a recipe category */                                                  \
    X(UndoDeleteRecipe, 24929)         /* delete a recipe */                                                           \
    X(UndoEditRecipe, 24930)           /* a field of the recipe editor */                                              \
    X(UndoAddIngredient, 24931)        /* add ingredients */                                                           \
    X(UndoEditIngredient, 24932)       /* edit an ingredient */                                                        \
    X(UndoRemoveIngredient, 24933)     /* remove an ingredient */                                                      \
    X(UndoRecipeToList, 24934)         /* put a recipe, or the meals of days, on the list */                           \
    X(UndoImportRecipes, 24935)        /* import recipes */                                                            \
    X(UndoNewEvent, 24936)             /* new event */                                                                 \
    X(UndoEditEvent, 24937)            /* edit an event */                                                             \
    X(UndoDeleteEvent, 24938)          /* delete events */                                                             \
    X(UndoEditPickList, 24939)         /* edit a pick list */

#define LISTREL_MESSAGES(X)                                                                                            \
    LISTREL_MESSAGES_APP(X)                                                                                            \
    LISTREL_MESSAGES_FILE_FAULTS(X)                                                                                    \
    LISTREL_MESSAGES_GROCERY(X)                                                                                        \
    LISTREL_MESSAGES_PRODUCT_DIALOG(X)                                                                                 \
    LISTREL_MESSAGES_RECIPES(X)                                                                                        \
    LISTREL_MESSAGES_FIND_HEALTH(X)                                                                                    \
    LISTREL_MESSAGES_INGREDIENTS(X)                                                                                    \
    LISTREL_MESSAGES_MANUAL(X)                                                                                         \
    LISTREL_MESSAGES_RECIPE_EXCHANGE(X)                                                                                \
    LISTREL_MESSAGES_DOCUMENTS(X)                                                                                      \
    LISTREL_MESSAGES_CALENDAR(X)                                                                                       \
    LISTREL_MESSAGES_MAIL(X)                                                                                           \
    LISTREL_MESSAGES_DATA_SAFETY(X)                                                                                    \
    LISTREL_MESSAGES_WEB_RECIPES(X)                                                                                    \
    LISTREL_MESSAGES_WEB_IMPORT(X)                                                                                     \
    LISTREL_MESSAGES_NUTRITION(X)                                                                                      \
    LISTREL_MESSAGES_LIST_IMPORT(X)                                                                                    \
    LISTREL_MESSAGES_NEW_PLACES(X)                                                                                     \
    LISTREL_MESSAGES_EVERYDAY(X)                                                                                       \
    LISTREL_MESSAGES_PLANNER(X)                                                                                        \
    LISTREL_MESSAGES_UNDO(X)

namespace listrel::msg {

#define LISTREL_MESSAGE_ENUM(name, id) name = id,
enum : int32_t { LISTREL_MESSAGES(LISTREL_MESSAGE_ENUM) };
#undef LISTREL_MESSAGE_ENUM

// Typed and sized here: deducing the array from hundreds of values passes clang's limit of nesting.
#define LISTREL_MESSAGE_COUNT(name, id) +1
#define LISTREL_MESSAGE_ID(name, id) id,
inline constexpr std::array<int32_t, 0 LISTREL_MESSAGES(LISTREL_MESSAGE_COUNT)> All = {
    LISTREL_MESSAGES(LISTREL_MESSAGE_ID)};
#undef LISTREL_MESSAGE_ID
#undef LISTREL_MESSAGE_COUNT

} // namespace listrel::msg
