#include "scene/SceneManager.h"

#include <glm/gtc/quaternion.hpp>

#include "content/base/LevelData.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "scene/Item.h"
#include "scene/Paper.h"

namespace Quillory::Manager {

Mono::Paper* SceneManager::CurPaper() const {
    return curPaper.Get();
}
Mono::Item* SceneManager::CurItem() const {
    return curItem.Get();
}

void SceneManager::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(penSoft);
    v.Visit(levelProgress);
    v.Visit(paperPrefab);
    v.Visit(paperTrans);
    v.Visit(drawScene);
    v.Visit(sellScene);
    v.Visit(itemPutTrans);
    v.Visit(itemFX);
    v.Visit(desk);
    v.Visit(curPaper);
    v.Visit(curItem);
}

void SceneManager::OnCreate() {
    MonoSingleton::OnCreate();
    if (&Instance() != this) return;  // a later copy has already asked for its own end; it must not listen
    // The bus outlives scenes: the listener ends with this manager.
    QUARN::Message::Listen<GameMessage::EnterLevel>(*this, &SceneManager::OnEnterLevel);
}

void SceneManager::OnEnterLevel(const Quillory::Base::LevelData& data) {
    // The pool's take, at the origin with the all-zero rotation every caller passes.
    curPaper = QUARN::Manager::ObjectPool::Instance().Instantiate<Mono::Paper>(
        paperPrefab.Get(), glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    Mono::Paper* paper = curPaper.Get();
    if (!paper) return;  // the pool has logged why
    const auto& pictures = data.LevelPicture;
    paper->Initialize(pictures.GreyPicture ? pictures.GreyPicture->texture : nullptr,
                      pictures.TransparentPicture ? pictures.TransparentPicture->texture : nullptr);
    if (const engine::Transform* at = paperTrans.Get()) {
        paper->transform().SetPosition(at->Position());
        paper->transform().SetRotation(at->Rotation());
    }
}

}  // namespace Quillory::Manager
