#pragma once
#include <functional>

#include "content/base/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleEffect.h"
#include "framework/manager/MonoSingleton.h"
#include "scene/base/LevelProgress.h"
#include "scene/base/PenRack.h"

namespace Quillory::Mono {
class Paper;
class Item;
}  // namespace Quillory::Mono

namespace Quillory::Manager {

// Owns what lies on the desk: lays each level's sheet, carries it onto the chosen item, and switches the
// scenery between the drawing desk and the sell scene.
class SceneManager : public QUARN::Manager::MonoSingleton<SceneManager> {
public:
    engine::Handle<Base::PenRack> penSoft;
    // The level play the flow completes and replays; set by the scene assembly.
    engine::Handle<Base::LevelProgress> levelProgress;
    engine::Handle<Mono::Paper> paperPrefab;
    engine::Handle<engine::Transform> paperTrans;  // where each level's sheet is laid
    engine::Handle<engine::GameObject> drawScene;
    engine::Handle<engine::GameObject> sellScene;
    engine::Handle<engine::Transform> itemPutTrans;
    engine::Handle<engine::ParticleEffect> itemFX;
    engine::Handle<engine::Transform> desk;  // the item's parent in the sell scene
    // Steps the buyer figure back on the way home from the sale; set by the scene assembly, where the
    // panel manager that owns the buyers is in reach.
    std::function<void()> buyerReset;

    // The sheet in play; null before the first level and after a clear.
    [[nodiscard]] Mono::Paper* CurPaper() const;
    // The item in play; null until one is chosen, and after a clear.
    [[nodiscard]] Mono::Item* CurItem() const;

    void VisitReferences(engine::ReferenceVisitor& v) override;

    // Places a desk copy of the chosen bag item and starts carrying the sheet onto it (7 s, then PasteUIBtn).
    void UIItemToDefault(Mono::Item* UIItem);
    engine::Routine SceneAniamtion();
    // Sets the sheet down on the item's paste point (EndMoving once there) and turns the camera to it.
    void PaperStayToPaste();
    // To the sell scene with the item (tosell), or back to the desk: clears, completes the level. Run it on
    // the component that asks for it; it ends with that component.
    engine::Routine SceneTransition(bool tosell, std::function<void()> callback);
    // Sheet and item back to the pool; CurPaper and CurItem none.
    void ClearScene();
    // The level again from its start, for a drawing that failed: clears the desk, and a frame later starts
    // the same level (a fresh sheet and pens; no bag, no sale, nothing saved); a frame after that calls
    // `callback`. Run it on the component that asks for it. With `level` above 0, that level is started
    // instead (LevelManager::PlayLevel: a finished one from the level map, or the player's own).
    engine::Routine ReplayLevel(std::function<void()> callback, int level = 0);

    // Rack forwards: lay the waiting pens out; the second form waits 2 s for the glide, then acts.
    void Soft();
    void Soft(std::function<void()> MoveAndRoatateAction);

protected:
    void OnCreate() override;

private:
    // Lays the level's sheet at paperTrans.
    void OnEnterLevel(const Quillory::Base::LevelData& data);

    engine::Handle<Mono::Paper> curPaper;
    engine::Handle<Mono::Item> curItem;
};

}  // namespace Quillory::Manager
