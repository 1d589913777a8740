/*
 * Prepares what the desk needs for the item that follows a drawing: the item catalogue, one root
 * over the desk's objects, an anchor to put the item on and its particle effect. The desk objects
 * are looked up by name, so they must already be in the scene when this runs. The results reach
 * the scene manager only at the end, after everything that may throw.
 */
#include "app/game/ItemScenery.h"

#include <string>

#include "content/loader/JsonFile.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ItemCatalogue.h"
#include "scene/SceneManager.h"

namespace quillory {
namespace {

using nlohmann::json;

// The desk scenery the scene assembly made before; it all hides while the sale goes on.
constexpr const char* DeskScenery[] = {"Desk", "SheetShadow", "Tray", "PenSoft", "PaperTrans"};

engine::ParticleEffect& ItemEffect(engine::Scene& scene, const JsonReader& in, const json& fx) {
    engine::GameObject& go = scene.CreateObject("ItemFX");
    go.transform().SetPosition(in.Vec3(in.Member(fx, "position", "itemFX"), "itemFX.position"));
    auto& effect = go.AddComponent<engine::ParticleEffect>();
    // The key serves both the lookup and the label for errors, so "rate" is reported as
    // itemFX.rate.
    const auto number = [&](const char* key) {
        return in.Float(in.Member(fx, key, "itemFX"), std::string("itemFX.") + key);
    };
    // The casts drop the fraction: a burst of 12.9 becomes 12.
    effect.burst = static_cast<int>(number("burst"));
    effect.capacity = static_cast<int>(number("capacity"));
    effect.rate = number("rate");
    effect.duration = number("duration");
    effect.lifetime = number("lifetime");
    effect.startSpeed = number("startSpeed");
    effect.size = number("size");
    effect.spread = number("spread");
    effect.gravity = in.Vec3(in.Member(fx, "gravity", "itemFX"), "itemFX.gravity");
    const json& colors = in.Array(in.Member(fx, "colors", "itemFX"), "itemFX.colors");
    // Clears the component's own colours first, so only the authored ones remain.
    effect.colors.clear();
    for (std::size_t i = 0; i < colors.size(); ++i)
        effect.colors.push_back(in.Color(colors[i], "itemFX.colors[" + std::to_string(i) + "]"));
    // Tests the capacity after the cast, so 0.5 has become 0 and is refused, while 10000.9 passes
    // as 10000.
    if (effect.colors.empty() || effect.capacity < 1 || effect.capacity > 10000)
        in.Fail("itemFX", "needs colours and a capacity in 1..10000");
    return effect;
}

}  // namespace

bool BuildItemScenery(engine::Context& ctx, ItemScenery& out, const json& layout,
                      const std::filesystem::path& assetDir) {
    engine::Scene& scene = ctx.scene;
    auto& manager = Quillory::Manager::SceneManager::Instance();
    try {
        // Loaded before any object is created, so a bad item file leaves the scene untouched.
        out.items = std::make_unique<Quillory::Mono::ItemCatalogue>(
            Quillory::Mono::LoadItemCatalogue(assetDir / "items.json"));
        // The values come from `layout`; this reader only picks and converts them.
        const JsonReader in((assetDir / "scene.json").string());

        // A listed name with no object in the scene is skipped.
        engine::GameObject& drawScene = scene.CreateObject("DrawScene");
        for (const char* name : DeskScenery)
            if (engine::GameObject* part = scene.Find(name))
                part->transform().SetParent(&drawScene.transform(), true);

        const json& put = in.Object(in.Member(layout, "itemPutTrans", ""), "itemPutTrans");
        engine::GameObject& itemPut = scene.CreateObject("ItemPutTrans", &drawScene.transform());
        itemPut.transform().SetPosition(
            in.Vec3(in.Member(put, "position", "itemPutTrans"), "itemPutTrans.position"));
        // One number fills all three axes, so the item keeps its proportions.
        itemPut.transform().SetLocalScale(
            glm::vec3(in.Float(in.Member(put, "scale", "itemPutTrans"), "itemPutTrans.scale")));

        // Created without a parent, unlike the anchor, so hiding the desk's root does not hide the
        // effect.
        engine::ParticleEffect& fx =
            ItemEffect(scene, in, in.Object(in.Member(layout, "itemFX", ""), "itemFX"));

        manager.drawScene = &drawScene;
        manager.itemPutTrans = &itemPut.transform();
        manager.itemFX = &fx;
        out.drawScene = &drawScene;
        return true;
    } catch (const std::exception& e) {
        ctx.log.Error(e.what());
        return false;
    }
}

}  // namespace quillory
