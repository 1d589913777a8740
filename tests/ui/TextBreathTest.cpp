#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "framework/tools/TweenExtend.h"
#include "support/SteppedContext.h"

namespace {

// The breathing text pulses the outline of the UI text's own font material, and its scale.
TEST(TextBreath, PulsesTheOutlineOfTheTextsFontMaterialAndItsScale) {
    quillory_test::SteppedContext ctx;
    engine::GameObject& label = ctx.scene.CreateObject("label");
    auto& text = label.AddComponent<engine::Text>();
    text.SetOutline(0.4f, engine::Color::Black());
    engine::Text& other = ctx.scene.CreateObject("other").AddComponent<engine::Text>(text);  // a copy
    QUARN::Util::Tools::TweenExtend::TextBreath(text);
    ctx.RunFrames(60);  // one second: the first pass lands
    EXPECT_NEAR(text.OutlineWidth(), 0.0f, 1e-4f);
    EXPECT_NEAR(label.transform().LocalScale().x, 1.1f, 1e-4f);
    EXPECT_FLOAT_EQ(other.OutlineWidth(), 0.4f) << "a copied text has a font material of its own";
    ctx.RunFrames(30);  // half way back
    EXPECT_GT(text.OutlineWidth(), 0.1f);
    EXPECT_LT(text.OutlineWidth(), 0.4f);
}

}  // namespace
