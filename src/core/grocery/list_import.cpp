// SPDX-License-Identifier: GPL-3.0-or-later
#include "grocery/list_import.h"

#include "grocery/category_tree.h"
#include "model/item_tree.h"
#include "model/text.h"
#include "model/value_limits.h"
#include "text/text_lines.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>

namespace listrel {

namespace {

// Import files come from other programs: any control character around a field is padding.
std::string_view withoutControlsAround(std::string_view text)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Without surrounding blanks, cut to 50 characters.
Text cutName(std::string_view name)
{
    return Text(withoutControlsAround(name).substr(0, MaxNameLength));
}

// An amount when nothing usable is given.
constexpr float DefaultAmount = 1;

// "1.5" and "1,5" alike, whatever the locale; 1 for anything else. A number
// beyond the range is replaced and counted in `resets`.
float importedAmount(std::string_view field, size_t& resets)
{
    const std::string_view number = withoutControlsAround(field);
    QByteArray text(number.data(), static_cast<qsizetype>(number.size()));
    text.replace(',', '.');
    bool ok = false;
    const double amount = QLocale::c().toDouble(text, &ok);
    // A number too large for a double reads as infinite, without ok.
    if (!ok && !std::isinf(amount))
        return DefaultAmount;
    if (amount >= 0 && amount <= MaxAmount)
        return static_cast<float>(amount);
    ++resets;
    return amount > MaxAmount ? static_cast<float>(MaxAmount) : DefaultAmount;
}

} // namespace

ImportHeaderError::ImportHeaderError() : FileError(FileAction::Read, FileFault::WrongKind)
{
    setFile({}, FileKind::ListImport);
    withDetail("it does not start with " + std::string(ImportHeader));
}

std::unique_ptr<PItem> readGroceryImport(std::string_view bytes, std::string_view looseCategoryName,
                                         size_t* valuesReset)
{
    size_t resets = 0;
    LineReader lines(bytes);
    if (lines.next() != ImportHeader)
        throw ImportHeaderError();

    auto root = std::make_unique<PItem>();
    PCategory* category = nullptr;
    const auto newCategory = [&](std::string_view name) {
        category = emplaceChild<PCategory>(root.get());
        category->Caption = cutName(isBlank(name) ? looseCategoryName : name);
    };
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line.starts_with(ImportCategoryMark)) {
            newCategory(line.substr(ImportCategoryMark.size()));
            continue;
        }
        const std::vector<std::string_view> fields = tabFields(line, 3);
        if (isBlank(fields[0]))
            continue;
        if (!category)
            newCategory(looseCategoryName);
        auto* product = emplaceChild<PProduct>(category);
        product->Caption = cutName(fields[0]);
        product->Amount = importedAmount(fields.size() > 1 ? fields[1] : std::string_view(), resets);
        if (fields.size() > 2)
            product->UnitName = Text(withoutControlsAround(fields[2]));
    }
    if (valuesReset)
        *valuesReset += resets;
    return root;
}

void appendImport(PItem* parent, std::unique_ptr<PItem> import)
{
    while (PItem* category = import->FirstChild)
        appendChild(parent, detachNode(category));
}

} // namespace listrel
