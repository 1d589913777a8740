/*
 * Pins down the untyped message bus, which maps integer ids to listener lists and runs a list in
 * subscription order with the payload in a std::any. Recorder appends a name to the fixture's list
 * of calls, so the order of delivery can be read afterwards. The tests also cover removal, nested
 * sends, changes made during a delivery, and listeners that throw, which the bus turns into one
 * logged error instead of an exception for the sender.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Message::MessageManager;
using QUARN::Message::Msg;
using MsgDeletege = QUARN::Message::MessageManager::MsgDeletege;

namespace {

constexpr int DrawTogether = static_cast<int>(GameMessage::DrawTogetherMode);
constexpr int FinishDraw = static_cast<int>(GameMessage::FinishDraw);

class MessageManagerTest : public FrameworkTest {
protected:
    MessageManager& bus = MessageManager::Instance();
    std::vector<std::string> calls;

    // A listener that records its name each time it runs.
    MsgDeletege Recorder(std::string name) {
        // Captures the name by value because the listener outlives this call. Two calls with the
        // same name still give two different listeners, which matters for removal.
        return [this, name](const Msg&) { calls.push_back(name); };
    }
};

struct Panel {
    // Not owned, so the vector has to outlive the panel's subscription.
    std::vector<bool>* seen;
    void OnDrawTogether(const Msg& msg) { seen->push_back(msg.DataAs<bool>()); }
};

TEST_F(MessageManagerTest, DeliversPayloadToListenersInSubscriptionOrder) {
    std::vector<float> scores;
    bus.RegisterListener(FinishDraw, Recorder("first"));
    bus.RegisterListener(FinishDraw, [&](const Msg& msg) {
        EXPECT_EQ(msg.Type(), FinishDraw);
        // any_cast needs the exact type: the payload is sent as a float, and asking for a double
        // would throw.
        scores.push_back(std::any_cast<float>(msg.Data()));
    });
    bus.RegisterListener(FinishDraw, Recorder("third"));

    bus.SendMsg(FinishDraw, 0.75f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(scores, std::vector<float>{0.75f});
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(MessageManagerTest, SameListenerRegisteredTwiceRunsTwice) {
    const MsgDeletege once = Recorder("a");
    bus.RegisterListener(DrawTogether, once);
    bus.RegisterListener(DrawTogether, once);
    bus.SendMsg(DrawTogether, true);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MessageManagerTest, IdWithoutListenersDoesNothing) {
    // Sending to an unknown id must not create an entry for it, and neither must registering an
    // empty handle.
    bus.SendMsg(1234, true);
    EXPECT_TRUE(bus.Map().empty());
    bus.RegisterListener(DrawTogether, MsgDeletege{});
    bus.RegisterListener(DrawTogether, std::function<void(const Msg&)>{});
    EXPECT_TRUE(bus.Map().empty()) << "empty handles are ignored";
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(MessageManagerTest, FailingListenerSkipsTheRestAndLogsOneError) {
    struct Case {
        const char* name;
        MsgDeletege failing;
        std::string expectedLine;
    };
    // The expected text is made of the message id, the exception's what(), a fixed note in place
    // of a stack trace, and the exception type with what() once more. In the second case the
    // payload is a bool, so reading it as an int throws std::bad_any_cast.
    const std::vector<Case> cases = {
        {"throws", [](const Msg&) { throw std::runtime_error("boom"); },
         "SendMessage: \n1001,\n boom,\n (no stack trace),\n std::runtime_error: boom"},
        {"reads the wrong payload kind", [](const Msg& msg) { (void)msg.DataAs<int>(); },
         "SendMessage: \n1001,\n bad any_cast,\n (no stack trace),\n std::bad_any_cast: bad any_cast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one bus and one log. A failing listener left from the previous case
        // would run first and hide this one.
        bus.Clear();
        logs.Clear();
        calls.clear();
        bus.RegisterListener(DrawTogether, c.failing);
        bus.RegisterListener(DrawTogether, Recorder("second"));

        // The exception stops inside SendMsg: the listener after the failing one is skipped, and
        // the sender carries on.
        EXPECT_NO_THROW(bus.SendMsg(DrawTogether, true));
        EXPECT_TRUE(calls.empty());
        ASSERT_EQ(logs.Lines().size(), 1u);
        EXPECT_EQ(logs.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(logs.Lines()[0].text, c.expectedLine);

        // The log is not cleared between the two sends, so one error from each adds up to 2.
        bus.SendMsg(DrawTogether, true);
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2) << "the failing listener stays subscribed";
    }
}

TEST_F(MessageManagerTest, NestedSendIsDeliveredBeforeTheOuterGoesOn) {
    bus.RegisterListener(DrawTogether, [&](const Msg&) {
        calls.push_back("outer first: before");
        // Sending is synchronous: this call returns after the nested listener has run, which puts
        // its entry between the two outer ones.
        bus.SendMsg(FinishDraw, 1.0f);
        calls.push_back("outer first: after");
    });
    bus.RegisterListener(DrawTogether, Recorder("outer second"));
    bus.RegisterListener(FinishDraw, Recorder("nested"));

    bus.SendMsg(DrawTogether, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer first: before", "nested", "outer first: after",
                                               "outer second"}));
}

TEST_F(MessageManagerTest, ChangesDuringDeliveryApplyFromTheNextMessage) {
    const MsgDeletege late = Recorder("late");
    // A delivery works through the list as it stood when the send began. The listener added here
    // is therefore not called, and clearing the bus in the next listener does not disturb the
    // running delivery. That clear also drops the new subscription, so the map ends empty.
    bus.RegisterListener(DrawTogether, [&](const Msg&) {
        calls.push_back("subscriber");
        bus.RegisterListener(DrawTogether, late);
    });
    bus.RegisterListener(DrawTogether, [&](const Msg&) { bus.Clear(); });
    bus.SendMsg(DrawTogether, true);
    EXPECT_EQ(calls, std::vector<std::string>{"subscriber"});
    EXPECT_TRUE(bus.Map().empty());
}

TEST_F(MessageManagerTest, RemoveListenerTakesOutTheLastOccurrence) {
    const MsgDeletege a = Recorder("a");
    const MsgDeletege b = Recorder("b");
    // The list is a, b, a. Removing the last a leaves a, b, while removing the first would leave
    // b, a.
    for (const auto& listener : {a, b, a}) bus.RegisterListener(DrawTogether, listener);

    bus.RemoveListener(DrawTogether, a);
    bus.SendMsg(DrawTogether, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    bus.RemoveListener(DrawTogether, Recorder("a"));  // a different listener that happens to do the same
    bus.RemoveListener(DrawTogether, a);
    bus.RemoveListener(DrawTogether, b);
    bus.SendMsg(DrawTogether, true);
    EXPECT_TRUE(calls.empty());
    // Removing the last listener keeps the id with an empty list, whereas Clear() drops the id
    // itself.
    ASSERT_TRUE(bus.Map().contains(DrawTogether)) << "the emptied entry stays";
    EXPECT_TRUE(bus.Map().at(DrawTogether).Empty());
}

TEST_F(MessageManagerTest, RemovingAListOfListenersTakesItsLastRun) {
    const MsgDeletege a = Recorder("a");
    const MsgDeletege b = Recorder("b");
    MsgDeletege pair = a;
    // The combined handle is matched as one unit, in order, when it is removed.
    pair += b;
    for (const auto& listener : {a, b, b, a, b}) bus.RegisterListener(DrawTogether, listener);
    // In a, b, b, a, b the run a, b stands at the start and at the end. The one at the end goes,
    // and a, b, b remains.
    bus.RemoveListener(DrawTogether, pair);
    bus.SendMsg(DrawTogether, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(MessageManagerTest, BoundMethodsOfTheSameObjectAreTheSameListener) {
    std::vector<bool> seenByFirst, seenBySecond;
    Panel first{&seenByFirst}, second{&seenBySecond};
    bus.RegisterListener(DrawTogether, MsgDeletege::Bind(&first, &Panel::OnDrawTogether));
    bus.RegisterListener(DrawTogether, MsgDeletege::Bind(&second, &Panel::OnDrawTogether));

    // This handle is built anew, yet it matches the registered one because object and method are
    // the same. The other panel shares the method but not the object, so it stays.
    bus.RemoveListener(DrawTogether, MsgDeletege::Bind(&first, &Panel::OnDrawTogether));
    bus.SendMsg(DrawTogether, true);
    EXPECT_TRUE(seenByFirst.empty());
    EXPECT_EQ(seenBySecond, std::vector<bool>{true});
}

TEST_F(MessageManagerTest, RemoveListenerNeedsAnEntryForTheId) {
    // A real handle for an id without an entry throws, so something must have been registered for
    // the id before. An empty handle returns before the lookup and does not throw.
    EXPECT_THROW(bus.RemoveListener(DrawTogether, Recorder("a")), std::out_of_range);
    EXPECT_NO_THROW(bus.RemoveListener(DrawTogether, MsgDeletege{})) << "an empty handle is ignored first";
}

TEST_F(MessageManagerTest, ClearRemovesEveryEntry) {
    bus.RegisterListener(DrawTogether, Recorder("a"));
    bus.RegisterListener(FinishDraw, Recorder("b"));
    bus.Clear();
    EXPECT_TRUE(bus.Map().empty());
    bus.SendMsg(DrawTogether, true);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
