/*
 * Presents the result of a drawing: both pictures, a percentage counting up with stars on the way,
 * then the block for a pass or a fail. Wake binds the finish message and the blocks' buttons; the
 * message activates the panel and starts the counting routine, and a button's press hides
 * everything again through Next. The routine keeps its count in percent, while dingedStar
 * remembers the highest star already sounded until HideStars resets it.
 */
#include "ui/FinishPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/GameManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace Quillory::UI {

// Rounds to the nearest whole percent, so 0.876 gives "88% ACCURATE". The clamp covers snprintf's
// result: negative on failure, which leaves the text empty, or longer than the buffer, which is
// cut at 31 characters.
void FormatAccuracy(float progress, std::string& out) {
    char buffer[32];
    const long whole = std::lround(static_cast<double>(progress) * 100.0);
    const int n = std::snprintf(buffer, sizeof buffer, "%ld%% ACCURATE", whole);
    out.assign(buffer, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof buffer) - 1)));
}

namespace {
// A result block's buttons: child 1 is its next button, any later child a button beside it.
std::vector<engine::Button*> ButtonsOf(const engine::GameObject* block) {
    std::vector<engine::Button*> out;
    if (!block) return out;
    const auto& children = block->transform().Children();
    for (std::size_t i = 1; i < children.size(); ++i)
        if (auto* button = children[i]->gameObject().GetComponent<engine::Button>()) out.push_back(button);
    return out;
}
}  // namespace

void FinishPanel::Wake() {
    QUARN::Message::Listen<GameMessage::FinishDraw>(*this, &FinishPanel::OnFinishDraw);
    // The buttons keep the listener, so it holds a handle and does nothing once the panel is gone.
    const engine::Handle<FinishPanel> self(this);
    for (engine::GameObject* block : {fail.Get(), complete.Get()})
        for (engine::Button* button : ButtonsOf(block))
            button->onClick.AddListener([self] {
                if (self) self->Next();
            });
}

void FinishPanel::OnFinishDraw(float score) {
    gameObject().SetActive(true);
    Mono::Paper* paper = Manager::SceneManager::Instance().CurPaper();
    CompareSprite(paper ? paper->DrawSprite() : nullptr,
                  Manager::GameManager::Instance().CurLevelData().LevelPicture.ColorfulPicture);
    ShowPanelPercent(score);
}

void FinishPanel::CompareSprite(const engine::SpritePtr& drawn, const engine::SpritePtr& finished) {
    if (draw) draw->sprite = drawn;
    if (origin) origin->sprite = finished;
}

void FinishPanel::ShowPanelPercent(float Percent) {
    if (progressTxt) progressTxt->text = "0% ACCURATE";
    if (progressImg) progressImg->fillAmount = 0;
    percent = 0;
    StartRoutine(ShowPercent(Percent));
}

void FinishPanel::ShowProgress(float progress) {
    if (progressTxt) FormatAccuracy(progress, progressTxt->text);
    if (progressImg) progressImg->fillAmount = progress;
}

engine::Routine FinishPanel::ShowPercent(float Percent) {
    co_await engine::WaitSeconds{1.5f};
    engine::Haptics& haptics = engine::Haptics::Get();
    haptics.PlayContinuous(0.5f, 0.5f, 5.0f, engine::HapticType::LightImpact);
    while (percent < Percent) {
        // The count rises by 1 a second, so a score of 0.85 takes about 0.85 s; a score of 0 skips
        // the loop.
        percent += engine::Context::Current().time.deltaTime;
        // The counted value passes the score by up to a frame; what shows never does (no "102%").
        ShowProgress(std::min(percent, Percent));
        co_await engine::NextFrame{};
        // The stars follow the counted value, on every counted frame.
        if (percent >= FirstStar) ShowStar(percent < SecondStar ? 0 : percent < ThirdStar ? 1 : 2);
    }
    // The count can end past the score, as 0.59 in steps of 0.016 ends at 0.592. Putting the score
    // back keeps that excess from deciding the comparison with Pass.
    percent = Percent;
    ShowProgress(Percent);
    haptics.StopContinuous();
    co_await engine::WaitSeconds{1.0f};

    engine::GameObject* block = (percent < Pass ? fail : complete).Get();
    if (!block) co_return;
    block->SetActive(true);
    nextBtn = block->transform().Children().size() > 1 ? block->transform().Children()[1] : nullptr;
    if (!nextBtn) co_return;
    // The buttons beside the next button grow in with it.
    std::vector<engine::Handle<engine::Transform>> grown;
    for (engine::Button* button : ButtonsOf(block)) {
        button->transform().SetLocalScale(glm::vec3(0.0f));
        grown.emplace_back(&button->transform());
    }
    // Set here as well, since child 1 need not have a Button and would then be missing from the
    // list above.
    nextBtn->SetLocalScale(glm::vec3(0.0f));
    co_await engine::WaitSeconds{1.0f};
    // The objects may have gone during the wait, so the handles are tested again. The next button
    // is usually in grown too and is skipped there, so it gets one tween.
    if (nextBtn) engine::tween::ScaleTo(*nextBtn, 1.0f, 0.5f);
    for (auto& button : grown)
        if (button && button.Get() != nextBtn.Get()) engine::tween::ScaleTo(*button, 1.0f, 0.5f);
}

void FinishPanel::ShowStar(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= stars.size()) return;
    if (auto* s = stars[static_cast<std::size_t>(index)].Get())
        engine::tween::ScaleTo(s->transform(), 1.0f, 0.5f);
    if (static_cast<std::size_t>(index) < starsFXs.size())
        if (auto* fx = starsFXs[static_cast<std::size_t>(index)].Get()) fx->SetActive(true);
    engine::Haptics::Get().Play(engine::HapticType::HeavyImpact);
    // The routine calls this on every counted frame, so a sound plays only when the index rises.
    // The sounds follow StarDing1 in order: index 1 plays the one after it, and indices above 2
    // share the third.
    if (index > dingedStar) {
        dingedStar = index;
        engine::Audio::Get().Play(
            static_cast<engine::Sound>(static_cast<int>(engine::Sound::StarDing1) + std::min(index, 2)));
    }
}

// Zero scale is what ShowStar grows a star from, and -1 lies below every index, so the first star
// sounds again next time.
void FinishPanel::HideStars() {
    dingedStar = -1;
    for (auto& s : stars)
        if (s) s->transform().SetLocalScale(glm::vec3(0.0f));
    for (auto& fx : starsFXs)
        if (fx) fx->SetActive(false);
}

void FinishPanel::Next() {
    HideStars();
    if (fail) fail->SetActive(false);
    if (complete) complete->SetActive(false);
    gameObject().SetActive(false);
}

// Each handle the panel keeps is passed on, the lists entry by entry; a new handle field belongs
// here too.
void FinishPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(fail);
    v.Visit(complete);
    v.Visit(star);
    for (auto& s : stars) v.Visit(s);
    for (auto& fx : starsFXs) v.Visit(fx);
    v.Visit(draw);
    v.Visit(origin);
    v.Visit(compare);
    v.Visit(progressTxt);
    v.Visit(progressImg);
    v.Visit(nextBtn);
}

}  // namespace Quillory::UI
