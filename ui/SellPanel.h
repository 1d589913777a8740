#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// Sells the finished item: a button that starts the sale, then in the sell scene an auction of a random
// number of offers, each a price bubble over a random buyer with accept and decline. The last offer can only
// be accepted. Accepting strikes the hammer, the buyer performs, and 3 s later the price goes to the play
// panel through Transition.
//
// Nothing of the sale covers the rest of the interface: the stars and the offers box sit under the top row
// and beside the goal card, and each bubble moves the least it must to stay clear of them, of the buttons
// and of `keepClear`, all measured on screen when the offer is made. Away, the buttons and the box stand
// fully off screen; the box slides in from the right, under the top row.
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
    // Hangs from the bubble's bottom and reaches down to the buyer's head wherever the bubble had to move.
    engine::Handle<engine::Image> pointer;
    int auctionMaxTime = 4;  // 1..20
    int auctionTime = 0;
    engine::Handle<engine::Text> auctionTimeUI;  // its parent is the offers box
    engine::Handle<engine::Transform> hammer;
    engine::Handle<engine::ParticleEffect> hammerFX;
    glm::vec3 hammerRotate{0.0f};
    int money = 200;
    int curMoney = 0;
    float percent = 0;
    float drawnScore = 0;  // the last drawing's score, as its FinishDraw told it
    int auctionIndex = 0;
    // Laid out by the sale's assembly: the interface of the desk that stays on screen during the sale.
    std::vector<engine::Handle<engine::RectTransform>> topRow;  // level, wallet, settings
    engine::Handle<engine::RectTransform> goalCard;
    // The drawing's stars: the row that shows them and, in it, one lit star per star earned.
    engine::Handle<engine::RectTransform> starsRow;
    std::vector<engine::Handle<engine::GameObject>> stars;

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
    // Stars earned by a score, by the finish panel's bands.
    [[nodiscard]] static int StarsFor(float score);
    // Places the stars row and the offers box side by side under the top row, right of the goal card,
    // shrunk to fit.
    void LayOut();
    // Puts the buttons and the box at their places away at once, for the screen as it is now.
    void SendAway();

    // Whether a button stands in place and takes presses.
    [[nodiscard]] bool Answerable(const engine::Button* button) const;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void OnSellPressed();
    void OnAcceptPressed();
    void OnDeclinePressed();
    void OnAuction();
    void SlideIn(engine::Transform& part, bool SellPanel::*inPlace);
    void SlideAway(engine::Transform& part, bool SellPanel::*inPlace, float side);
    // Moves the bubble, placed at the buyer, the least it must to stay clear while it shows.
    void KeepBubbleClear(engine::RectTransform& bubble);
    // Turns and stretches the pointer from the bubble's bottom to `head` (a screen point).
    void AimPointer(engine::RectTransform& bubble, glm::vec2 head);
    [[nodiscard]] engine::Transform* OffersBox() const;
    [[nodiscard]] float CanvasScale() const;

    engine::Handle<engine::Camera> sellCamera;
    // Whether each button stands in place: only then does it take a press.
    bool acceptIn = false;
    bool declineIn = false;
    engine::tween::TweenHandle leavingRise;  // the rise of the bubble that is going away
    bool answered = true;                    // no offer on show, or the one on show has had its answer
};

}  // namespace Quillory::UI
