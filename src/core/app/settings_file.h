#pragma once

#include <QSettings>

#include <cstdint>
#include <memory>

// The settings live in an INI file of the user's configuration folder.

namespace listrel {

std::unique_ptr<QSettings> openSettings();

// The "language" value; written as the default first when it is missing,
// and taken as the default when it is not a number.
int32_t readLanguageOffset(QSettings& settings);
void writeLanguageOffset(QSettings& settings, int32_t offset);

} // namespace listrel
