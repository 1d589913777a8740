#pragma once
#include "anim/CoinTweenPanel.h"
#include "content/base/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/PlayPanelTransition.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// The panel that stays on screen through play: the wallet, the level label, the play button of the
// draw-together mode, the preview of the finished picture, the paste button and the hint to hold and tear.
// While the film may be torn it tears it a little further on every frame a press is held.
class PlayPanel final : public engine::ComponentOf<PlayPanel, UIPanel> {
public:
    static constexpr const char* DrawMoney = "QuilloryMoney";

    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> pasteBtn;
    engine::Handle<engine::GameObject> colorfulPaperUI;  // the preview
    engine::Handle<engine::Image> colorfulPicture;       // the picture inside the preview
    engine::Handle<engine::Image> transitionImg;         // the full-screen cover: fill 0 open, 1 closed
    engine::Handle<engine::Text> moneyTxt;
    engine::Handle<engine::RectTransform> moneyImg;  // the wallet's coin, where earned coins land
    int money = 0;                                   // what the wallet shows
    engine::Handle<engine::GameObject> tip;
    // The ring shown while the press that tears the film is held, and its part that fills as the film
    // comes off.
    engine::Handle<engine::GameObject> tearRing;
    engine::Handle<engine::Image> tearFill;
    engine::Handle<engine::Text> levelTxt;          // "LEVEL 3"
    engine::Handle<CoinTweenPanel> coinTweenPanel;  // the coins of a paid sale fly from here to moneyImg

    // Reads the wallet, subscribes to its messages, binds its buttons and starts the breathing tweens.
    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    // The wallet as stored: 0 on a fresh install.
    [[nodiscard]] static int SavedWallet();
    // The wallet's text: the amount in short form.
    void ShowMoney();
    // The level transition for a Transition message (the sale's end, or the way to it): see
    // PlayPanelTransition.h.
    void StartTransition(int get);

protected:
    // Every frame: the tearing step.
    void OnUpdate(float dt) override;

private:
    void OnDrawTogetherMode(bool show);
    void OnEnterLevel(const Quillory::Base::LevelData& level);
    void OnPasteUIBtn(bool show);
    void OnPlayPressed();
    void OnPastePressed();

    TransitionParts transition;  // what the running transition works on
};

}  // namespace Quillory::UI
