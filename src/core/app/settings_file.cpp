#include "settings_file.h"

#include "language.h"

namespace listrel {

namespace {
const QString LanguageKey = QStringLiteral("language");
}

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brenvik"),
                                       QStringLiteral("Listrel"));
}

int32_t readLanguageOffset(QSettings& settings)
{
    if (!settings.contains(LanguageKey))
        writeLanguageOffset(settings, DefaultLanguageOffset);
    bool ok = false;
    const int32_t offset = settings.value(LanguageKey).toInt(&ok);
    return ok ? offset : DefaultLanguageOffset;
}

void writeLanguageOffset(QSettings& settings, int32_t offset)
{
    settings.setValue(LanguageKey, offset);
}

} // namespace listrel
