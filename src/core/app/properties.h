// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/database_file.h"
#include "settings/settings.h"
#include "text/language.h"
#include "text/texts.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The application state: one object for the whole run, holding the trees and
// every program-wide value.

namespace listrel {

// The program's name as the user sees it.
inline constexpr std::string_view ProgramName = "Tolma Listrel";

class PProperties {
public:
    // The folder of the files shipped with the program (the language file,
    // the help, the starter database), with a trailing separator. Read only:
    // nothing the program writes goes there.
    QString ProgramDir;
    // The user's folder of the files the program writes for itself (the
    // database, the kept grocery list), with a trailing separator.
    QString DataDir;
    // The database named on the command line; empty for the one in DataDir.
    QString CommandLineDatabase;
    std::string ProductName{ProgramName};
    // Set when a database load starts; cleared when the stored database
    // must not be overwritten (a wrong version or damaged content).
    bool SaveDatabaseOnExit = false;
    // The contentHash() of the database file as it was just read, until the
    // session saver takes it for what it holds.
    std::optional<size_t> LoadedDatabaseHash;
    // Set when the kept grocery list could neither be read nor moved aside
    // at the start: it is then left as it is, never written over.
    bool KeptListStuck = false;

    LanguageTexts Language;
    int32_t LanguageOffset = DefaultLanguageOffset;

    Settings settings;

    Database Trees = Database::empty();

    // The grocery list document that Save writes, and whether the list has one.
    QString ListFileName;
    bool ListNamed = false;

    // The paths of the program's own files.
    QString languageFile() const;
    QString helpIndexFile() const;
    // A page of the help, by its file name.
    QString helpFile(const QString& page) const;
    QString foodTableFile() const;
    QString starterDatabaseFile() const;
    QString databaseFile() const;
    // The grocery list kept from one run to the next, beside the database
    // it belongs to: "database.kept.glx" for "database.dat".
    QString keptListFile() const;

    // The texts of the current language; the view follows a change of language.
    Texts texts() const { return {Language, LanguageOffset}; }
    // The text of message `id` in the current language, as texts().cp1252(id).
    std::string getMsg(int32_t id) const;
};

} // namespace listrel
