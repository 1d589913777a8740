/*
 * Assembles a playable catalogue in memory from lists of strokes and colours. The constructor
 * turns each level into a tree of scene objects plus plain pictures, links the collections to the
 * factories, and hands those to the game and scene managers. Tests then call StartSaved, which
 * makes the level current, before Drop can place a pen; RunUntilFinished waits for the score that
 * the FinishDraw listener appends. The factories and managers hold pointers to members of the
 * fixture, so it must stay in place while the game runs.
 */
#include "support/play/HandLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/LevelManager.h"
#include "play/fx/FXTemplateLoader.h"
#include "play/loader/PenTemplateLoader.h"
#include "scene/PaperTemplate.h"
#include "scene/SceneManager.h"

namespace quillory_test {
namespace {

constexpr const char* AssetDir = QUILLORY_SOURCE_DIR "/assets";

// A path tree as the level art lays it out: one child per path; under it the points of its one stroke, or
// one child per stroke holding that stroke's points.
engine::Transform& BuildPathTree(engine::Scene& scene, const std::vector<HandPath>& level, int index) {
    engine::GameObject& root = scene.CreateObject("LevelPath " + std::to_string(index));
    for (std::size_t k = 0; k < level.size(); ++k) {
        engine::GameObject& path = scene.CreateObject("Path " + std::to_string(k), &root.transform());
        const auto& strokes = level[k].strokes;
        // A single stroke puts its points directly under the path object; with two or more, each
        // stroke gets a child of its own to hold them.
        const bool oneStroke = strokes.size() == 1;
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            engine::Transform* parent = &path.transform();
            if (!oneStroke) parent = &scene.CreateObject("Stroke " + std::to_string(s), parent).transform();
            // Positions are set in world space after parenting, so the points land where the level
            // states them whatever their parents' transforms.
            for (const glm::vec3& p : strokes[s])
                scene.CreateObject("Point", parent).transform().SetPosition(p);
        }
    }
    return root.transform();
}

engine::TexturePtr Plain(engine::Color32 fill) {
    return std::make_shared<engine::Texture>(128, 128, fill);
}

}  // namespace

std::vector<HandPath> RowsOfPaths(int count) {
    std::vector<HandPath> rows;
    for (int k = 0; k < count; ++k) {
        // Centres each row in an equal share of the span from -2.5 to 2.5: two rows lie at z -1.25
        // and 1.25, five rows at -2, -1, 0, 1 and 2.
        const float z = -2.5f + 5.0f * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        Quillory::Base::Stroke stroke;
        // Five points one unit apart, from x = -2 to x = 2.
        for (int i = 0; i <= 4; ++i) stroke.emplace_back(-2.0f + static_cast<float>(i), 0.0f, z);
        // Colours run from 1 to PenColorCount - 1 and then start again at 1, so value 0 is never
        // used and larger counts repeat colours.
        rows.push_back({{stroke}, static_cast<PenColor>(1 + k % (PenColorCount - 1))});
    }
    return rows;
}

HandLevel::HandLevel(const std::vector<std::vector<HandPath>>& levels, DrawMode mode,
                     std::vector<int> playOrder, bool withEffects) {
    engine::Haptics::Get().SetBackend(haptics);

    // Every colour a pen can have, each its own hue.
    for (int c = 1; c < PenColorCount; ++c)
        colors.Datas.emplace_back(
            static_cast<PenColor>(c),
            engine::HsvToRgb({static_cast<float>(c) / static_cast<float>(PenColorCount), 0.8f, 0.9f}),
            engine::Color::White());

    // Paths and pictures are appended in the same pass, so entry c of both collections belongs to
    // the same level.
    for (std::size_t c = 0; c < levels.size(); ++c) {
        std::vector<PenColor> expected;
        // The expected colours follow the order of the path children in the tree.
        for (const HandPath& p : levels[c]) expected.push_back(p.color);
        paths.PathDatas.emplace_back(&BuildPathTree(ctx.scene, levels[c], static_cast<int>(c)), 0.2f,
                                     expected);
        pictures.LevelPictures.emplace_back(engine::Sprite::Whole(Plain({200, 40, 40, 255})),
                                            engine::Sprite::Whole(Plain({230, 230, 230, 255})),
                                            engine::Sprite::Whole(Plain({255, 255, 255, 90})));
    }
    levelFactory.levelPathCollection = &paths;
    levelFactory.levelPictureCollection = &pictures;
    order.factory = &levelFactory;
    // An empty order becomes 1, 2, 3 and so on: the numbers are 1-based although the catalogue is
    // indexed from 0.
    if (playOrder.empty())
        for (std::size_t c = 0; c < levels.size(); ++c) playOrder.push_back(static_cast<int>(c) + 1);
    order.order.assign(playOrder.begin(), playOrder.end());

    // The pen is loaded into the templates scene, apart from the objects of the played scene.
    Quillory::Mono::Pen& penTemplate = LoadPenTemplate(std::string(AssetDir) + "/pen.json", ctx.templates);
    pens.Pen.emplace_back(&penTemplate);
    if (withEffects) {
        effects = LoadFXFactory(std::string(AssetDir) + "/effects.json", ctx.templates);
        // The template only borrows the factory; effects owns it and must outlive the pens' use of
        // it.
        penTemplate.factory = effects.get();
    }
    penFactory.colorCollection = &colors;
    penFactory.penCollection = &pens;
    penFactory.InitializePosition = {0.0f, 0.5f, -6.0f};

    engine::GameObject& rackObject = ctx.scene.CreateObject("PenSoft");
    rackObject.transform().SetPosition(RackPosition);
    rack = &rackObject.AddComponent<Quillory::Mono::PenSoft>();

    // The managers are reached through Instance(), so what is set here is what the game code finds
    // when a level starts.
    auto& scene = Quillory::Manager::SceneManager::Instance();
    scene.penSoft = rack;
    scene.paperPrefab = &Quillory::Mono::LoadPaperTemplate(std::string(AssetDir) + "/paper.json");
    scene.paperTrans = &ctx.scene.CreateObject("PaperTrans").transform();

    QUARN::Message::Listen<GameMessage::FinishDraw>(ctx,
                                                    [this](float score) { finishScores.push_back(score); });
    // Only messages carrying true are counted; false ones leave the counter alone.
    QUARN::Message::Listen<GameMessage::DrawTogetherMode>(ctx, [this](bool ready) {
        if (ready) ++drawTogetherTrue;
    });

    auto& game = Game();
    game.drawMode = mode;
    game.penFactory = &penFactory;
    // The constructor stops here with everything connected but no frame run, so a test can still
    // adjust the parts before StartSaved.
    game.order = &order;
}

Quillory::Mono::Paper* HandLevel::Sheet() const {
    return Quillory::Manager::SceneManager::Instance().CurPaper();
}

void HandLevel::StartSaved(int level) {
    // The save must come before the frame below, in which the level manager reads it; the
    // Instance() call makes sure that the manager exists by then.
    QUARN::Util::Tools::SaveExtend::Save<int>(level, Quillory::Manager::LevelManager::LevelSaveName);
    (void)Quillory::Manager::LevelManager::Instance();
    ctx.RunFrames(1);  // the level manager starts the saved level when the scene starts
}

void HandLevel::Drop(int pen, int path) {
    Quillory::Mono::Pen& p = PenAt(pen);
    // The start is the first point of the path's first stroke, so a level must be running and the
    // path must have a point.
    const auto& start =
        (*Game().CurLevelData().LevelPaths)[static_cast<std::size_t>(path)].pathPositions.front().front();
    // State and position are set before CheckPens, which is handed the pen as it then stands.
    p.penState = PenState::Ready;
    p.transform().SetPosition(start + glm::vec3(0.0f, 0.2f, 0.0f));
    Game().CheckPens(&p, path);
}

bool HandLevel::RunUntilFinished(float seconds) {
    // Only a score added after this point ends the wait, so the method can be called again for a
    // later level.
    const std::size_t before = finishScores.size();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && finishScores.size() == before; ++i)
        ctx.RunFrames(1);
    return finishScores.size() > before;
}

}  // namespace quillory_test
