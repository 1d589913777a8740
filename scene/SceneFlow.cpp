// The scene manager's way from the drawn sheet to the item and on to the sell scene and back.
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/Extend.h"
#include "scene/Item.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace Quillory::Manager {
namespace {

// The landing of every sale: no capture, so it lives inside its tween and costs nothing to hand out again.
void SendAuction() {
    QUARN::Message::Send<GameMessage::Auction>();
}

}  // namespace

void SceneManager::UIItemToDefault(Mono::Item* UIItem) {
    // The all-zero rotation is no real orientation; it is only a placeholder until SetRotation
    // below gives the copy its showRotation.
    curItem = QUARN::Manager::ObjectPool::Instance().Instantiate<Mono::Item>(
        UIItem, glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    Mono::Item* item = curItem.Get();
    engine::Transform* put = itemPutTrans.Get();
    if (!item || !put) return;  // the pool has logged why; without an anchor there is nowhere to put it
    // The parent is set before the scale and position, because both are local values and count
    // from the anchor.
    item->transform().SetParent(put, true);
    item->SetLayer(0);
    item->transform().SetLocalScale(glm::vec3(6.0f));
    // The anchor's world position, read as a point in its own space, 20 units up: where it drops in from.
    item->transform().SetLocalPosition(put->Position() + glm::vec3(0.0f, 20.0f, 0.0f));
    item->transform().SetRotation(item->showRotation);
    StartRoutine(SceneAniamtion());
}

engine::Routine SceneManager::SceneAniamtion() {
    Mono::Paper* paper = curPaper.Get();
    Mono::Item* item = curItem.Get();
    if (!paper || !item) co_return;
    engine::tween::MoveYTo(paper->transform(), 15.0f, 2.0f);
    co_await engine::WaitSeconds{2.0f};

    if (!curItem) co_return;
    const engine::Handle<Mono::Item> jumper(item);
    engine::tween::LocalJumpTo(item->transform(), {0.0f, 2.0f, 0.0f}, 1.0f, 1, 2.0f).OnComplete([jumper] {
        if (Mono::Item* landed = jumper.Get()) landed->RotatePaste(1.0f);
    });
    co_await engine::WaitSeconds{3.0f};

    paper = curPaper.Get();
    item = curItem.Get();
    if (!paper || !item) co_return;
    paper->transform().SetParent(&item->transform(), true);
    if (const engine::Transform* stay = item->paperStay.Get()) {
        engine::tween::ScaleTo(paper->transform(), stay->LocalScale(), 2.0f);
        engine::tween::MoveTo(paper->transform(), stay->Position(), 2.0f);
        // It turns with its way onto the item's front too, so its picture faces the camera there.
        engine::tween::RotateTo(paper->transform(), stay->EulerAngles(), 2.0f);
    }
    co_await engine::WaitSeconds{2.0f};

    if (Mono::Paper* settled = curPaper.Get()) settled->paperState = PaperState::CanMoving;
    QUARN::Message::Send<GameMessage::PasteUIBtn>(true);
}

void SceneManager::PaperStayToPaste() {
    Mono::Paper* paper = curPaper.Get();
    Mono::Item* item = curItem.Get();
    if (!paper || !item || !item->paperPaste) return;
    // Read once: the sheet and the camera both aim at this spot and would not follow an item that
    // moved afterwards.
    const glm::vec3 paste = item->paperPaste->Position();
    const engine::Handle<Mono::Paper> sheet(paper);
    engine::tween::MoveTo(paper->transform(), paste, 1.0f).OnComplete([sheet] {
        if (Mono::Paper* there = sheet.Get()) there->paperState = PaperState::EndMoving;
    });
    engine::Camera& camera = QUARN::Util::Tools::Extend::MainCamera();
    // The turn is immediate, while the zoom to 30 degrees takes a second. Paper::TearPaper later
    // eases the view back to 60.
    camera.transform().LookAt(paste);
    engine::tween::FieldOfViewTo(camera, 30.0f, 1.0f);
}

engine::Routine SceneManager::SceneTransition(bool tosell, std::function<void()> callback) {
    if (engine::GameObject* draw = drawScene.Get()) draw->SetActive(!tosell);
    co_await engine::NextFrame{};

    if (tosell) {
        if (engine::GameObject* sell = sellScene.Get()) sell->SetActive(true);
        co_await engine::NextFrame{};
    } else {
        if (buyerReset) buyerReset();
        ClearScene();
        co_await engine::NextFrame{};
        // Lays the next level's sheet inside this call, through EnterLevel.
        if (Base::LevelProgress* level = levelProgress.Get()) level->Complete();
        if (engine::GameObject* sell = sellScene.Get()) sell->SetActive(false);
        co_await engine::NextFrame{};
    }

    if (callback) callback();
    if (!tosell) co_return;
    Mono::Item* item = curItem.Get();
    engine::Transform* sellDesk = desk.Get();
    if (!item || !sellDesk) co_return;
    item->transform().SetParent(sellDesk, true);
    item->transform().SetLocalScale(glm::vec3(0.5f));
    item->transform().SetRotation(item->showRotation);
    engine::tween::LocalJumpTo(item->transform(), glm::vec3(0.0f), 1.0f, 1, 2.0f).OnComplete(&SendAuction);
}

// ClearPaper runs first, so the sheet enters the pool with its film restored. The handles are
// reset at the end because a pooled object may live on and still be reachable through them.
void SceneManager::ClearScene() {
    auto& pool = QUARN::Manager::ObjectPool::Instance();
    if (Mono::Paper* paper = curPaper.Get()) {
        paper->ClearPaper();
        pool.Destory<Mono::Paper>(paper);
    }
    if (Mono::Item* item = curItem.Get()) pool.Destory<Mono::Item>(item);
    curPaper.Reset();
    curItem.Reset();
}

}  // namespace Quillory::Manager
