// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipes/recipe_to_list.h"

#include <deque>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace listrel::test {

// Answers the questions of recipe to list from a script and records what
// they showed. A question the script does not answer fails the test.
class ScriptedPrompts : public RecipeToListPrompts {
public:
    std::deque<std::optional<uint16_t>> servingsAnswers;
    std::deque<ConflictAnswer> conflictAnswers;

    std::vector<uint16_t> servingsProposed;
    std::vector<ConflictProposal> proposals;
    int progressShown = 0;

    std::optional<uint16_t> servings(uint16_t proposed) override
    {
        servingsProposed.push_back(proposed);
        if (servingsAnswers.empty()) {
            ADD_FAILURE() << "unscripted servings question";
            return std::nullopt;
        }
        const std::optional<uint16_t> answer = servingsAnswers.front();
        servingsAnswers.pop_front();
        return answer;
    }

    ConflictAnswer conflict(const ConflictProposal& proposal) override
    {
        proposals.push_back(proposal);
        if (conflictAnswers.empty()) {
            ADD_FAILURE() << "unscripted question about " << proposal.product->Caption;
            return {ConflictAnswer::Choice::Stop, 0, {}, false};
        }
        const ConflictAnswer answer = conflictAnswers.front();
        conflictAnswers.pop_front();
        return answer;
    }

    void progress() override { ++progressShown; }

    std::vector<const PProduct*> limited;
    void limitReached(const PProduct& product) override { limited.push_back(&product); }
};

inline ConflictAnswer addTotal(double total, const Text& unit, bool doNotShowAgain = false)
{
    return {ConflictAnswer::Choice::Add, total, unit, doNotShowAgain};
}

inline ConflictAnswer dontAdd(bool doNotShowAgain = false)
{
    return {ConflictAnswer::Choice::DontAdd, 0, {}, doNotShowAgain};
}

inline ConflictAnswer stop()
{
    return {ConflictAnswer::Choice::Stop, 0, {}, false};
}

} // namespace listrel::test
