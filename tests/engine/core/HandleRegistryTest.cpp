// Handles live in their context's registry: a fresh context starts empty, and a handle read in a context
// other than its target's finds nothing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Context.h"

using namespace engine;

TEST(HandleRegistry, EachContextKeepsItsOwnSlots) {
    Context outer;
    GameObject& mine = outer.scene.CreateObject("outer object");
    const Handle<GameObject> handle(&mine);
    const std::size_t outerLive = outer.handles.LiveCount();
    EXPECT_GE(outerLive, 2u);  // the object and its transform
    {
        Context inner;
        EXPECT_EQ(inner.handles.LiveCount(), 0u) << "a new context starts from nothing";
        GameObject& theirs = inner.scene.CreateObject("inner object");
        EXPECT_EQ(handle.Get(), nullptr) << "read in another context, the handle must not find a stranger";
        EXPECT_EQ(Handle<GameObject>(&theirs).Get(), &theirs);
    }
    EXPECT_EQ(handle.Get(), &mine) << "back in its own context";
    EXPECT_EQ(outer.handles.LiveCount(), outerLive);
}

TEST(HandleRegistry, ObjectsOutsideAnyContextHaveNoSlot) {
    std::optional<Context> ctx;
    ctx.emplace();
    GameObject& go = ctx->scene.CreateObject("a");
    const Handle<GameObject> handle(&go);
    ctx.reset();
    EXPECT_EQ(handle.Get(), nullptr) << "no context: every handle reads empty";
    struct Bare final : ComponentOf<Bare> {};
    const Bare bare;
    EXPECT_EQ(Handle<const Bare>(&bare).Get(), nullptr);
}
