// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_store.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The preferences of the program and their table (settingRules()): each
// value's name in the settings file, its type, its default and what it may
// hold. The table reads, checks and writes them; a preference the program
// gains is one row there.

namespace listrel {

struct Settings {
    // Every value its default.
    Settings();

    std::string MailFrom;
    std::string MailTo;
    std::string MailServer;
    std::string MailUserName;
    // UTF-8, exactly as typed: unlike the other texts it never passes
    // through the code page. Kept in the system's keychain, never in the
    // settings file.
    std::string MailPassword;
    // The SMTP port and how the connection is secured (MailSecurityChoice).
    int32_t MailPort;
    int32_t MailSecurity;
    // The one certificate the user trusted for a mail server the system does
    // not vouch for: the server as "host:port" and the certificate's SHA-256
    // fingerprint in hexadecimal. Both empty when there is none.
    std::string MailCertificateServer;
    std::string MailCertificate;
    std::string DateFormat;
    std::string TimeFormat;
    int32_t Decimals;
    int32_t Digits;
    // When the feedback window is due; only kept.
    int32_t CriticsShow;
    bool AddToList;
    bool VerticalView;
    bool EntireList;
    bool ShowCoupons;
    bool ShowPrices;
    bool ShowHealth;
    bool OldEvents;
    // The calendar's view (CalendarViewChoice) and the day whose week or
    // month it shows, as yyyy-MM-dd; empty for today's.
    int32_t CalendarView;
    std::string CalendarDay;
    bool KeepOnList;
    bool AlphabeticalGrocery;
    bool AlphabeticalRecipes;
    bool PromptRecipeToList;
    bool PromptImport;
    // The encoding MealMaster files are read in, as encodingKey() names it;
    // "auto" tells it from the bytes.
    std::string ImportEncoding;
};

// The choices of Settings::MailSecurity, in the order the preferences list
// them. NotChosen stands for a value the program does not know: it is never
// taken for None, and no mail is sent until the user chooses again.
// The choices of Settings::CalendarView.
enum class CalendarViewChoice : int32_t { List = 0, Week = 1, Month = 2 };

enum class MailSecurityChoice : int32_t { NotChosen = -1, None = 0, StartTls = 1, Tls = 2 };

// A text value; `accepts` (when set) tells the texts that can be used.
struct TextRule {
    std::string Settings::*field;
    std::string_view byDefault;
    bool (*accepts)(std::string_view text) = nullptr;
};

// A whole number from `least` to `most`. One outside takes `whenOutside`
// where it is set, the default otherwise.
struct IntegerRule {
    int32_t Settings::*field;
    int32_t byDefault;
    int32_t least;
    int32_t most;
    std::optional<int32_t> whenOutside = std::nullopt;
};

// On or off, stored as a number: 0 is off, any other number on.
struct FlagRule {
    bool Settings::*field;
    bool byDefault;
};

struct SettingRule {
    // The value's name in the settings file.
    std::string_view name;
    std::variant<TextRule, IntegerRule, FlagRule> rule;
};

// Every value of the settings file's main section, the mail password and
// the language aside.
std::span<const SettingRule> settingRules();

// The name of the mail security in the settings file.
inline constexpr std::string_view MailSecurityName = "mailsecurity";

// The name of the mail password, in the keychain.
inline constexpr std::string_view MailPasswordName = "password";

// Where the mail password is kept; the program uses the system's keychain.
// Secrets are UTF-8.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // False when the secret could not be kept.
    virtual bool write(std::string_view name, std::string_view secret) = 0;
};

// The language offset ("language"); set to the default first when it is
// missing, and taken as the default when it is not a number.
int32_t readLanguageOffset(SettingsStore& store);

struct SettingsLoad {
    Settings settings;
    // The names of the values that were there but could not be used: of the
    // wrong type, out of their range, or a date or time format that shows
    // no day or no hour. Each took its default (the mail security is left
    // NotChosen instead), which is stored back.
    std::vector<std::string_view> reset;
};

// Reads every value by the table; a missing one is created with its
// default. The mail password comes from `secrets`; one found in the
// settings file (written by an older version) is moved into `secrets`,
// and stays in the file when `secrets` cannot keep it.
SettingsLoad loadSettings(SettingsStore& store, SecretStore& secrets);

// Puts every value and the language offset into `store`; the mail password
// is not among them.
void storeSettings(SettingsStore& store, const Settings& settings, int32_t languageOffset);

} // namespace listrel
