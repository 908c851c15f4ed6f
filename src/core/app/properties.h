#pragma once

#include "io/database_file.h"
#include "text/language.h"
#include "prompter.h"
#include "settings/settings.h"

#include <QString>

#include <cstdint>
#include <string>

// The application state: one object for the whole run, holding the trees and
// every program-wide value.

namespace listrel {

class PProperties {
public:
    // The directory of the program file, with a trailing separator; the
    // database and the language file live there.
    QString ProgramDir;
    std::string ProductName = "Tolma Listrel";
    // Set when a database load starts; cleared when the stored database
    // must not be overwritten (a wrong version or damaged content).
    bool SaveDatabaseOnExit = false;

    LanguageTexts Language;
    int32_t LanguageOffset = DefaultLanguageOffset;

    Settings settings;

    Database Trees = Database::empty();

    // The grocery list document that Save writes, and whether the list has one.
    QString ListFileName;
    bool ListNamed = false;

    // The text of message `id` in the current language. A missing text is
    // reported through the prompter as "String not found: " and the id, and
    // gives the empty text.
    std::string getMsg(int32_t id) const;

    // Where getMsg reports missing texts; none until the program sets it.
    Prompter* prompter = nullptr;
};

} // namespace listrel
