// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/import_merge.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace listrel::test {

// Answers the merge's questions from a script and records them; a question
// beyond the script fails the test.
class ScriptedMergePrompter : public ImportMergePrompter {
public:
    UnknownProductAnswer unknownProduct(const UnknownProduct& question) override
    {
        asked.emplace_back(question.productName);
        suggestedCategories.emplace_back(question.suggestedCategory);
        suggestedProducts.push_back(question.suggestedProduct);
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question about " << question.productName;
            return {};
        }
        UnknownProductAnswer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    bool progress(int64_t done, int64_t total) override
    {
        steps.emplace_back(done, total);
        return progressAnswers < 0 || static_cast<int64_t>(steps.size()) <= progressAnswers;
    }

    std::deque<UnknownProductAnswer> answers;
    std::vector<std::string> asked;
    std::vector<std::string> suggestedCategories;
    std::vector<const PProduct*> suggestedProducts;
    std::vector<std::pair<int64_t, int64_t>> steps;
    // How many progress reports let the merge go on; the next stops it.
    int64_t progressAnswers = -1;
};

inline UnknownProductAnswer answer(UnknownProductAnswer::Choice choice)
{
    UnknownProductAnswer answer;
    answer.choice = choice;
    return answer;
}

inline UnknownProductAnswer addTo(PCat* category, std::string name = {})
{
    UnknownProductAnswer answer = test::answer(UnknownProductAnswer::Choice::Add);
    answer.category = category;
    answer.productName = std::move(name);
    return answer;
}

} // namespace listrel::test
