/*
 * Builds the auction stage from sell.json: camera, floor, curtain, riser, desk, hammer, two
 * particle bursts and the buyers. Values are read and range-checked just before the object that
 * uses them is created, and everything hangs below one root object. The stage's light direction,
 * animator and figure come first because later parts depend on them. The result hands back
 * pointers to the parts that are moved or played later, and the root is left inactive, so the
 * stage must be switched on before it shows.
 */
#include "app/game/SellScenery.h"

#include <cmath>
#include <string>

#include "app/game/AuthoredShape.h"
#include "app/game/BuyerFigure.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiLayer.h"

namespace quillory {
namespace {

using engine::Mesh;

// A warm surface texture: stripes of `a` and `b` along x (curtain folds or floor boards), lit brighter
// towards the middle as if under a spotlight.
engine::TexturePtr StripeTexture(const char* name, engine::Color a, engine::Color b, float stripes,
                                 float boards) {
    // The texture is square whatever the quad's shape, so the pattern stretches with the quad it
    // is put on.
    constexpr int size = 256;
    auto tex = std::make_shared<engine::Texture>(size, size);
    const engine::TexelRows rows = tex->WriteAll();
    tex->name = name;
    // A fixed seed gives the same grain on every run.
    std::uint32_t seed = 11;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Unsigned overflow wraps by definition, which this generator relies on. The noise
            // takes the top 8 bits because the low bits of such a sequence repeat after a few
            // steps.
            seed = seed * 1664525u + 1013904223u;
            const float noise = static_cast<float>(seed >> 24) / 255.0f;
            const float u = static_cast<float>(x) / size;
            // Seams depend on v alone, so they run along x. With 8 boards a board is 32 rows high,
            // and only its first row falls below 0.03 (the next is at 1/32 = 0.031), giving a line
            // one texel thick. With 0 boards there are no seams.
            const float v = static_cast<float>(y) / size;
            // Runs `stripes` full waves across the width, shifted from -1..1 to 0..1.
            float t = 0.5f + 0.5f * std::sin(u * stripes * 6.2831853f);
            // Squaring narrows the peaks: a halfway 0.5 becomes 0.25, so `a` covers more of the
            // surface and `b` reads as the thinner stripe. The seam comes after this and overrides
            // the stripe.
            t = t * t;
            // Board seams: a thin dark line every 1/boards of v.
            if (boards > 0 && std::fmod(v * boards, 1.0f) < 0.03f) t = 1.0f;
            // The spotlight is centred at (0.5, 0.45). Brightness is 1.05 there and falls with the
            // squared distance, reaching its floor of 0.5 once that is a third; the corner (0, 0),
            // at 0.4525, is already on the floor.
            const float dx = u - 0.5f;
            const float dy = v - 0.45f;
            const float spot = 1.05f - 0.55f * std::min(1.0f, (dx * dx + dy * dy) * 3.0f);
            // A full stripe or a seam takes 0.8 of `b`, and the noise adds at most 0.06, so some
            // of `a` shows through everywhere.
            engine::Color c = engine::Lerp(a, b, std::min(1.0f, t * 0.8f + 0.06f * noise));
            // The centre factor of 1.05 can push a bright channel past 1, hence the caps. Alpha is
            // set to 1, so the authored alpha of either colour has no effect.
            c = {std::min(1.0f, c.r * spot), std::min(1.0f, c.g * spot), std::min(1.0f, c.b * spot), 1};
            rows.Put(x, y, engine::ToColor32(c));
        }
    return tex;
}

// The material is unlit because StripeTexture has already painted the light into the texture. The
// quad starts at its parent's origin with no turn; the caller moves it if needed.
engine::GameObject& TexturedQuad(engine::Scene& scene, const char* name, glm::vec2 size,
                                 engine::TexturePtr tex, engine::Transform* parent) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.AddComponent<engine::MeshFilter>().mesh = Mesh::Plane(size.x, size.y);
    auto material = std::make_shared<engine::Material>(name, engine::ShaderKind::Unlit);
    material->SetTexture("_MainTex", std::move(tex));
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    return go;
}

// The numbers a stage can show: parts within Reach of its root (the camera sees a few metres), sizes from a
// finger's width up to Reach, turns of up to a round either way; the root itself far from the desk scene but
// within float precision for the parts placed around it.
constexpr float Reach = 100.0f;
constexpr float MinSize = 0.01f;
constexpr float Turn = 360.0f;
constexpr float RootReach = 10000.0f;

// Errors name the entry, such as "uiFX.colors[2]". An empty list is refused, so an effect set up
// from this has at least one colour.
std::vector<engine::Color> Colors(const JsonReader& r, const nlohmann::json& j, const std::string& field) {
    std::vector<engine::Color> out;
    const nlohmann::json& list = r.Array(j, field);
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(r.Color(list[i], field + "[" + std::to_string(i) + "]"));
    if (out.empty()) r.Fail(field, "needs at least one colour");
    return out;
}

// A one-shot burst: all its particles leave at once when played.
struct BurstShape {
    int capacity, burst;
    float lifetime, speed, size, spread;
    glm::vec3 gravity;
};

// A block's "burst": how many particles, how long they live and how they fly.
BurstShape ReadBurst(const JsonReader& r, const nlohmann::json& block, const std::string& field) {
    const std::string f = field + ".burst";
    const auto& b = r.Object(r.Member(block, "burst", field), f);
    const auto number = [&](const char* key, float min, float max) {
        return r.Float(r.Member(b, key, f), f + "." + key, min, max);
    };
    // The range is checked on the 64-bit value before it is narrowed to int. Otherwise 4294967297
    // would wrap to 1 and pass as a valid count.
    const auto whole = [&](const char* key, std::int64_t min, std::int64_t max) {
        const std::int64_t n = r.Integer(r.Member(b, key, f), f + "." + key);
        if (n < min || n > max)
            r.Fail(f + "." + key, "is " + std::to_string(n) + ", outside " + std::to_string(min) + ".." +
                                      std::to_string(max));
        return static_cast<int>(n);
    };
    BurstShape shape{};
    // Capacity is read first because it is the upper limit for the count: with a capacity of 40, a
    // count of 50 fails as "is 50, outside 1..40".
    shape.capacity = whole("capacity", 1, 10000);
    shape.burst = whole("count", 1, shape.capacity);
    shape.lifetime = number("lifetime", 0.01f, 60);
    shape.speed = number("speed", 0, Reach);
    shape.size = number("size", MinSize, Reach);
    shape.spread = number("spread", 0, 180);
    shape.gravity = r.Vec3(r.Member(b, "gravity", f), f + ".gravity", -Reach, Reach);
    return shape;
}

// Copies the authored numbers onto the effect, apart from the duration, which is fixed here.
// Colours are not part of the shape; the caller sets them separately.
void Burst(engine::ParticleEffect& effect, const BurstShape& shape) {
    effect.capacity = shape.capacity;
    effect.burst = shape.burst;
    effect.duration = 0.1f;
    effect.lifetime = shape.lifetime;
    effect.startSpeed = shape.speed;
    effect.size = shape.size;
    effect.spread = shape.spread;
    effect.gravity = shape.gravity;
}

// Only creates and places the effect, relative to its parent; Burst and Colors supply what it
// plays.
engine::ParticleEffect& Effect(engine::Scene& scene, const char* name, glm::vec3 position,
                               engine::Transform* parent) {
    engine::GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    return go.AddComponent<engine::ParticleEffect>();
}

// Every part a clip moves is one the buyer figure has: a misspelt path would leave the part standing still.
void CheckPartPaths(const engine::AnimatorController& controller, engine::Transform& figure,
                    const std::string& file) {
    // Loops by index because the error reports the position, as in "clips[1].tracks[3].path". An
    // empty path is accepted without a lookup.
    for (std::size_t c = 0; c < controller.clips.size(); ++c)
        for (std::size_t t = 0; t < controller.clips[c].tracks.size(); ++t) {
            const std::string& path = controller.clips[c].tracks[t].path;
            if (!path.empty() && !figure.Find(path))
                throw ContentError(file,
                                   "clips[" + std::to_string(c) + "].tracks[" + std::to_string(t) + "].path",
                                   "'" + path + "' names no part of a buyer");
        }
}

}  // namespace

// Throws on the first value that is missing or out of range. The pointers returned refer to
// objects created in the context's scene, so they are good only while those objects exist.
SellScenery BuildSellScenery(engine::Context& ctx, const std::filesystem::path& assetDir) {
    const std::filesystem::path file = assetDir / "sell.json";
    const nlohmann::json j = ReadJsonFile(file);
    const JsonReader r(file.string());
    r.Object(j, "(root)");
    engine::Scene& scene = ctx.scene;
    SellScenery out;
    // Towards the light: a direction, so a zero vector (a black light) has none.
    const glm::vec3 light = r.Vec3(r.Member(j, "light", "light"), "light", -1, 1);
    // Nearly zero vectors are refused as well: (0.05, 0.05, 0.05) has a length of about 0.087 and
    // fails. The vector is passed on as authored, not normalised here.
    if (glm::length(light) < 0.1f) r.Fail("light", "is not a direction towards the light (too short)");

    const std::filesystem::path animFile =
        assetDir / r.FileName(r.Member(j, "animator", ""), "animator", "the asset folder");
    // One controller is shared by all the buyers, so a change to it reaches every one of them.
    out.buyerAnimator = std::make_shared<engine::AnimatorController>(
        engine::ParseAnimatorController(ReadJsonFile(animFile), animFile.string()));

    // The figure is read once, then used for each buyer in the loop below.
    const std::filesystem::path figureFile =
        assetDir / r.FileName(r.Member(j, "figure", ""), "figure", "the asset folder");
    const FigureDef figure = ReadFigureFile(figureFile);

    // The root has no parent, so its position is in world space. The stage parts are placed
    // locally beneath it, so moving the root moves the whole stage.
    engine::GameObject& root = scene.CreateObject("SellScene");
    root.transform().SetPosition(r.Vec3(r.Member(j, "root", "root"), "root", -RootReach, RootReach));
    out.root = &root;
    engine::Transform* R = &root.transform();

    const auto& cam = r.Object(r.Member(j, "camera", "camera"), "camera");
    engine::GameObject& cameraObject = scene.CreateObject("SellCamera", R);
    cameraObject.tag = "SellCamera";
    cameraObject.transform().SetLocalPosition(
        r.Vec3(r.Member(cam, "position", "camera.position"), "camera.position", -Reach, Reach));
    cameraObject.transform().SetLocalEulerAngles(
        r.Vec3(r.Member(cam, "euler", "camera.euler"), "camera.euler", -Turn, Turn));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView =
        r.Float(r.Member(cam, "fieldOfView", "camera.fieldOfView"), "camera.fieldOfView", 1, 179);
    camera.clearColor = r.Color(r.Member(cam, "clearColor", "camera.clearColor"), "camera.clearColor");
    camera.keepWidthBelowAspect = AuthoredAspect;
    camera.depth = 0.5f;  // over the desk camera, under the user interface
    // Every layer except the interface's: the shift makes that layer's bit and the complement
    // clears it from a full mask.
    camera.cullingMask = ~(1 << engine::UiLayer);
    out.camera = &camera;

    const auto& floor = r.Object(r.Member(j, "floor", "floor"), "floor");
    const glm::vec2 floorSize = r.Vec2(r.Member(floor, "size", "floor.size"), "floor.size", MinSize, Reach);
    // No position is set, so the floor's middle lies at the root and the other parts are authored
    // relative to it.
    TexturedQuad(scene, "StageFloor", floorSize,
                 StripeTexture("stage floor", r.Color(r.Member(floor, "color", "floor.color"), "floor.color"),
                               r.Color(r.Member(floor, "grain", "floor.grain"), "floor.grain"),
                               r.Float(r.Member(floor, "stripes", "floor"), "floor.stripes", 0, 100),
                               r.Float(r.Member(floor, "boards", "floor"), "floor.boards", 0, 100)),
                 R);

    const auto& wall = r.Object(r.Member(j, "wall", "wall"), "wall");
    const glm::vec2 wallSize = r.Vec2(r.Member(wall, "size", "wall.size"), "wall.size", MinSize, Reach);
    // The last argument of 0 turns the board seams off, leaving only the folds.
    engine::GameObject& curtain =
        TexturedQuad(scene, "Curtain", wallSize,
                     StripeTexture("curtain", r.Color(r.Member(wall, "color", "wall.color"), "wall.color"),
                                   r.Color(r.Member(wall, "fold", "wall.fold"), "wall.fold"),
                                   r.Float(r.Member(wall, "folds", "wall"), "wall.folds", 0, 100), 0),
                     R);
    curtain.transform().SetLocalPosition(
        r.Vec3(r.Member(wall, "position", "wall.position"), "wall.position", -Reach, Reach));
    curtain.transform().SetLocalEulerAngles({-90, 0, 0});  // stands up, facing the camera

    const auto& riser = r.Object(r.Member(j, "riser", "riser"), "riser");
    LitPart(scene, "Riser",
            Mesh::Box(r.Vec3(r.Member(riser, "size", "riser.size"), "riser.size", MinSize, Reach)),
            r.Color(r.Member(riser, "color", "riser.color"), "riser.color"), light, R,
            r.Vec3(r.Member(riser, "position", "riser.position"), "riser.position", -Reach, Reach));

    // The sell desk: a dark wooden podium with a light top and a gold band, the item's place on top.
    const auto& deskData = r.Object(r.Member(j, "desk", "desk"), "desk");
    // This is the foot of the desk, not its middle. The parts above are derived from it, so
    // changing the height keeps the desk standing on the same spot.
    const glm::vec3 deskPos =
        r.Vec3(r.Member(deskData, "position", "desk.position"), "desk.position", -Reach, Reach);
    const glm::vec3 deskSize = r.Vec3(r.Member(deskData, "size", "desk.size"), "desk.size", MinSize, Reach);
    const engine::Color wood = r.Color(r.Member(deskData, "color", "desk.color"), "desk.color");
    const engine::Color top = r.Color(r.Member(deskData, "top", "desk.top"), "desk.top");
    const engine::Color trim = r.Color(r.Member(deskData, "trim", "desk.trim"), "desk.trim");
    // The top's overhang and height in metres; the band's height, and where it and the front panel sit, as
    // shares of the podium's height; the panel's size as shares of the podium's front.
    const glm::vec2 overhang =
        r.Vec2(r.Member(deskData, "topOverhang", "desk"), "desk.topOverhang", 0, Reach);
    const float topHeight =
        r.Float(r.Member(deskData, "topHeight", "desk"), "desk.topHeight", MinSize, Reach);
    const float bandHeight =
        r.Float(r.Member(deskData, "bandHeight", "desk"), "desk.bandHeight", MinSize, Reach);
    // Measured from the podium's middle, so -0.5 is its bottom edge and 0.5 its top edge. On a
    // podium 1.0 high, 0.3 puts the band 0.8 above the foot.
    const float bandAt = r.Float(r.Member(deskData, "bandAt", "desk"), "desk.bandAt", -0.5f, 0.5f);
    const glm::vec2 panelShare = r.Vec2(r.Member(deskData, "panelShare", "desk"), "desk.panelShare", 0, 1);
    const float panelAt = r.Float(r.Member(deskData, "panelAt", "desk"), "desk.panelAt", -0.5f, 0.5f);
    const float panelTint = r.Float(r.Member(deskData, "panelTint", "desk"), "desk.panelTint", 0, 1);
    // The band and the panel are thin boards on the front, the panel a little further out than the band.
    constexpr float Board = 0.02f, BandOut = 0.01f, PanelOut = 0.012f;
    // The box is centred on its origin, so it is raised by half its height to stand on deskPos.
    // The top, band and panel are its children, and their offsets count from this centre.
    engine::GameObject& podium = LitPart(scene, "SellDeskBody", Mesh::Box(deskSize), wood, light, R,
                                         deskPos + glm::vec3(0, deskSize.y * 0.5f, 0));
    // Rests on the podium: half the podium's height reaches its upper face, and half the top's own
    // height lifts the slab clear of it.
    LitPart(scene, "SellDeskTop", Mesh::Box({deskSize.x + overhang.x, topHeight, deskSize.z + overhang.y}),
            top, light, &podium.transform(), {0, deskSize.y * 0.5f + topHeight * 0.5f, 0});
    // The front faces -z. The board's middle is 0.01 out and half its thickness is 0.01, so its
    // back lies flush with the podium and its face stands 0.02 proud. The extra width makes it
    // stick out 0.01 on each side.
    LitPart(scene, "SellDeskBand", Mesh::Box({deskSize.x + Board, bandHeight, Board}), trim, light,
            &podium.transform(), {0, deskSize.y * bandAt, -deskSize.z * 0.5f - BandOut});
    // Its face ends 0.022 out, 0.002 beyond the band's. Without that gap the two faces would share
    // a plane and flicker wherever they overlap. A tint of 0 gives the podium's wood, 1 the colour
    // of the top.
    LitPart(scene, "SellDeskPanel", Mesh::Box({deskSize.x * panelShare.x, deskSize.y * panelShare.y, Board}),
            engine::Lerp(wood, top, panelTint), light, &podium.transform(),
            {0, deskSize.y * panelAt, -deskSize.z * 0.5f - PanelOut});
    // An empty object that marks the upper surface of the desk. With a foot at 0.2, a podium of
    // 1.0 and a top of 0.06 it sits at 1.26. It hangs on the root, not on the podium.
    engine::GameObject& desk = scene.CreateObject("SellDesk", R);
    desk.transform().SetLocalPosition(deskPos + glm::vec3(0, deskSize.y + topHeight, 0));
    out.desk = &desk.transform();

    // The hammer turns about the end of its handle; its head strikes the block.
    const auto& hammerData = r.Object(r.Member(j, "hammer", "hammer"), "hammer");
    const float handle =
        r.Float(r.Member(hammerData, "handle", "hammer.handle"), "hammer.handle", MinSize, Reach);
    const engine::Color hammerWood = r.Color(r.Member(hammerData, "wood", "hammer.wood"), "hammer.wood");
    const engine::Color band = r.Color(r.Member(hammerData, "band", "hammer.band"), "hammer.band");
    const glm::vec2 blockSize =
        r.Vec2(r.Member(hammerData, "blockSize", "hammer"), "hammer.blockSize", MinSize, Reach);
    // Parented to the root and not to the hammer, so it stays put when the hammer swings.
    LitPart(scene, "SoundBlock", Mesh::Cylinder(blockSize.x, blockSize.y, 20), hammerWood, light, R,
            r.Vec3(r.Member(hammerData, "block", "hammer.block"), "hammer.block", -Reach, Reach));
    engine::GameObject& hammer = scene.CreateObject("Hammer", R);
    hammer.transform().SetLocalPosition(
        r.Vec3(r.Member(hammerData, "pivot", "hammer.pivot"), "hammer.pivot", -Reach, Reach));
    hammer.transform().SetLocalEulerAngles(
        r.Vec3(r.Member(hammerData, "euler", "hammer.euler"), "hammer.euler", -Turn, Turn));
    // The handle, head and bands hang on this transform, whose origin is the near end of the
    // handle, so turning it swings them together.
    engine::Transform* H = &hammer.transform();
    // The head lies across the handle's end; a band on each side of its middle, `bandSpread` out.
    const float handleRadius =
        r.Float(r.Member(hammerData, "handleRadius", "hammer"), "hammer.handleRadius", MinSize, Reach);
    const glm::vec2 head = r.Vec2(r.Member(hammerData, "head", "hammer"), "hammer.head", MinSize, Reach);
    const glm::vec2 headBand =
        r.Vec2(r.Member(hammerData, "headBand", "hammer"), "hammer.headBand", MinSize, Reach);
    const float bandSpread =
        r.Float(r.Member(hammerData, "bandSpread", "hammer"), "hammer.bandSpread", 0, Reach);
    LitPart(scene, "Handle", Mesh::Cylinder(handleRadius, handle, 10), hammerWood, light, H, {0, 0, 0});
    // The cylinder grows from its origin along +y, and the quarter turn about z carries that to
    // -x. Starting half a length to the +x side therefore centres it: a head 0.3 long runs from
    // 0.15 to -0.15.
    LitPart(scene, "Head", Mesh::Cylinder(head.x, head.y, 18), hammerWood, light, H,
            {head.y * 0.5f, handle, 0}, {0, 0, 90});
    // The same half-length shift centres each band on its own spot. With a spread of 0.1 and a
    // band 0.04 long, the right one runs from 0.12 to 0.08 and the left one from -0.08 to -0.12.
    for (const float side : {-1.0f, 1.0f})
        LitPart(scene, "HeadBand", Mesh::Cylinder(headBand.x, headBand.y, 18), band, light, H,
                {bandSpread * side + headBand.y * 0.5f, handle, 0}, {0, 0, 90});
    out.hammer = H;

    const auto& hammerFX = r.Object(r.Member(j, "hammerFX", "hammerFX"), "hammerFX");
    // Placed under the root, so the burst's position does not follow the hammer's swing.
    engine::ParticleEffect& sparks = Effect(
        scene, "HammerFX",
        r.Vec3(r.Member(hammerFX, "position", "hammerFX.position"), "hammerFX.position", -Reach, Reach), R);
    Burst(sparks, ReadBurst(r, hammerFX, "hammerFX"));
    sparks.colors = Colors(r, r.Member(hammerFX, "colors", "hammerFX.colors"), "hammerFX.colors");
    out.hammerFX = &sparks;

    const auto& uiFX = r.Object(r.Member(j, "uiFX", "uiFX"), "uiFX");
    engine::ParticleEffect& confetti =
        Effect(scene, "UIFX",
               r.Vec3(r.Member(uiFX, "position", "uiFX.position"), "uiFX.position", -Reach, Reach), R);
    Burst(confetti, ReadBurst(r, uiFX, "uiFX"));
    confetti.colors = Colors(r, r.Member(uiFX, "colors", "uiFX.colors"), "uiFX.colors");
    out.uiFX = &confetti;

    const nlohmann::json& people = r.Array(r.Member(j, "people", "people"), "people");
    // The path check after the loop takes the first buyer, so the list must not be empty.
    if (people.empty()) r.Fail("people", "needs at least one buyer");
    for (std::size_t i = 0; i < people.size(); ++i) {
        // Puts the entry's index into each error, as in "people[2].hairStyle".
        const std::string f = "people[" + std::to_string(i) + "]";
        const auto& p = r.Object(people[i], f);
        BuyerLook look;
        look.name = r.String(r.Member(p, "name", f + ".name"), f + ".name");
        look.position = r.Vec3(r.Member(p, "position", f + ".position"), f + ".position", -Reach, Reach);
        look.yaw = r.Float(r.Member(p, "yaw", f + ".yaw"), f + ".yaw", -Turn, Turn);
        look.skin = r.Color(r.Member(p, "skin", f + ".skin"), f + ".skin");
        look.shirt = r.Color(r.Member(p, "shirt", f + ".shirt"), f + ".shirt");
        look.pants = r.Color(r.Member(p, "pants", f + ".pants"), f + ".pants");
        look.hair = r.Color(r.Member(p, "hair", f + ".hair"), f + ".hair");
        look.paddle = r.Color(r.Member(p, "paddle", f + ".paddle"), f + ".paddle");
        look.hairStyle = r.String(r.Member(p, "hairStyle", f + ".hairStyle"), f + ".hairStyle");
        // An unknown style stops the build here, where the error can still name the entry and the
        // value.
        if (look.hairStyle != "short" && look.hairStyle != "bob" && look.hairStyle != "bun")
            r.Fail(f + ".hairStyle", "'" + look.hairStyle + "' is not short, bob or bun");
        // Buyers are stored in the order of the file, so an index into `people` matches the index
        // in sell.json.
        out.people.push_back(&BuildBuyerFigure(scene, figure, look, light, out.buyerAnimator, R).transform());
    }
    // The check searches a built figure, so it has to wait for the loop. The first buyer stands
    // for the rest because they share one figure definition and one controller.
    CheckPartPaths(*out.buyerAnimator, *out.people.front(), animFile.string());

    // Done last, once all the parts are in place. The camera, effects and buyers are below the
    // root, so this one switch covers the whole stage.
    root.SetActive(false);
    return out;
}

}  // namespace quillory
