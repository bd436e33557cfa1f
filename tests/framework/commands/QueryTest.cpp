/*
 * Exercises queries that report through a callback instead of a return value, one answering later
 * and one at once. Execute gets a requester and a callback made by Note, which turns each promise
 * it receives into an Answer in the test's vector. The tests then compare what the vector holds,
 * so the number and order of promises count as well as their contents.
 */
#include "framework/commands/Query.h"
#include "framework/commands/QueryPromisse.h"
#include "framework/commands/QueryWithParameter.h"
#include "CommandProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Framework::CommandTesting {
namespace {

// Answers every request later, when the test calls Answer (as a service does once it has fetched
// what it needs); says at once that it is working on it.
class LaterCountQuery final : public Query<int> {
public:
    void Execute(Engine::Ref<Engine::Object> requester, Callback callback) override
    {
        // Passed without a move, because the next line still has to store the requester.
        callback(Promisse::Resolving(requester));
        _pending.push_back({std::move(requester), std::move(callback)});
    }

    void Answer(int count)
    {
        // Empties _pending before any callback runs, so a callback that calls Execute again adds
        // to the next round instead of growing the vector being looped over.
        std::vector<Pending> pending = std::move(_pending);
        for (Pending& request : pending) {
            request.callback(Promisse::Resolved(std::move(request.requester), count));
        }
    }

private:
    struct Pending {
        Engine::Ref<Engine::Object> requester;
        Callback callback;
    };
    std::vector<Pending> _pending;
};

// Answers at once with the length of a text, and fails for an empty one.
class TextLengthQuery final : public Query<std::string, int> {
public:
    void Execute(Engine::Ref<Engine::Object> requester, std::string parameter, Callback callback) override
    {
        callback(parameter.empty() ? Promisse::Failed(std::move(requester))
                                   : Promisse::Resolved(std::move(requester), static_cast<int>(parameter.size())));
    }
};

struct Answer {
    QueryPromisseState state;
    // Compared and printed as an address only, never dereferenced, so it may be null.
    const Engine::Object* requester;
    int data;

    friend bool operator==(const Answer& a, const Answer& b)
    {
        return a.state == b.state && a.requester == b.requester && a.data == b.data;
    }
};

// GoogleTest finds this by its name and argument type and uses it to print an Answer when a
// comparison fails.
void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << "{state " << static_cast<int>(answer.state) << ", requester " << answer.requester << ", data " << answer.data
         << "}";
}

// A callback that notes each promise it receives.
Query<int>::Callback Note(std::vector<Answer>& answers)
{
    // Holds the vector by reference, so the vector must outlive any call a query makes through a
    // stored callback.
    return [&answers](QueryPromisse<int> promise) {
        answers.push_back({promise.State, promise.Requester.Get(), promise.Data});
    };
}

TEST(QueryPromisseTest, UnfilledPromiseReadsAsFailedWithADefaultAnswer)
{
    const QueryPromisse<std::string> promise;

    EXPECT_EQ(promise.State, QueryPromisseState::Failed);
    EXPECT_TRUE(promise.Requester.IsNone());
    EXPECT_EQ(promise.Data, "");
}

TEST(QueryTest, AnswerArrivingLaterNamesEachRequester)
{
    auto first = std::make_shared<ProbeSO>();
    auto second = std::make_shared<ProbeSO>();
    auto query = std::make_shared<LaterCountQuery>();
    std::vector<Answer> answers;

    query->Execute(first, Note(answers));
    query->Execute(second, Note(answers));
    query->Answer(3);

    EXPECT_EQ(answers, (std::vector<Answer>{{QueryPromisseState::Resolving, first.get(), 0},
                                            {QueryPromisseState::Resolving, second.get(), 0},
                                            {QueryPromisseState::Resolved, first.get(), 3},
                                            {QueryPromisseState::Resolved, second.get(), 3}}));
}

TEST(QueryTest, AnswerForARequesterGoneMeanwhileNamesNone)
{
    auto requester = std::make_shared<ProbeSO>();
    auto query = std::make_shared<LaterCountQuery>();
    std::vector<Answer> answers;
    query->Execute(requester, Note(answers));

    // Drops the test's only shared_ptr while the request is still pending; the Ref kept by the
    // query must not keep the probe alive, hence the null requester expected below.
    requester.reset();
    query->Answer(4);

    // Stops the test here if the second promise is missing, since answers[1] would read past the
    // end.
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1], (Answer{QueryPromisseState::Resolved, nullptr, 4}));
}

TEST(QueryTest, QueryWithAParameterAnswersOrFails)
{
    auto requester = std::make_shared<ProbeSO>();
    TextLengthQuery query;
    std::vector<Answer> answers;

    query.Execute(requester, "four", Note(answers));
    query.Execute(requester, "", Note(answers));
    query.Execute(nullptr, "ab", Note(answers));

    EXPECT_EQ(answers, (std::vector<Answer>{{QueryPromisseState::Resolved, requester.get(), 4},
                                            {QueryPromisseState::Failed, requester.get(), 0},
                                            {QueryPromisseState::Resolved, nullptr, 2}}));
}

} // namespace
} // namespace Tarnwick::Framework::CommandTesting
