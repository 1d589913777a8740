/*
 * Keeps the play screen in step with the game. Wake loads the wallet and connects messages and
 * buttons to the handlers below, which mostly switch objects on and off or pass a press on to the
 * managers. Tearing is the part that runs by frame: the paste press shows the tip, and once the
 * paper reaches EndMoving, OnUpdate tears the film for as long as the pointer is held. `money` is
 * the amount on display, and the transition routine counts it up by reference.
 */
#include "ui/PlayPanel.h"

#include <string>

#include "content/base/LevelData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "framework/tools/TweenExtend.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "ui/UIManager.h"

namespace Quillory::UI {

using QUARN::Util::Tools::Extend;
using QUARN::Util::Tools::SaveExtend;
using QUARN::Util::Tools::TweenExtend;

int PlayPanel::SavedWallet() {
    // The store reads a missing integer as 1, so a fresh install is told apart first: it has nothing.
    return SaveExtend::Exist(DrawMoney) ? SaveExtend::Get<int>(DrawMoney, 1) : 0;
}

// The amount is read and shown before the Transition message is listened for, because a sale adds
// its coins to `money` and would otherwise start from 0.
void PlayPanel::Wake() {
    money = SavedWallet();
    ShowMoney();

    using QUARN::Message::Listen;
    Listen<GameMessage::DrawTogetherMode>(*this, &PlayPanel::OnDrawTogetherMode);
    // The button listeners hold a handle and test it on each press, so a press after the panel is
    // gone does nothing.
    const engine::Handle<PlayPanel> self(this);
    if (playBtn)
        playBtn->onClick.AddListener([self] {
            if (self) self->OnPlayPressed();
        });
    Listen<GameMessage::EnterLevel>(*this, &PlayPanel::OnEnterLevel);
    Listen<GameMessage::PasteUIBtn>(*this, &PlayPanel::OnPasteUIBtn);
    if (pasteBtn)
        pasteBtn->onClick.AddListener([self] {
            if (self) self->OnPastePressed();
        });
    Listen<GameMessage::Transition>(*this, &PlayPanel::StartTransition);

    using engine::tween::Ease;
    using engine::tween::LoopType;
    if (playBtn) TweenExtend::ScaleBreath(playBtn->transform(), 1.3f, 0.5f, Ease::Linear, LoopType::Yoyo);
    if (pasteBtn) TweenExtend::ScaleBreath(pasteBtn->transform(), 1.3f, 0.5f, Ease::Linear, LoopType::Yoyo);
    if (tip) TweenExtend::ScaleBreath(tip->transform(), 1.2f, 0.5f, Ease::Linear, LoopType::Yoyo);
}

void PlayPanel::ShowMoney() {
    if (moneyTxt) moneyTxt->text = Extend::ShortNumStr(std::to_string(money));
}

// Tearing needs three things in the same frame: a held pointer, a current paper, and that paper in
// EndMoving.
void PlayPanel::OnUpdate(float /*dt*/) {
    Mono::Paper* paper = Manager::SceneManager::Instance().CurPaper();
    const bool tearing =
        engine::Context::Current().input.pointerHeld && paper && paper->paperState == PaperState::EndMoving;
    // Comes before the early return so that the ring also goes away on the first frame after the
    // press ends. SetActive is called only when the state changes.
    if (engine::GameObject* ring = tearRing.Get())
        if (ring->ActiveSelf() != tearing) ring->SetActive(tearing);
    if (!tearing) return;
    // The tip has done its work once the player starts to tear.
    if (tip && tip->ActiveSelf()) tip->SetActive(false);
    engine::Audio::Get().Hold(engine::Sound::Tear);
    paper->TearPaper();
    // Read after TearPaper, so the ring shows the progress including this frame's step.
    if (engine::Image* fill = tearFill.Get())
        if (const Mono::TransparentPaper* film = paper->transparentPaper.Get())
            fill->fillAmount = film->TearProgress();
}

void PlayPanel::OnDrawTogetherMode(bool show) {
    if (playBtn) playBtn->gameObject().SetActive(show);
}

void PlayPanel::OnEnterLevel(const Quillory::Base::LevelData& level) {
    if (colorfulPaperUI) colorfulPaperUI->SetActive(true);
    if (colorfulPicture) colorfulPicture->sprite = level.LevelPicture.ColorfulPicture;
    // Shows the level being played, so during a replay from the map the label gives the replayed
    // number and not the player's own.
    if (levelTxt) levelTxt->text = "LEVEL " + std::to_string(Manager::LevelManager::Instance().Level());
}

void PlayPanel::OnPasteUIBtn(bool show) {
    if (pasteBtn) pasteBtn->gameObject().SetActive(show);
}

void PlayPanel::OnPlayPressed() {
    Manager::UIManager::Instance().Trigger();
    if (playBtn) playBtn->gameObject().SetActive(false);
    Manager::GameManager::Instance().DrawTogether();
}

// Hides the button, so each showing of it takes one press, and leaves the tip up until OnUpdate
// sees the first tearing frame.
void PlayPanel::OnPastePressed() {
    Manager::UIManager::Instance().Trigger();
    if (pasteBtn) pasteBtn->gameObject().SetActive(false);
    if (tip) tip->SetActive(true);
    Manager::SceneManager::Instance().PaperStayToPaste();
}

void PlayPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(playBtn);
    v.Visit(pasteBtn);
    v.Visit(colorfulPaperUI);
    v.Visit(colorfulPicture);
    v.Visit(transitionImg);
    v.Visit(moneyTxt);
    v.Visit(moneyImg);
    v.Visit(tip);
    v.Visit(tearRing);
    v.Visit(tearFill);
    v.Visit(levelTxt);
    v.Visit(coinTweenPanel);
}

}  // namespace Quillory::UI
