// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/value_limits.h"

#include "model/item_tree.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace listrel {

namespace {

// `value` between `low` and `high`; `fallback` when it is not a number.
double clamped(double value, double low, double high, double fallback)
{
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

// Counts the values that lie outside their range and, for a node that is
// not const, replaces them.
class Fitter {
public:
    template <class V, class T>
    void fit(V& value, T fitted)
    {
        // NaN differs from everything, itself included, so it is always counted.
        if (value == static_cast<std::remove_const_t<V>>(fitted))
            return;
        ++resets;
        if constexpr (!std::is_const_v<V>)
            value = static_cast<V>(fitted);
    }

    // An amount of a whole part and a fraction: a whole part that is no
    // number or negative becomes 0; a total beyond MaxAmount becomes
    // MaxAmount without a fraction.
    template <class Node>
    void fitAmount(Node& node)
    {
        fit(node.Amount, node.Amount >= 0 ? node.Amount : 0.0f);
        if (node.amount() <= MaxAmount)
            return;
        ++resets;
        if constexpr (!std::is_const_v<Node>) {
            node.Amount = static_cast<float>(MaxAmount);
            node.AmountNum = 0;
            node.AmountDen = 0;
        }
    }

    template <class Node>
    void fitNode(Node& node)
    {
        using Kind = std::remove_const_t<Node>;
        if constexpr (std::is_same_v<Kind, PProduct>) {
            fitAmount(node);
            fit(node.Price, limitedPrice(node.Price));
            fit(node.CouponExpires, limitedDate(node.CouponExpires));
        } else if constexpr (std::is_same_v<Kind, PRecipe>) {
            fit(node.PrepTime, limitedDate(node.PrepTime));
        } else if constexpr (std::is_same_v<Kind, PIngredient>) {
            fitAmount(node);
        } else if constexpr (std::is_same_v<Kind, PEvent>) {
            fit(node.When, limitedDate(node.When));
        }
    }

    size_t resets = 0;
};

// How many values of the node lie outside their range; replaced unless the node is const.
template <class Item>
size_t fitValues(Item& node)
{
    Fitter fitter;
    if (auto* product = as<PProduct>(&node))
        fitter.fitNode(*product);
    else if (auto* recipe = as<PRecipe>(&node))
        fitter.fitNode(*recipe);
    else if (auto* ingredient = as<PIngredient>(&node))
        fitter.fitNode(*ingredient);
    else if (auto* event = as<PEvent>(&node))
        fitter.fitNode(*event);
    return fitter.resets;
}

} // namespace

double limitedAmount(double amount)
{
    return clamped(amount, 0, MaxAmount, 0);
}

double limitedPrice(double price)
{
    return clamped(price, 0, MaxPrice, 0);
}

uint16_t limitedNutrition(double value)
{
    return static_cast<uint16_t>(clamped(value, 0, MaxNutritionValue, 0));
}

uint16_t limitedServings(double servings)
{
    return static_cast<uint16_t>(clamped(servings, MinServings, MaxServings, MinServings));
}

DateTime limitedDate(DateTime value)
{
    // The last day ends just before midnight: its whole part stays the last day.
    return clamped(value, FirstDay, std::nextafter(LastDay + 1, LastDay), 0);
}

size_t fitToLimits(PItem& node)
{
    return fitValues(node);
}

size_t fitTreeToLimits(PItem* root)
{
    size_t resets = 0;
    walkForest(root->FirstChild, [&resets](PItem* node) { resets += fitToLimits(*node); });
    return resets;
}

bool withinLimits(const PItem& node)
{
    return fitValues(node) == 0;
}

} // namespace listrel
