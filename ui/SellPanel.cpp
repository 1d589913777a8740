#include "ui/SellPanel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "framework/tools/Extend.h"
#include "play/GameManager.h"
#include "scene/SceneManager.h"
#include "ui/SalePayment.h"
#include "ui/UIManager.h"

namespace Quillory::UI {
namespace {

using QUARN::Message::MessageManager;
using QUARN::Message::Msg;
namespace tw = engine::tween;

// A linear fade of an image's or a text's alpha; its colour stays free for other writers.
template <class Graphic>
void FadeAlpha(Graphic& graphic, float alpha, float duration) {
    const engine::Handle<Graphic> h(&graphic);
    tw::FloatTo(
        graphic, [h] { return h ? h->color.a : 0.0f; },
        [h](float a) {
            if (h) h->color.a = a;
        },
        alpha, duration)
        .SetEase(tw::Ease::Linear);
}

tw::TweenHandle AnchorYBy(engine::RectTransform& rect, float by, float duration) {
    const engine::Handle<engine::RectTransform> h(&rect);
    const float target = rect.AnchoredPosition().y + by;
    return tw::FloatTo(
               rect, [h] { return h ? h->AnchoredPosition().y : 0.0f; },
               [h](float y) {
                   if (h) h->SetAnchoredPosition({h->AnchoredPosition().x, y});
               },
               target, duration)
        .SetEase(tw::Ease::Linear);
}

// The rest place of a sliding part: local (0, 0, 0), in world space.
glm::vec3 RestWorld(const engine::Transform& part) {
    return part.Parent() ? part.Parent()->TransformPoint(glm::vec3(0.0f)) : glm::vec3(0.0f);
}

}  // namespace

engine::Camera& SellPanel::SellCamera() {
    if (engine::Camera* live = sellCamera.Get()) return *live;
    engine::GameObject* tagged = engine::Context::Current().scene.FindWithTag("SellCamera");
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
    double r = frac > 0.5 ? down + 1 : frac < 0.5 ? down : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    r = std::clamp(r, -2147483648.0, 2147483647.0);
    return static_cast<int>(r);
}

float SellPanel::SlideUnit() const {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera) return 1.0f;
    // A canvas over the screen is laid out in pixels: a unit is a tenth of its height, as a camera canvas
    // with the usual view of ten units would show it.
    return canvas->LastScaleFactor() * canvas->referenceResolution.y / 10.0f;
}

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
    v.Visit(auctionTimeUI);
    v.Visit(hammer);
    v.Visit(hammerFX);
    v.Visit(sellCamera);
}

void SellPanel::Wake() {
    auto& bus = MessageManager::Instance();
    const engine::Handle<SellPanel> self(this);
    bus.RegisterListener(static_cast<int>(GameMessage::SellUIBtn), [self](const Msg&) {
        if (SellPanel* p = self.Get()) {
            p->gameObject().SetActive(true);
            if (engine::Button* b = p->sellInAuction.Get()) b->gameObject().SetActive(true);
            p->curMoney = 0;
            p->percent = 0;
        }
    });
    if (engine::Button* b = sellInAuction.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnSellPressed();
        });
    bus.RegisterListener(static_cast<int>(GameMessage::Auction), [self](const Msg&) {
        if (self) self->OnAuction();
    });
    if (engine::Button* b = accept.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnAcceptPressed();
        });
    if (engine::Button* b = decline.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnDeclinePressed();
        });

    const float unit = SlideUnit();
    if (engine::Transform* box = OffersBox()) box->SetPosition(box->Position() + glm::vec3(0, 2 * unit, 0));
    if (engine::Button* b = accept.Get()) {
        b->transform().SetPosition(b->transform().Position() + glm::vec3(2 * unit, 0, 0));
    }
    if (engine::Button* b = decline.Get()) {
        b->transform().SetPosition(b->transform().Position() + glm::vec3(-2 * unit, 0, 0));
    }
    if (engine::Text* t = priceTxt.Get()) t->color.a = 0;
    if (engine::Image* img = priceImg.Get()) priceRect = img->GetComponent<engine::RectTransform>();
    if (engine::Transform* h = hammer.Get()) hammerRotate = h->EulerAngles();
}

void SellPanel::OnSellPressed() {
    Manager::UIManager::Instance().Trigger();
    if (engine::Button* b = sellInAuction.Get()) b->gameObject().SetActive(false);
    if (engine::ParticleEffect* fx = Manager::SceneManager::Instance().itemFX.Get()) fx->Stop();
    MessageManager::Instance().SendMsg(static_cast<int>(GameMessage::Transition), std::any(-1));
}

void SellPanel::OnAuction() {
    const int most = std::clamp(auctionMaxTime, 1, 20);
    auctionTime = engine::Context::Current().random.Range(1, most + 1);
    auctionIndex = 1;
    percent = Manager::GameManager::Instance().RightPercent();
    StartRoutine(StartAuction(true, 0));
}

bool SellPanel::Answerable(const engine::Button* button) const {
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
    MessageManager::Instance().SendMsg(static_cast<int>(GameMessage::Transition), std::any(Money));
    gameObject().SetActive(false);
}

void SellPanel::SlideIn(engine::Transform& part, bool SellPanel::*inPlace) {
    const engine::Handle<SellPanel> self(this);
    tw::LocalMoveTo(part, glm::vec3(0.0f), 1.0f).OnComplete([self, inPlace] {
        // It takes presses once it stands in place, and only for the offer still on show.
        SellPanel* p = self.Get();
        if (p && !p->answered) p->*inPlace = true;
    });
}

void SellPanel::SlideAway(engine::Transform& part, bool SellPanel::*inPlace, glm::vec3 offset) {
    // Away, it takes no press; and it always goes to the same hidden place, rest plus offset, so a part
    // that never came in does not drift.
    if (inPlace) this->*inPlace = false;
    tw::MoveTo(part, RestWorld(part) + offset, 1.0f);
}

void SellPanel::FlyPriceIn(bool isLast) {
    engine::Random& random = engine::Context::Current().random;
    const float x = random.Range(0.0f, static_cast<float>(money) * (1.0f + percent));
    curMoney = RoundPrice(x);
    if (engine::Text* t = priceTxt.Get()) t->text = "$" + std::to_string(curMoney);
    engine::Transform& figure = Manager::UIManager::Instance().GetRandomBuyer();
    engine::RectTransform* bubble = priceRect.Get();
    if (!bubble) return;
    World2UI(figure.Position() + glm::vec3(0, 2, 0), *bubble);
    answered = false;
    engine::Audio::Get().Play(engine::Sound::OfferPop);

    bubble->transform().SetLocalScale(glm::vec3(0.5f));
    if (engine::Text* t = priceTxt.Get()) t->color.a = 0;
    if (engine::Image* img = priceImg.Get()) img->color.a = 0;
    if (!isLast)
        if (engine::Transform* box = OffersBox()) tw::LocalMoveTo(*box, glm::vec3(0.0f), 1.0f);

    const engine::Handle<SellPanel> self(this);
    tw::ScaleTo(bubble->transform(), glm::vec3(1.0f), 0.4f).SetEase(tw::Ease::OutBack).OnComplete([self] {
        SellPanel* p = self.Get();
        if (!p) return;
        if (engine::Image* img = p->priceImg.Get()) FadeAlpha(*img, 1.0f, 0.2f);
        if (engine::Text* t = p->priceTxt.Get()) FadeAlpha(*t, 1.0f, 0.2f);
    });
    AnchorYBy(*bubble, 50.0f, 2.0f).OnComplete([self, isLast] {
        SellPanel* p = self.Get();
        if (!p || p->answered) return;  // answered before the buttons came: they stay away
        if (engine::Button* b = p->accept.Get()) p->SlideIn(b->transform(), &SellPanel::acceptIn);
        if (!isLast)
            if (engine::Button* b = p->decline.Get()) p->SlideIn(b->transform(), &SellPanel::declineIn);
    });
}

void SellPanel::FlyPriceOut() {
    const float unit = SlideUnit();
    if (engine::Button* b = accept.Get()) SlideAway(b->transform(), &SellPanel::acceptIn, {2 * unit, 0, 0});
    if (engine::Button* b = decline.Get())
        SlideAway(b->transform(), &SellPanel::declineIn, {-2 * unit, 0, 0});
    if (engine::Transform* box = OffersBox()) SlideAway(*box, nullptr, {0, 2 * unit, 0});

    engine::RectTransform* bubble = priceRect.Get();
    if (!bubble) return;
    const engine::Handle<SellPanel> self(this);
    tw::ScaleTo(bubble->transform(), glm::vec3(1.0f), 0.4f).SetEase(tw::Ease::OutBack).OnComplete([self] {
        SellPanel* p = self.Get();
        if (!p) return;
        if (engine::Image* img = p->priceImg.Get()) FadeAlpha(*img, 0.0f, 0.2f);
        if (engine::Text* t = p->priceTxt.Get()) FadeAlpha(*t, 0.0f, 0.2f);
    });
    AnchorYBy(*bubble, 200.0f, 2.0f);
}

void SellPanel::World2UI(glm::vec3 wpos, engine::RectTransform& uiTarget) {
    engine::Context& ctx = engine::Context::Current();
    const glm::vec3 screen = SellCamera().WorldToScreenPoint(wpos, ctx.screen);
    engine::RectTransform& canvas = QUARN::Util::Tools::Extend::Canvas();
    uiTarget.SetAnchoredPosition(canvas.ScreenToLocalPoint(glm::vec2(screen)));
}

}  // namespace Quillory::UI
