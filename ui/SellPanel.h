#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// Sells the finished item: a button that starts the sale, then in the sell scene an auction of a random
// number of offers, each a price bubble over a random buyer with accept and decline. The last offer can only
// be accepted. Accepting strikes the hammer, the buyer performs, and 3 s later the price goes to the play
// panel through Transition.
//
// Each offer is answered once: the buttons take a press only while they stand in place (a button that is
// away cannot be pressed), and a press locks both until the next offer brings them back.
class SellPanel final : public engine::ComponentOf<SellPanel, UIPanel> {
public:
    engine::Handle<engine::Button> sellInAuction;
    engine::Handle<engine::Button> accept;
    engine::Handle<engine::Button> decline;
    engine::Handle<engine::Text> priceTxt;
    engine::Handle<engine::Image> priceImg;
    engine::Handle<engine::RectTransform> priceRect;
    int auctionMaxTime = 4;  // 1..20
    int auctionTime = 0;
    engine::Handle<engine::Text> auctionTimeUI;  // its parent is the offers box
    engine::Handle<engine::Transform> hammer;
    engine::Handle<engine::ParticleEffect> hammerFX;
    glm::vec3 hammerRotate{0.0f};
    int money = 200;
    int curMoney = 0;
    float percent = 0;
    int auctionIndex = 0;

    // The camera tagged "SellCamera", looked up on first use and again once it is gone.
    [[nodiscard]] engine::Camera& SellCamera();

    void Wake() override;
    engine::Routine StartAuction(bool InorOut, int Money);
    void FlyPriceIn(bool isLast);
    void FlyPriceOut();
    void World2UI(glm::vec3 wpos, engine::RectTransform& uiTarget);

    // "1 OFFER REMAINING", otherwise "{0} OFFERS REMAINING".
    [[nodiscard]] static std::string OffersText(int last);
    // To the nearest whole number, an exact half to the even neighbour.
    [[nodiscard]] static int RoundPrice(float x);
    // One world unit of the slides, in the canvas's world space (pixels for a canvas over the screen).
    [[nodiscard]] float SlideUnit() const;

    // Whether a button stands in place and takes presses.
    [[nodiscard]] bool Answerable(const engine::Button* button) const;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void OnSellPressed();
    void OnAcceptPressed();
    void OnDeclinePressed();
    void OnAuction();
    void SlideIn(engine::Transform& part, bool SellPanel::*inPlace);
    void SlideAway(engine::Transform& part, bool SellPanel::*inPlace, glm::vec3 offset);
    [[nodiscard]] engine::Transform* OffersBox() const;

    engine::Handle<engine::Camera> sellCamera;
    // Whether each button stands in place: only then does it take a press.
    bool acceptIn = false;
    bool declineIn = false;
    bool answered = true;  // no offer on show, or the one on show has had its answer
};

}  // namespace Quillory::UI
