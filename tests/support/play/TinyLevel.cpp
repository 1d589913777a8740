/*
 * Sets up a minimal drawing scene from paths that are already built: a camera looking down, a flat
 * desk collider, a rack and a bare draggable pen template, with no asset files. The constructor
 * stores the paths straight in the catalogue's map, connects the factories to the game manager and
 * starts the level itself. The remaining methods find pens and their draggers, move a pen over a
 * spot, or work out where the pointer must be to aim at one.
 */
#include "support/play/TinyLevel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PlaneCollider.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/PenSoft.h"
#include "play/drag/PenDragTemplate.h"
#include "scene/SceneManager.h"

namespace quillory_test {

using Quillory::Base::Path;

Path MakePath(std::vector<Quillory::Base::Stroke> strokes, float radius) {
    // The colour is a placeholder; the TinyLevel constructor overwrites it.
    return Path(std::move(strokes), radius, PenColor::Transparent);
}

TinyLevel::TinyLevel(std::vector<Path> paths, DrawMode mode) {
    engine::Haptics::Get().SetBackend(haptics);
    // Set before anything is built, as the pointer arithmetic in PointerAiming depends on the
    // screen height.
    ctx.screen = {1080, 1920};

    engine::GameObject& eye = ctx.scene.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0.0f, 10.0f, 0.0f});
    // Pitched by 90 degrees from 10 units up, the camera faces the desk plane, so x and z in the
    // world map to the screen.
    eye.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera = &eye.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;

    engine::GameObject& desk = ctx.scene.CreateObject("Desk");
    desk.AddComponent<engine::PlaneCollider>().size = {40.0f, 40.0f};

    engine::GameObject& rack = ctx.scene.CreateObject("PenSoft");
    rack.transform().SetPosition(RackPosition);
    Quillory::Manager::SceneManager::Instance().penSoft = &rack.AddComponent<Quillory::Mono::PenSoft>();

    engine::GameObject& penTemplate = ctx.templates.CreateObject("Pen");
    penCollection.Pen.emplace_back(&penTemplate.AddComponent<Quillory::Mono::Pen>());
    Quillory::Mono::AddDragging(penTemplate);

    // Every path wants a colour of its own, so each pen can be told from the others by its colour.
    for (int c = 1; c < PenColorCount; ++c)
        colors.Datas.emplace_back(static_cast<PenColor>(c),
                                  engine::Color{0.1f * static_cast<float>(c), 0.5f, 0.5f, 1.0f},
                                  engine::Color::White());
    // Colours are given by position in the list, replacing what the paths came with; they stay
    // distinct for up to PenColorCount - 1 paths and repeat beyond that.
    for (std::size_t k = 0; k < paths.size(); ++k)
        paths[k].penColor = static_cast<PenColor>(1 + static_cast<int>(k) % (PenColorCount - 1));

    penFactory.colorCollection = &colors;
    penFactory.penCollection = &penCollection;
    penFactory.InitializePosition = {0.0f, 0.5f, -6.0f};
    pathCollection.PathDatas.resize(1);  // one catalogue level, its paths already built
    // The finished paths go under key 0, matching the single entry above, while the play order
    // below names the same level as 1.
    pathCollection.PathMap[0] = std::make_shared<const std::vector<Path>>(std::move(paths));
    levelFactory.levelPathCollection = &pathCollection;
    order.factory = &levelFactory;
    order.order = {1};

    QUARN::Message::Listen<GameMessage::DrawTogetherMode>(
        ctx, [this](bool ready) { drawTogether.push_back(ready); });

    auto& game = Game();
    game.drawMode = mode;
    game.penFactory = &penFactory;
    game.order = &order;
    // Starts the level directly, without a saved level number; the factories, order and mode must
    // be in place by now.
    game.InitData(1);
    Settle();
}

Quillory::Mono::Pen& TinyLevel::PenAt(int k) const {
    return *Game().CurPens().at(static_cast<std::size_t>(k));
}

Quillory::Mono::PenDragger& TinyLevel::Dragger(int k) const {
    return *PenAt(k).gameObject().GetComponent<Quillory::Mono::PenDragger>();
}

void TinyLevel::Hover(int pen, const glm::vec3& spot) const {
    // Keeps the spot's x and z but fixes the height at 1, whatever y was given.
    PenAt(pen).transform().SetPosition({spot.x, 1.0f, spot.z});
}

glm::vec2 TinyLevel::PointerAiming(const glm::vec3& spot) const {
    const glm::vec3 onScreen = camera->WorldToScreenPoint(spot);
    // Aims a tenth of the screen height below the spot: on the 1920-pixel screen that is 192
    // pixels, so a spot seen at y 960 needs the pointer at y 768.
    return {onScreen.x, onScreen.y - static_cast<float>(ctx.screen.height / 10)};
}

}  // namespace quillory_test
