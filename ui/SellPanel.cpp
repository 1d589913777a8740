#include "ui/SellPanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/Extend.h"
#include "scene/SceneManager.h"
#include "ui/ClearPlacement.h"
#include "ui/FinishPanel.h"
#include "ui/SalePayment.h"
#include "ui/UIManager.h"

namespace Quillory::UI {
namespace {

namespace tw = engine::tween;

// A steady rise of the bubble by `by` canvas units from where it stands now.
tw::TweenHandle RiseBy(engine::RectTransform& rect, float by, float duration) {
    return tw::AnchorPosYTo(rect, rect.AnchoredPosition().y + by, duration).SetEase(tw::Ease::Linear);
}

// The bubble's rises: while it shows, and while it leaves (it has faded out after the pop and the fade).
constexpr float RiseOnShow = 50.0f, RiseOnLeave = 200.0f, RiseTime = 2.0f;
constexpr float PopTime = 0.4f, FadeTime = 0.2f;
constexpr float RiseSeen = RiseOnShow + RiseOnLeave * (PopTime + FadeTime) / RiseTime;
constexpr float PopOvershoot = 0.12f;  // the back-out pop grows the bubble about a tenth past its size
constexpr float Gap = 24.0f;           // canvas units between the sale's parts and the rest

// The rest place of a sliding part: local (0, 0, 0), in world space.
glm::vec3 RestWorld(const engine::Transform& part) {
    // The slides away work in world space while the rest place is a local one, hence the
    // conversion. A part without a parent rests at the world's origin.
    return part.Parent() ? part.Parent()->TransformPoint(glm::vec3(0.0f)) : glm::vec3(0.0f);
}

// A part's bounds on screen as they are at its rest place.
engine::UiRect RestBounds(const engine::Transform& part) {
    const auto* rect = part.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return {glm::vec2(RestWorld(part)), glm::vec2(0.0f)};
    engine::UiRect r = ScreenBounds(*rect);
    r.min += glm::vec2(RestWorld(part) - part.Position());
    return r;
}

// Where a part stands away: its rest moved along x until it lies wholly past the screen's `side` edge.
glm::vec3 AwayWorld(const engine::Transform& part, float side) {
    const engine::UiRect rest = RestBounds(part);
    const float margin = 8.0f;
    const float width = static_cast<float>(engine::Context::Current().screen.width);
    const float dx = side > 0 ? width - rest.min.x + margin : -(rest.Max().x + margin);
    return RestWorld(part) + glm::vec3(dx, 0, 0);
}

bool Shown(const engine::Handle<engine::RectTransform>& rect) {
    return rect && rect->gameObject().ActiveInHierarchy();
}

}  // namespace

engine::Camera& SellPanel::SellCamera() {
    if (engine::Camera* live = sellCamera.Get()) return *live;
    engine::GameObject* tagged = engine::Context::Current().scene.FindWithTag("SellCamera");
    // Without this camera no bubble can be placed over a buyer, so a missing one stops with a
    // message naming what is absent.
    if (!tagged) throw std::runtime_error("SellPanel: no object tagged \"SellCamera\"");
    auto* camera = tagged->GetComponent<engine::Camera>();
    if (!camera)
        throw std::runtime_error("SellPanel: \"" + tagged->name + "\" tagged SellCamera has no camera");
    sellCamera = camera;
    return *camera;
}

std::string SellPanel::OffersText(int last) {
    return last == 1 ? "1 OFFER REMAINING" : std::to_string(last) + " OFFERS REMAINING";
}

int SellPanel::RoundPrice(float x) {
    // The current rounding mode is round-to-nearest-even unless someone changed it; do it by hand to be sure.
    const double d = static_cast<double>(x);
    const double down = std::floor(d);
    const double frac = d - down;
    // Exact halves go to the even side: 2.5 has 2 below it, which is even, and gives 2; 3.5 has 3
    // below it and gives 4.
    double r = frac > 0.5 ? down + 1 : frac < 0.5 ? down : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    // Converting a double outside the range of int is undefined behaviour, so the value is clamped
    // before the cast.
    r = std::clamp(r, -2147483648.0, 2147483647.0);
    return static_cast<int>(r);
}

float SellPanel::CanvasScale() const {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->LastScaleFactor() : 1.0f;
}

int SellPanel::StarsFor(float score) {
    return score < FinishPanel::FirstStar    ? 0
           : score < FinishPanel::SecondStar ? 1
           : score < FinishPanel::ThirdStar  ? 2
                                             : 3;
}

void SellPanel::LayOut() {
    const engine::Screen& screen = engine::Context::Current().screen;
    const float unit = CanvasScale(), gap = Gap * unit;
    float top = static_cast<float>(screen.height) - gap;
    for (const auto& r : topRow)
        if (Shown(r)) top = std::min(top, ScreenBounds(*r).min.y - gap);
    const float left = Shown(goalCard) ? ScreenBounds(*goalCard).Max().x + gap : gap;
    const float right = static_cast<float>(screen.width) - gap;

    // One row under the top row: the stars, then the box (which comes in from the right, past nothing).
    engine::Transform* box = OffersBox();
    auto* boxRect = box ? box->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Transform* boxPlace = box ? box->Parent() : nullptr;
    const glm::vec2 boxSize = boxRect ? boxRect->sizeDelta * unit : glm::vec2(0.0f);
    const glm::vec2 starsSize = starsRow ? starsRow->sizeDelta * unit : glm::vec2(0.0f);
    const float between = boxSize.x > 0 && starsSize.x > 0 ? gap : 0.0f;
    const float width = starsSize.x + between + boxSize.x;
    const float fit = width > 0 ? std::clamp((right - left) / width, 0.1f, 1.0f) : 1.0f;
    const float start = (left + right - fit * width) * 0.5f;
    const float middle = top - fit * std::max(boxSize.y, starsSize.y) * 0.5f;
    if (engine::RectTransform* row = starsRow.Get()) {
        row->transform().SetPosition(
            {start + fit * starsSize.x * 0.5f, middle, row->transform().Position().z});
        row->transform().SetLocalScale(glm::vec3(fit));
    }
    if (boxPlace) {
        const float x = start + fit * (starsSize.x + between + boxSize.x * 0.5f);
        boxPlace->SetPosition({x, middle, boxPlace->Position().z});
        boxPlace->SetLocalScale(glm::vec3(fit));
    }
}

void SellPanel::SendAway() {
    acceptIn = declineIn = false;
    if (engine::Button* b = accept.Get()) b->transform().SetPosition(AwayWorld(b->transform(), 1));
    if (engine::Button* b = decline.Get()) b->transform().SetPosition(AwayWorld(b->transform(), -1));
    if (engine::Transform* box = OffersBox()) box->SetPosition(AwayWorld(*box, 1));
}

void SellPanel::KeepBubbleClear(engine::RectTransform& bubble) {
    const engine::Screen& screen = engine::Context::Current().screen;
    const float unit = CanvasScale(), gap = Gap * unit;
    bubble.transform().SetLocalScale(glm::vec3(1.0f));
    // All the room the bubble takes while it can be seen: the pop's overshoot about its tail, the rises.
    engine::UiRect seen = ScreenBounds(bubble);
    seen.min.x -= seen.size.x * PopOvershoot * 0.5f;
    seen.size.x *= 1 + PopOvershoot;
    seen.size.y = seen.size.y * (1 + PopOvershoot) + RiseSeen * unit;

    std::vector<engine::UiRect> others;
    for (const auto& r : topRow)
        if (Shown(r)) others.push_back(ScreenBounds(*r));
    if (Shown(goalCard)) others.push_back(ScreenBounds(*goalCard));
    if (Shown(starsRow)) others.push_back(ScreenBounds(*starsRow));
    if (engine::Transform* box = OffersBox()) others.push_back(RestBounds(*box));
    if (engine::Button* b = accept.Get()) others.push_back(RestBounds(b->transform()));
    if (engine::Button* b = decline.Get()) others.push_back(RestBounds(b->transform()));
    const engine::UiRect area{
        glm::vec2(gap),
        glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) - 2 * gap};
    const glm::vec2 shift = ClearShift(seen, others, area, gap);
    bubble.transform().SetPosition(bubble.transform().Position() + glm::vec3(shift, 0));
}

// Null when the text is missing or has no parent; callers then leave the box out of the slides.
engine::Transform* SellPanel::OffersBox() const {
    engine::Text* t = auctionTimeUI.Get();
    return t ? t->transform().Parent() : nullptr;
}

void SellPanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(sellInAuction);
    v.Visit(accept);
    v.Visit(decline);
    v.Visit(priceTxt);
    v.Visit(priceImg);
    v.Visit(priceRect);
    v.Visit(pointer);
    v.Visit(auctionTimeUI);
    v.Visit(hammer);
    v.Visit(hammerFX);
    v.Visit(sellCamera);
    for (auto& r : topRow) v.Visit(r);
    v.Visit(goalCard);
    v.Visit(starsRow);
    for (auto& star : stars) v.Visit(star);
}

void SellPanel::Wake() {
    using QUARN::Message::Listen;
    Listen<GameMessage::SellUIBtn>(*this, [this] {
        gameObject().SetActive(true);
        if (engine::Button* b = sellInAuction.Get()) b->gameObject().SetActive(true);
        if (engine::RectTransform* row = starsRow.Get()) row->gameObject().SetActive(false);
        LayOut();
        SendAway();
        curMoney = 0;
        percent = 0;
    });
    const engine::Handle<SellPanel> self(this);
    if (engine::Button* b = sellInAuction.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnSellPressed();
        });
    Listen<GameMessage::Auction>(*this, &SellPanel::OnAuction);
    // The score comes with the finished drawing; the auction prices follow it.
    Listen<GameMessage::FinishDraw>(*this, [this](float score) { drawnScore = score; });
    if (engine::Button* b = accept.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnAcceptPressed();
        });
    if (engine::Button* b = decline.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnDeclinePressed();
        });

    LayOut();
    SendAway();
    if (engine::Text* t = priceTxt.Get()) t->color.a = 0;
    if (engine::Image* img = priceImg.Get()) priceRect = img->GetComponent<engine::RectTransform>();
    if (engine::Transform* h = hammer.Get()) hammerRotate = h->EulerAngles();
}

void SellPanel::OnSellPressed() {
    Manager::UIManager::Instance().Trigger();
    if (engine::Button* b = sellInAuction.Get()) b->gameObject().SetActive(false);
    if (engine::ParticleEffect* fx = Manager::SceneManager::Instance().itemFX.Get()) fx->Stop();
    QUARN::Message::Send<GameMessage::Transition>(-1);
}

void SellPanel::OnAuction() {
    const int most = std::clamp(auctionMaxTime, 1, 20);
    auctionTime = engine::Context::Current().random.Range(1, most + 1);
    auctionIndex = 1;
    percent = drawnScore;
    // The stars of the drawing stand beside the offers for the whole sale: they are what the prices follow.
    const int earned = StarsFor(percent);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < earned);
    if (engine::RectTransform* row = starsRow.Get()) {
        row->gameObject().SetActive(true);
        LayOut();
        const glm::vec3 size = row->transform().LocalScale();
        row->transform().SetLocalScale(glm::vec3(0.0f));
        tw::ScaleTo(row->transform(), size, 0.4f);
    }
    StartRoutine(StartAuction(true, 0));
}

bool SellPanel::Answerable(const engine::Button* button) const {
    // The null test comes first, because a null argument would otherwise compare equal to an empty
    // handle below.
    if (answered || !button || !button->interactable || !button->gameObject().ActiveInHierarchy())
        return false;
    return (button == accept.Get() && acceptIn) || (button == decline.Get() && declineIn);
}

void SellPanel::OnAcceptPressed() {
    if (!Answerable(accept.Get())) return;
    answered = true;
    Manager::UIManager::Instance().Trigger();
    const int m = curMoney;
    PaySale(m);
    auctionIndex = auctionTime + 1;
    StartRoutine(StartAuction(false, m));
}

void SellPanel::OnDeclinePressed() {
    if (!Answerable(decline.Get())) return;
    answered = true;
    Manager::UIManager::Instance().Trigger();
    // The decline button does not slide in for the last offer, so this step leads to another offer
    // and not to a close without a price.
    auctionIndex = auctionIndex + 1;
    StartRoutine(StartAuction(false, 0));
}

engine::Routine SellPanel::StartAuction(bool InorOut, int Money) {
    if (auctionTime >= auctionIndex) {
        const int last = auctionTime - auctionIndex;
        if (engine::Text* t = auctionTimeUI.Get()) t->text = OffersText(last);
        if (InorOut) {
            co_await engine::WaitSeconds{1.0f};
        } else {
            FlyPriceOut();
            co_await engine::WaitSeconds{1.0f};
            co_await engine::WaitSeconds{1.0f};
        }
        FlyPriceIn(last == 0);
        co_return;
    }

    FlyPriceOut();
    if (engine::Transform* h = hammer.Get()) {
        const engine::Handle<SellPanel> self(this);
        const glm::vec3 strike{120.0f, hammerRotate.y, hammerRotate.z};
        tw::RotateTo(*h, strike, 0.3f).OnComplete([self] {
            SellPanel* p = self.Get();
            if (!p) return;
            if (engine::ParticleEffect* fx = p->hammerFX.Get()) fx->Play();
            engine::Audio::Get().Play(engine::Sound::Hammer);
            auto& ui = Manager::UIManager::Instance();
            if (engine::ParticleEffect* fx = ui.uiFX.Get()) fx->Play();
            ui.Buyerbuy();
            if (engine::Transform* back = p->hammer.Get()) tw::RotateTo(*back, p->hammerRotate, 0.3f);
        });
    }
    co_await engine::WaitSeconds{3.0f};
    QUARN::Message::Send<GameMessage::Transition>(Money);
    gameObject().SetActive(false);
}

void SellPanel::SlideIn(engine::Transform& part, bool SellPanel::*inPlace) {
    // The flag is passed as a pointer to member, so one function serves both buttons. It is raised
    // only when the slide ends, so a button still on its way takes no press.
    const engine::Handle<SellPanel> self(this);
    tw::LocalMoveTo(part, glm::vec3(0.0f), 1.0f).OnComplete([self, inPlace] {
        // It takes presses once it stands in place, and only for the offer still on show.
        SellPanel* p = self.Get();
        if (p && !p->answered) p->*inPlace = true;
    });
}

void SellPanel::SlideAway(engine::Transform& part, bool SellPanel::*inPlace, float side) {
    // Away, it takes no press; and it always goes to the same hidden place, just past the screen's edge, so
    // a part that never came in does not drift.
    if (inPlace) this->*inPlace = false;
    tw::MoveTo(part, AwayWorld(part, side), 1.0f);
}

void SellPanel::AimPointer(engine::RectTransform& bubble, glm::vec2 head) {
    engine::Image* image = pointer.Get();
    if (!image) return;
    auto& rect = *image->GetComponent<engine::RectTransform>();
    const glm::vec2 target = bubble.ScreenToLocalPoint(head);
    // Its base slides along the bubble's straight bottom toward the head, short of the rounded corners.
    const float room =
        std::max(0.0f, bubble.sizeDelta.x * 0.5f - bubble.sizeDelta.y * 0.42f - rect.sizeDelta.x * 0.5f);
    const float baseY = rect.AnchoredPosition().y;
    rect.SetAnchoredPosition({std::clamp(target.x, -room, room), baseY});
    glm::vec2 down = target - glm::vec2(rect.AnchoredPosition().x, baseY);
    // Never shorter than most of its own height, and always downward: a bubble that had to sit lower than
    // the point over the head still points down at its buyer.
    const float shortest = rect.sizeDelta.y * 0.7f;
    down.y = std::min(down.y, -shortest);
    const float length = glm::length(down);
    rect.transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(down.x, -down.y))});
    rect.transform().SetLocalScale({1, length / rect.sizeDelta.y, 1});
}

void SellPanel::FlyPriceIn(bool isLast) {
    engine::Random& random = engine::Context::Current().random;
    const float x = random.Range(0.0f, static_cast<float>(money) * (1.0f + percent));
    curMoney = RoundPrice(x);
    if (engine::Text* t = priceTxt.Get()) t->text = "$" + std::to_string(curMoney);
    engine::Transform& figure = Manager::UIManager::Instance().GetRandomBuyer();
    engine::RectTransform* bubble = priceRect.Get();
    if (!bubble) return;
    // The screen may have changed shape since the last offer: lay the sale out for it, parts away first.
    LayOut();
    SendAway();
    // The last bubble's rise may have a frame to go: it must not pull the new one back up there.
    leavingRise.Kill();
    World2UI(figure.Position() + glm::vec3(0, 2, 0), *bubble);
    const glm::vec2 head(bubble->transform().Position());
    // The bubble stands on its pointer, over the head, then moves as little as it must to stay clear.
    if (engine::Image* p = pointer.Get()) {
        const auto& rect = *p->GetComponent<engine::RectTransform>();
        const float reach = rect.sizeDelta.y - rect.AnchoredPosition().y;
        bubble->transform().SetPosition(bubble->transform().Position() +
                                        glm::vec3(0, reach * CanvasScale(), 0));
    }
    KeepBubbleClear(*bubble);
    AimPointer(*bubble, head);
    answered = false;
    engine::Audio::Get().Play(engine::Sound::OfferPop);

    bubble->transform().SetLocalScale(glm::vec3(0.5f));
    if (engine::Text* t = priceTxt.Get()) t->color.a = 0;
    if (engine::Image* img = priceImg.Get()) img->color.a = 0;
    if (engine::Image* img = pointer.Get()) img->color.a = 0;
    if (!isLast)
        if (engine::Transform* box = OffersBox()) tw::LocalMoveTo(*box, glm::vec3(0.0f), 1.0f);

    const engine::Handle<SellPanel> self(this);
    tw::ScaleTo(bubble->transform(), glm::vec3(1.0f), PopTime).SetEase(tw::Ease::OutBack).OnComplete([self] {
        SellPanel* p = self.Get();
        if (!p) return;
        if (engine::Image* img = p->priceImg.Get())
            tw::FadeTo(*img, 1.0f, FadeTime).SetEase(tw::Ease::Linear);
        if (engine::Image* img = p->pointer.Get()) tw::FadeTo(*img, 1.0f, FadeTime).SetEase(tw::Ease::Linear);
        if (engine::Text* t = p->priceTxt.Get()) tw::FadeTo(*t, 1.0f, FadeTime).SetEase(tw::Ease::Linear);
    });
    RiseBy(*bubble, RiseOnShow, RiseTime).OnComplete([self, isLast] {
        SellPanel* p = self.Get();
        if (!p || p->answered) return;  // answered before the buttons came: they stay away
        if (engine::Button* b = p->accept.Get()) p->SlideIn(b->transform(), &SellPanel::acceptIn);
        if (!isLast)
            if (engine::Button* b = p->decline.Get()) p->SlideIn(b->transform(), &SellPanel::declineIn);
    });
}

void SellPanel::FlyPriceOut() {
    if (engine::Button* b = accept.Get()) SlideAway(b->transform(), &SellPanel::acceptIn, 1);
    if (engine::Button* b = decline.Get()) SlideAway(b->transform(), &SellPanel::declineIn, -1);
    if (engine::Transform* box = OffersBox()) SlideAway(*box, nullptr, 1);

    engine::RectTransform* bubble = priceRect.Get();
    if (!bubble) return;
    const engine::Handle<SellPanel> self(this);
    tw::ScaleTo(bubble->transform(), glm::vec3(1.0f), PopTime).SetEase(tw::Ease::OutBack).OnComplete([self] {
        SellPanel* p = self.Get();
        if (!p) return;
        if (engine::Image* img = p->priceImg.Get())
            tw::FadeTo(*img, 0.0f, FadeTime).SetEase(tw::Ease::Linear);
        if (engine::Image* img = p->pointer.Get()) tw::FadeTo(*img, 0.0f, FadeTime).SetEase(tw::Ease::Linear);
        if (engine::Text* t = p->priceTxt.Get()) tw::FadeTo(*t, 0.0f, FadeTime).SetEase(tw::Ease::Linear);
    });
    leavingRise = RiseBy(*bubble, RiseOnLeave, RiseTime);
}

void SellPanel::World2UI(glm::vec3 wpos, engine::RectTransform& uiTarget) {
    engine::Context& ctx = engine::Context::Current();
    // Projected with the sell scene's camera, because the buyer stands there; the depth is dropped
    // and the screen point is turned into the canvas's local space.
    const glm::vec3 screen = SellCamera().WorldToScreenPoint(wpos, ctx.screen);
    engine::RectTransform& canvas = QUARN::Util::Tools::Extend::Canvas();
    uiTarget.SetAnchoredPosition(canvas.ScreenToLocalPoint(glm::vec2(screen)));
}

}  // namespace Quillory::UI
