// The first frame packs only the sprites it shows; the closed panels' sprites follow in the frames after it,
// each at the size a single pack of everything gives it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/game/ui/LaterSpritePacking.h"
#include "engine/ui/Image.h"
#include "support/engine/UiTestScene.h"

namespace {

using engine::SpritePtr;

// Three sprites: one shown now (small) and in a closed panel (large), one only in the closed panel, one
// only shown now.
struct Interface {
    Interface() {
        closed = &scene.Element("closed panel", {0, 0}, {400, 400});
        Show(both, {50, 20});
        Show(both, {80, 32}, closed);
        Show(onlyClosed, {60, 60}, closed);
        Show(onlyShown, {30, 30});
        closed->SetActive(false);
    }
    static SpritePtr Picture(const char* name) {
        auto texture = std::make_shared<engine::Texture>(100, 100, engine::Color32{40, 80, 120, 255});
        texture->name = name;
        return engine::Sprite::Whole(texture);
    }
    void Show(const SpritePtr& sprite, glm::vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene.Element("image", {0, 0}, size, parent ? &parent->transform() : nullptr);
        o.AddComponent<engine::Image>().sprite = sprite;
    }
    [[nodiscard]] bool Packed(const SpritePtr& s) const {
        return scene.ctx.Service<engine::UiAtlas>().Holds(*s);
    }
    std::map<std::string, glm::vec2> Sizes() const {
        std::map<std::string, glm::vec2> out;
        for (const auto& [name, s] :
             {std::pair{"both", both}, {"onlyClosed", onlyClosed}, {"onlyShown", onlyShown}})
            out[name] = {s->rect.z, s->rect.w};
        return out;
    }

    mutable quillory_test::UiTestScene scene;
    engine::GameObject* closed = nullptr;
    SpritePtr both = Picture("both"), onlyClosed = Picture("only closed"), onlyShown = Picture("only shown");
};

TEST(LaterSpritePacking, TheClosedPanelsSpritesFollowAfterTheFirstFrameAsOnePackWouldMakeThem) {
    Interface atOnce;
    (void)engine::PackShownSprites(atOnce.scene.canvas->gameObject(),
                                   atOnce.scene.ctx.Service<engine::UiAtlas>(), atOnce.scene.ctx.log);

    Interface later;
    quillory::PackSpritesForFirstFrame(later.scene.ctx, later.scene.canvas->gameObject());
    EXPECT_TRUE(later.Packed(later.both));
    EXPECT_TRUE(later.Packed(later.onlyShown));
    EXPECT_FALSE(later.Packed(later.onlyClosed)) << "nothing on the first frame shows it";
    auto* packing = later.scene.canvas->GetComponent<quillory::LaterSpritePacking>();
    ASSERT_NE(packing, nullptr);

    later.scene.ctx.Tick(quillory_test::UiTestScene::Dt);  // the first frame's step, before it is drawn
    EXPECT_FALSE(later.Packed(later.onlyClosed));
    later.scene.ctx.Tick(quillory_test::UiTestScene::Dt);
    EXPECT_TRUE(later.Packed(later.onlyClosed));
    EXPECT_TRUE(packing->Done());
    EXPECT_FALSE(packing->Enabled());

    EXPECT_EQ(later.Sizes(), atOnce.Sizes()) << "each at the largest size any image shows it at";
}

}  // namespace
