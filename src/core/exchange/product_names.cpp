// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/product_names.h"

#include "model/item_tree.h"
#include "model/text.h"
#include "text/text_lines.h"

#include <string>
#include <vector>

namespace listrel {

namespace {

constexpr std::string_view Blanks = " \t";

// FNV-1a over the text as `key` gives it byte by byte.
template <class Bytes>
uint64_t hashOf(const Bytes& bytes)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string upperKey(std::string_view name)
{
    return upperAscii(trimmed(name, Blanks));
}

} // namespace

std::string singularKey(std::string_view name)
{
    std::string key = upperKey(name);
    const auto endsWith = [&key](std::string_view ending) {
        return key.size() > ending.size() + 1 && key.ends_with(ending);
    };
    if (endsWith("IES"))
        key.replace(key.size() - 3, 3, "Y");
    else if (endsWith("OES") || endsWith("SSES") || endsWith("SHES") || endsWith("CHES") || endsWith("XES"))
        key.resize(key.size() - 2);
    else if (endsWith("S") && !endsWith("SS") && !endsWith("US") && !endsWith("IS"))
        key.pop_back();
    return key;
}

// An open-addressing table of products by a key made from their names;
// it stores pointers only and makes a product's key again to compare it.
class ProductNames::Table {
public:
    using KeyOf = std::string (*)(std::string_view);

    explicit Table(KeyOf keyOf) : keyOf_(keyOf), slots_(1024, nullptr) {}

    PProduct* find(std::string_view name) const
    {
        const std::string key = keyOf_(name);
        for (size_t slot = hashOf(key) & mask();; slot = (slot + 1) & mask()) {
            PProduct* product = slots_[slot];
            if (!product || keyOf_(product->Caption) == key)
                return product;
        }
    }

    // Keeps the first product of a key.
    void add(PProduct* product)
    {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        const std::string key = keyOf_(product->Caption);
        for (size_t slot = hashOf(key) & mask();; slot = (slot + 1) & mask()) {
            if (!slots_[slot]) {
                slots_[slot] = product;
                ++count_;
                return;
            }
            if (keyOf_(slots_[slot]->Caption) == key)
                return;
        }
    }

private:
    size_t mask() const { return slots_.size() - 1; }

    void grow()
    {
        std::vector<PProduct*> old(slots_.size() * 2, nullptr);
        old.swap(slots_);
        count_ = 0;
        for (PProduct* product : old)
            if (product)
                add(product);
    }

    KeyOf keyOf_;
    std::vector<PProduct*> slots_;
    size_t count_ = 0;
};

namespace {

void addAllProducts(PItem* groceryRoot, auto& table)
{
    walkForest(groceryRoot->FirstChild, [&table](PItem* node) {
        if (auto* product = as<PProduct>(node)) {
            table.add(product);
            return false;
        }
        return true;
    });
}

} // namespace

ProductNames::ProductNames(PItem* groceryRoot) : groceryRoot_(groceryRoot), exact_(std::make_unique<Table>(upperKey))
{
    addAllProducts(groceryRoot_, *exact_);
}

ProductNames::~ProductNames() = default;

PProduct* ProductNames::exact(std::string_view name) const
{
    return exact_->find(name);
}

PProduct* ProductNames::similar(std::string_view name)
{
    if (!singular_) {
        singular_ = std::make_unique<Table>(singularKey);
        addAllProducts(groceryRoot_, *singular_);
    }
    const std::string exactKey = upperKey(name);
    const auto other = [&exactKey](PProduct* found) {
        return found && upperKey(found->Caption) != exactKey ? found : nullptr;
    };
    if (PProduct* found = other(singular_->find(name)))
        return found;
    const std::string_view before = trimmed(name.substr(0, name.find_first_of(",;")), Blanks);
    if (before.empty() || before.size() == trimmed(name, Blanks).size())
        return nullptr;
    if (PProduct* found = exact(before))
        return found;
    return singular_->find(before);
}

void ProductNames::add(PProduct* product)
{
    exact_->add(product);
    if (singular_)
        singular_->add(product);
}

} // namespace listrel
