/*
 * Checks the typed layer over the message bus, where Send and Listen tie a payload type to each
 * message at compile time. Concepts and static_asserts settle which calls compile, and the tests
 * settle how long a listener lasts: it may be tied to a component, to a context or to a
 * Connection. Ear writes what it hears to the fixture's list, and ListenersOf looks into the bus
 * underneath to see that a subscription is gone and not just silent. Destruction requested through
 * Destroy is applied by the flush in a tick, so those tests tick the context first.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/message/TypedMessage.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Message::Connection;
using QUARN::Message::Listen;
using QUARN::Message::MessageManager;
using QUARN::Message::Send;

namespace {

// What compiles: the payload type is the message's own, for senders and for handlers.
template <GameMessage M, class P>
concept Sendable = requires(P p) {
    // A wrong payload type has to be rejected by Send's constraints. An error inside its body
    // would break the build instead of making the concept false.
    Send<M>(p);
};
template <GameMessage M>
concept SendableEmpty = requires {
    Send<M>();
};
template <GameMessage M, class H>
concept Hearable = requires(H h) {
    Listen<M>(h);
};

// The payload type must match exactly: int and double convert to float without a cast, yet neither
// is accepted.
static_assert(Sendable<GameMessage::FinishDraw, float>);
static_assert(!Sendable<GameMessage::FinishDraw, double>, "no conversion to the payload type");
static_assert(!Sendable<GameMessage::FinishDraw, int>);
static_assert(Sendable<GameMessage::Transition, int>);
static_assert(!Sendable<GameMessage::Transition, bool>);
static_assert(!SendableEmpty<GameMessage::Transition>, "a message with a payload needs it");
static_assert(SendableEmpty<GameMessage::SellUIBtn>);
static_assert(!Sendable<GameMessage::SellUIBtn, int>, "a message without a payload takes none");
// A handler may take the payload by value or by const reference.
static_assert(Hearable<GameMessage::FinishDraw, void (*)(float)>);
static_assert(Hearable<GameMessage::FinishDraw, std::function<void(const float&)>>);
static_assert(!Hearable<GameMessage::FinishDraw, void (*)(int)>);
// This function could be called with a float, so its rejection shows that the check is stricter
// than mere callability.
static_assert(!Hearable<GameMessage::FinishDraw, std::function<void(double)>>);
static_assert(!Hearable<GameMessage::FinishDraw, std::function<void()>>);
// A message without a payload wants a handler without parameters.
static_assert(Hearable<GameMessage::Auction, std::function<void()>>);
static_assert(!Hearable<GameMessage::Auction, std::function<void(bool)>>);

// A component that records what it hears under its name.
class Ear final : public engine::ComponentOf<Ear> {
public:
    // Not owned. MakeEar points it at the fixture's list, and that has to happen before the first
    // message because the handlers use it unchecked.
    std::vector<std::string>* heard = nullptr;
    std::string name;
    // std::to_string turns 0.75 into "0.750000", and the first four characters leave "0.75".
    void OnFinishDraw(float score) { heard->push_back(name + " " + std::to_string(score).substr(0, 4)); }
    void OnAuction() { heard->push_back(name + " auction"); }
};

template <GameMessage M, class H>
concept HearableByEar = requires(Ear& ear, H h) {
    // The form tied to a component accepts a member function of that component or any callable,
    // under the same exact payload rule.
    Listen<M>(ear, h);
};
static_assert(HearableByEar<GameMessage::FinishDraw, decltype(&Ear::OnFinishDraw)>);
static_assert(!HearableByEar<GameMessage::Transition, decltype(&Ear::OnFinishDraw)>);
static_assert(!HearableByEar<GameMessage::FinishDraw, decltype(&Ear::OnAuction)>);
static_assert(HearableByEar<GameMessage::Auction, decltype(&Ear::OnAuction)>);
static_assert(HearableByEar<GameMessage::Transition, std::function<void(int)>>);
static_assert(!HearableByEar<GameMessage::Transition, std::function<void(float)>>);

// Says goodbye on the bus as it is destroyed.
class Farewell final : public engine::ComponentOf<Farewell> {
protected:
    // Runs in the middle of the teardown, which lets a test see who can still hear at that moment.
    void OnDestroy() override { Send<GameMessage::FinishDraw>(0.0f); }
};

class TypedMessageTest : public FrameworkTest {
protected:
    Ear& MakeEar(const std::string& name) {
        Ear& ear = ctx.scene.CreateObject(name).AddComponent<Ear>();
        ear.heard = &heard;
        ear.name = name;
        return ear;
    }
    std::size_t ListenersOf(GameMessage m) const {
        // Reads the bus of the current context. An id without an entry and an entry whose list was
        // emptied both count as 0.
        const auto& map = MessageManager::Instance().Map();
        const auto found = map.find(static_cast<int>(m));
        return found == map.end() ? 0 : found->second.Count();
    }
    std::vector<std::string> heard;
};

TEST_F(TypedMessageTest, EachMessageArrivesWithItsPayloadInSubscriptionOrder) {
    // These start empty, so a listener that did not run cannot be mistaken for one that received
    // false.
    std::optional<float> score;
    std::optional<int> price;
    std::optional<bool> ready;
    int auctions = 0;
    Ear& first = MakeEar("first");
    Listen<GameMessage::FinishDraw>(first, &Ear::OnFinishDraw);
    // A raw listener between two typed ones keeps its place.
    MessageManager::Instance().RegisterListener(static_cast<int>(GameMessage::FinishDraw),
                                                [&](const QUARN::Message::Msg&) { heard.push_back("raw"); });
    Listen<GameMessage::FinishDraw>(first, [&](float s) { score = s; });
    Ear& second = MakeEar("second");
    Listen<GameMessage::FinishDraw>(second, &Ear::OnFinishDraw);
    Listen<GameMessage::Auction>(second, &Ear::OnAuction);
    Listen<GameMessage::Transition>(first, [&](const int& p) { price = p; });
    Listen<GameMessage::DrawTogetherMode>(first, [&](bool r) { ready = r; });
    Listen<GameMessage::Auction>(first, [&] { ++auctions; });

    // The three entries for this message follow the order of subscription, whatever form each
    // listener has. The lambda that stores the score runs between "raw" and "second" but writes
    // nothing to the list.
    Send<GameMessage::FinishDraw>(0.75f);
    Send<GameMessage::Transition>(-1);
    Send<GameMessage::DrawTogetherMode>(false);
    Send<GameMessage::Auction>();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0.75", "raw", "second 0.75", "second auction"}));
    EXPECT_EQ(score, 0.75f);
    EXPECT_EQ(price, -1);
    EXPECT_EQ(ready, false);
    EXPECT_EQ(auctions, 1);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(TypedMessageTest, AListenerEndsWithItsComponent) {
    // Each case ends the ear in a different way. Deactivating is the contrast: an inactive
    // component keeps its listeners, while a destroyed one loses them, even when the destruction
    // reaches it through a parent.
    const struct {
        const char* what;
        std::function<void(engine::Scene&, Ear&)> end;
        bool heardAfter;
    } cases[] = {
        {"its object destroyed", [](engine::Scene& s, Ear& e) { s.Destroy(e.gameObject()); }, false},
        {"its parent destroyed",
         [](engine::Scene& s, Ear& e) {
             engine::GameObject& parent = s.CreateObject("parent");
             // The parent is attached after the subscription, so the listener must follow where
             // the ear is at the time of the destruction.
             e.transform().SetParent(&parent.transform(), false);
             s.Destroy(parent);
         },
         false},
        {"the component alone destroyed", [](engine::Scene& s, Ear& e) { s.Destroy(e); }, false},
        {"its object only deactivated", [](engine::Scene&, Ear& e) { e.gameObject().SetActive(false); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        Ear& ear = MakeEar("ear");
        Listen<GameMessage::FinishDraw>(ear, &Ear::OnFinishDraw);
        // A second listener in lambda form on the same component, so both forms have to end
        // together: 2 entries are heard if the ear lives on, otherwise 0.
        Listen<GameMessage::Auction>(ear, [&] { heard.push_back("auction"); });
        c.end(ctx.scene, ear);
        ctx.Tick(1.0f / 60.0f);  // the flush applies the destruction and deletes what it destroyed
        Send<GameMessage::FinishDraw>(0.5f);
        Send<GameMessage::Auction>();
        EXPECT_EQ(heard.size(), c.heardAfter ? 2u : 0u);
        EXPECT_EQ(ListenersOf(GameMessage::FinishDraw), c.heardAfter ? 1u : 0u);
        // Ends the surviving listener of the deactivated case at once, without a tick, so the next
        // case starts with none.
        ctx.scene.Clear();
        EXPECT_EQ(ListenersOf(GameMessage::FinishDraw), 0u) << "cleared with the scene";
    }
}

TEST_F(TypedMessageTest, ADestroyedComponentHearsNothingFromTheSameFlush) {
    Ear& ear = MakeEar("ear");
    Listen<GameMessage::FinishDraw>(ear, &Ear::OnFinishDraw);
    engine::GameObject& leaving = ctx.scene.CreateObject("leaving");
    leaving.AddComponent<Farewell>();
    ctx.Tick(1.0f / 60.0f);
    // Must be requested before the other object, because the order of the two calls decides
    // whether the ear is already gone when the farewell is sent.
    ctx.scene.Destroy(ear.gameObject());
    ctx.scene.Destroy(leaving);  // its hook sends after the ear's destruction has applied
    ctx.Tick(1.0f / 60.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TypedMessageTest, ACopyOfAComponentDoesNotListen) {
    Ear& ear = MakeEar("original");
    Listen<GameMessage::FinishDraw>(ear, &Ear::OnFinishDraw);
    // The subscription belongs to the original component, so copying its object leaves the count
    // at 1, not 2.
    ctx.scene.Instantiate(ear.gameObject());
    EXPECT_EQ(ListenersOf(GameMessage::FinishDraw), 1u);
}

TEST_F(TypedMessageTest, ChangesDuringADeliveryAreSafeAndKeepTheOrder) {
    // Declared ahead of the listeners because the first handler holds them by reference and ends
    // or sets them while it runs.
    Connection second, late;
    const Connection first = Listen<GameMessage::FinishDraw>([&](float) {
        heard.push_back("first");
        second.Disconnect();  // ended before its turn: not called, not even by this delivery
        // Without this guard the second send would subscribe once more.
        if (!late.Connected())
            late = Listen<GameMessage::FinishDraw>([&](float) { heard.push_back("late"); });
    });
    second = Listen<GameMessage::FinishDraw>([&](float) { heard.push_back("second"); });
    Connection self;
    self = Listen<GameMessage::FinishDraw>([&](float) {
        heard.push_back("self");
        self.Disconnect();  // ends itself while it runs
    });
    const Connection last = Listen<GameMessage::FinishDraw>([&](float) { heard.push_back("last"); });

    // The first handler ends the second listener before its turn, so that one is skipped, and the
    // late listener has to wait for the next message.
    Send<GameMessage::FinishDraw>(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self", "last"}));
    heard.clear();
    // By now the second and the self-ending listeners are gone, and the late one stands behind the
    // last.
    Send<GameMessage::FinishDraw>(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "last", "late"})) << "a new listener hears last";
    EXPECT_FALSE(second.Connected());
    EXPECT_TRUE(first.Connected());
}

TEST_F(TypedMessageTest, AComponentDestroyedDuringADeliveryIsNotCalledAfterwards) {
    Ear& clearer = MakeEar("clearer");
    Listen<GameMessage::FinishDraw>(clearer, [&](float) {
        heard.push_back("clearer");
        ctx.scene.Clear();  // destroys and deletes every object, the later listener's among them
    });
    // Subscribed after the clearer, so its turn would come once its component has already been
    // deleted.
    Listen<GameMessage::FinishDraw>(MakeEar("later"), &Ear::OnFinishDraw);
    ctx.Tick(1.0f / 60.0f);
    // The clearer's own component is deleted as well, while its handler is still running, and both
    // subscriptions must be gone afterwards.
    Send<GameMessage::FinishDraw>(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{"clearer"});
    EXPECT_EQ(ListenersOf(GameMessage::FinishDraw), 0u);
}

TEST_F(TypedMessageTest, ConnectionsOutlastingTheBusOrItsEntriesEndQuietly) {
    Connection cleared = Listen<GameMessage::Auction>([] {});
    // Drops the entry without going through the connection. Disconnect() then finds nothing for
    // the id, a situation in which the raw RemoveListener throws.
    MessageManager::Instance().Clear();
    EXPECT_NO_THROW(cleared.Disconnect()) << "the entry is gone: nothing to remove";
    EXPECT_FALSE(cleared.Connected());

    // The optional lets the connection be destroyed at a chosen point, after its bus has ended.
    std::optional<Connection> outliving;
    {
        quillory_test::SteppedContext inner;
        outliving = Listen<GameMessage::Auction>([] {});
        EXPECT_TRUE(outliving->Connected());
    }
    EXPECT_FALSE(outliving->Connected()) << "its bus went with its context";
    outliving.reset();
    EXPECT_EQ(ListenersOf(GameMessage::Auction), 0u) << "this context's bus was never touched";
}

TEST_F(TypedMessageTest, AContextsListenerLastsAsLongAsTheContext) {
    int heardByGame = 0;
    {
        quillory_test::SteppedContext game;
        // Tied to the context and not to an object, so clearing the scene does not end it.
        Listen<GameMessage::Auction>(game, [&] { ++heardByGame; });
        game.scene.Clear();
        Send<GameMessage::Auction>();
    }
    // Goes to the fixture's bus, as the inner context has ended, so the count stays at 1.
    Send<GameMessage::Auction>();
    EXPECT_EQ(heardByGame, 1);
}

}  // namespace
