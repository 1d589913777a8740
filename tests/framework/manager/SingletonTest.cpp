/*
 * Checks a singleton base that keeps one instance per type and engine context, made on the first
 * read. Counter counts its constructions in a process-wide total, so tests compare that total with
 * a value read beforehand. Instance() follows the innermost live context and goes back to the
 * outer one when the inner ends.
 */
#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

#include "framework/manager/ObjectPool.h"
#include "framework/manager/Singleton.h"
#include "framework/message/MessageManager.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Manager::Singleton;
using QUARN::Message::MessageManager;

namespace {

// Atomic because the constructor may run on one of the racing threads.
std::atomic<int> countersMade{0};

class Counter : public Singleton<Counter> {
public:
    int value = 0;

private:
    friend class Singleton<Counter>;
    Counter() { ++countersMade; }
};

// Only the base may make them: their constructors are private.
static_assert(!std::is_default_constructible_v<MessageManager>);
static_assert(!std::is_default_constructible_v<QUARN::Manager::ObjectPool>);

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, FirstReadMakesTheInstanceAndLaterReadsReturnIt) {
    const int before = countersMade;
    Counter& first = Counter::Instance();
    first.value = 5;
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::Instance().value, 5);
    EXPECT_EQ(countersMade - before, 1);
}

TEST_F(SingletonTest, EachContextHasItsOwnInstance) {
    Counter& outer = Counter::Instance();
    outer.value = 1;
    {
        engine::Context inner;
        EXPECT_NE(&Counter::Instance(), &outer);
        EXPECT_EQ(Counter::Instance().value, 0);
        // Lands on the inner context's bus and ends with it, so the outer map stays empty.
        MessageManager::Instance().RegisterListener(1001, [](const QUARN::Message::Msg&) {});
    }
    EXPECT_EQ(&Counter::Instance(), &outer);
    EXPECT_TRUE(MessageManager::Instance().Map().empty())
        << "listeners stay with the context they were made in";
}

TEST_F(SingletonTest, RacingFirstReadsMakeOneInstance) {
    const int before = countersMade;
    std::vector<std::thread> threads;
    // Has its full size before the threads start, so each thread writes its own slot without a
    // lock.
    std::vector<Counter*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Counter::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(countersMade - before, 1);
    for (Counter* c : seen) EXPECT_EQ(c, seen.front());
}

}  // namespace
