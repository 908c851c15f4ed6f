// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_report.h"

#include "io/files.h"
#include "text/message_ids.h"
#include "text/text_codec.h"

#include <QStringList>

namespace listrel {

namespace {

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

QString importSummary(const ImportMergeResult& merged, const MealMasterReport* read, const Texts& texts)
{
    QStringList lines;
    const auto count = [&](int32_t id, int64_t value, bool always = false) {
        if (value > 0 || always)
            lines << texts.text(id).arg(value);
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

std::string skippedRecipesText(const std::vector<SkippedRecipe>& skipped, const Texts& texts)
{
    std::string out = texts.cp1252(msg::SkippedRecipesTitle) + "\r\n";
    const QString line = texts.text(msg::SkippedRecipeLine);
    for (const SkippedRecipe& recipe : skipped)
        out += toCp1252(line.arg(QString::number(recipe.line), fromCp1252(recipe.name),
                                 texts.text(reasonMessage(recipe.reason))))
            + "\r\n";
    return out;
}

void saveSkippedRecipes(const QString& path, const std::vector<SkippedRecipe>& skipped, const Texts& texts)
{
    writeFileAtomically(path, skippedRecipesText(skipped, texts));
}

QString encodingName(TextEncoding encoding, const Texts& texts)
{
    switch (encoding) {
    case TextEncoding::Detect:
        return texts.text(msg::EncodingDetect);
    case TextEncoding::Utf8:
        return texts.text(msg::EncodingUtf8);
    case TextEncoding::Utf16:
        return texts.text(msg::EncodingUtf16);
    case TextEncoding::Windows1252:
        return texts.text(msg::EncodingWindows1252);
    case TextEncoding::Cp437:
        break;
    }
    return texts.text(msg::EncodingCp437);
}

} // namespace listrel
