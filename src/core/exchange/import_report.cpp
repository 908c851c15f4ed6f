// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_report.h"

#include "io/files.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QStringList>

namespace listrel {

namespace {

QString text(const PProperties& props, int32_t id)
{
    return fromCp1252(props.getMsg(id));
}

int32_t reasonMessage(SkippedRecipe::Reason reason)
{
    switch (reason) {
    case SkippedRecipe::Reason::NoTitle:
        return msg::SkipNoTitle;
    case SkippedRecipe::Reason::Binary:
        break;
    }
    return msg::SkipBinary;
}

} // namespace

QString importSummary(const ImportMergeResult& merged, const MealMasterReport* read, const PProperties& props)
{
    QStringList lines;
    const auto count = [&](int32_t id, int64_t value, bool always = false) {
        if (value > 0 || always)
            lines << text(props, id).arg(value);
    };
    if (read) {
        count(msg::ImportRecipesRead, read->recipesRead, true);
        count(msg::ImportRecipesSkipped, static_cast<int64_t>(read->skipped.size()));
        count(msg::ImportRecipesReplaced, read->recipesWithReplacements);
        count(msg::ImportValuesReset, read->valuesReset);
    }
    count(msg::ImportProductsMade, merged.productsMade);
    count(msg::ImportIngredientsLeftOut, merged.ingredientsLeftOut);
    return lines.join(QStringLiteral("\r\n"));
}

std::string skippedRecipesText(const std::vector<SkippedRecipe>& skipped, const PProperties& props)
{
    std::string out = props.getMsg(msg::SkippedRecipesTitle) + "\r\n";
    const QString line = text(props, msg::SkippedRecipeLine);
    for (const SkippedRecipe& recipe : skipped)
        out += toCp1252(line.arg(QString::number(recipe.line), fromCp1252(recipe.name),
                                 text(props, reasonMessage(recipe.reason))))
            + "\r\n";
    return out;
}

void saveSkippedRecipes(const QString& path, const std::vector<SkippedRecipe>& skipped, const PProperties& props)
{
    writeFileAtomically(path, skippedRecipesText(skipped, props));
}

QString encodingName(TextEncoding encoding, const PProperties& props)
{
    switch (encoding) {
    case TextEncoding::Detect:
        return text(props, msg::EncodingDetect);
    case TextEncoding::Utf8:
        return text(props, msg::EncodingUtf8);
    case TextEncoding::Utf16:
        return text(props, msg::EncodingUtf16);
    case TextEncoding::Windows1252:
        return text(props, msg::EncodingWindows1252);
    case TextEncoding::Cp437:
        break;
    }
    return text(props, msg::EncodingCp437);
}

} // namespace listrel
