// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include "text/date_format.h"
#include "text/language.h"
#include "text/outside_text.h"
#include "text/text_codec.h"

#include <QDate>

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>

namespace listrel {

namespace {

constexpr std::string_view LanguageName = "language";

constexpr int32_t MaxInteger = std::numeric_limits<int32_t>::max();

// Empty, or a SHA-256 fingerprint in hexadecimal.
bool isFingerprint(std::string_view text)
{
    return text.empty() || (text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
                                return std::isxdigit(static_cast<unsigned char>(c));
                            }));
}

// Empty, or a day as yyyy-MM-dd.
bool isDayOrEmpty(std::string_view text)
{
    return text.empty() || QDate::fromString(QString::fromLatin1(text), Qt::ISODate).isValid();
}

bool namesEncoding(std::string_view key)
{
    return encodingNamed(key).has_value();
}

// In the order missing values are created.
constexpr SettingRule Rules[] = {
    {"emailf", TextRule{&Settings::MailFrom, ""}},
    {"emailt", TextRule{&Settings::MailTo, ""}},
    {"server", TextRule{&Settings::MailServer, ""}},
    {"musername", TextRule{&Settings::MailUserName, ""}},
    {"mailport", IntegerRule{&Settings::MailPort, 25, 1, 65535}},
    {MailSecurityName,
     IntegerRule{&Settings::MailSecurity, static_cast<int32_t>(MailSecurityChoice::None),
                 static_cast<int32_t>(MailSecurityChoice::None), static_cast<int32_t>(MailSecurityChoice::Tls),
                 static_cast<int32_t>(MailSecurityChoice::NotChosen)}},
    {"mailcertserver", TextRule{&Settings::MailCertificateServer, ""}},
    {"mailcertificate", TextRule{&Settings::MailCertificate, "", isFingerprint}},
    {"datestr", TextRule{&Settings::DateFormat, "ddd dd.mm.yy", showsDay}},
    {"timestr", TextRule{&Settings::TimeFormat, "hh:mm", showsHours}},
    // The preferences offer 0 to 2 decimals and barcodes of 1 to 18 digits.
    {"decimals", IntegerRule{&Settings::Decimals, 2, 0, 2}},
    {"digits", IntegerRule{&Settings::Digits, 13, 1, 18}},
    {"AddtoList", FlagRule{&Settings::AddToList, true}},
    {"vertical_view", FlagRule{&Settings::VerticalView, true}},
    {"EntireList", FlagRule{&Settings::EntireList, false}},
    {"CriticsShow", IntegerRule{&Settings::CriticsShow, 0, 0, MaxInteger}},
    {"Coupons", FlagRule{&Settings::ShowCoupons, true}},
    {"Prices", FlagRule{&Settings::ShowPrices, true}},
    {"Health", FlagRule{&Settings::ShowHealth, true}},
    {"old_events", FlagRule{&Settings::OldEvents, true}},
    {"keeponlist", FlagRule{&Settings::KeepOnList, true}},
    {"alphabeticalgl", FlagRule{&Settings::AlphabeticalGrocery, false}},
    {"alphabeticalrec", FlagRule{&Settings::AlphabeticalRecipes, false}},
    {"promptrec2list", FlagRule{&Settings::PromptRecipeToList, true}},
    {"promptdatimport", FlagRule{&Settings::PromptImport, true}},
    {"importencoding", TextRule{&Settings::ImportEncoding, "auto", namesEncoding}},
    {"calendarview",
     IntegerRule{&Settings::CalendarView, static_cast<int32_t>(CalendarViewChoice::List),
                 static_cast<int32_t>(CalendarViewChoice::List), static_cast<int32_t>(CalendarViewChoice::Month)}},
    {"calendarday", TextRule{&Settings::CalendarDay, "", isDayOrEmpty}},
};

void setDefault(Settings& settings, const SettingRule& setting)
{
    std::visit(
        [&](const auto& rule) {
            using Field = std::remove_reference_t<decltype(settings.*rule.field)>;
            settings.*rule.field = Field(rule.byDefault);
        },
        setting.rule);
}

void storeValue(SettingsStore& store, const SettingRule& setting, const Settings& settings)
{
    std::visit(
        [&](const auto& rule) {
            const auto& value = settings.*rule.field;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                store.writeText(setting.name, value);
            else
                store.writeInteger(setting.name, static_cast<int32_t>(value));
        },
        setting.rule);
}

// Reads the stored value into `settings`; false when it cannot be used,
// leaving what it holds instead in `settings`.
bool readValue(const SettingsStore& store, const SettingRule& setting, Settings& settings)
{
    return std::visit(
        [&](const auto& rule) {
            using Rule = std::decay_t<decltype(rule)>;
            auto& field = settings.*rule.field;
            if constexpr (std::is_same_v<Rule, TextRule>) {
                std::string text = store.readText(setting.name).value_or(std::string());
                if (rule.accepts && !rule.accepts(text))
                    return false;
                field = std::move(text);
                return true;
            } else {
                const std::optional<int32_t> number = store.readInteger(setting.name);
                if constexpr (std::is_same_v<Rule, FlagRule>) {
                    if (number)
                        field = *number != 0;
                    return number.has_value();
                } else {
                    if (number && *number >= rule.least && *number <= rule.most) {
                        field = *number;
                        return true;
                    }
                    if (rule.whenOutside)
                        field = *rule.whenOutside;
                    return false;
                }
            }
        },
        setting.rule);
}

} // namespace

Settings::Settings()
{
    for (const SettingRule& setting : Rules)
        setDefault(*this, setting);
}

std::span<const SettingRule> settingRules()
{
    return Rules;
}

int32_t readLanguageOffset(SettingsStore& store)
{
    if (!store.contains(LanguageName))
        store.writeInteger(LanguageName, DefaultLanguageOffset);
    return store.readInteger(LanguageName).value_or(DefaultLanguageOffset);
}

SettingsLoad loadSettings(SettingsStore& store, SecretStore& secrets)
{
    SettingsLoad load;
    Settings& settings = load.settings;
    for (const SettingRule& setting : Rules) {
        if (!store.contains(setting.name)) {
            storeValue(store, setting, settings);
        } else if (!readValue(store, setting, settings)) {
            load.reset.push_back(setting.name);
            storeValue(store, setting, settings);
        }
    }

    if (auto inFile = store.readText(MailPasswordName)) {
        settings.MailPassword = cp1252ToUtf8(*inFile);
        if (secrets.write(MailPasswordName, settings.MailPassword))
            store.remove(MailPasswordName);
    } else if (auto kept = secrets.read(MailPasswordName)) {
        settings.MailPassword = std::move(*kept);
    }
    return load;
}

void storeSettings(SettingsStore& store, const Settings& settings, int32_t languageOffset)
{
    for (const SettingRule& setting : Rules)
        storeValue(store, setting, settings);
    store.writeInteger(LanguageName, languageOffset);
}

} // namespace listrel
