#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "play/BestStars.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// Opens when a drawing is scored: the drawn picture beside the finished one, the accuracy counting up
// from 0 with a progress bar, a continuous vibration and up to three stars, then the `fail` or the
// `complete` block with its next button (child 1 of the block; any later child is a further button beside
// it, which grows in with it). Every button of the blocks closes the panel; what follows is the scene's.
// The level never moves on by itself.
class FinishPanel final : public engine::ComponentOf<FinishPanel, UIPanel> {
public:
    // Star bands of the count-up: the first star from 0.3, the second from 0.6, the third from 0.9;
    // the complete block from 0.5.
    static constexpr float FirstStar = Manager::BestStars::FirstStar,
                           SecondStar = Manager::BestStars::SecondStar,
                           ThirdStar = Manager::BestStars::ThirdStar, Pass = 0.5f;

    engine::Handle<engine::GameObject> fail;      // child 1 is its next button
    engine::Handle<engine::GameObject> complete;  // child 1 is its next button
    engine::Handle<engine::GameObject> star;      // unused
    std::vector<engine::Handle<engine::RectTransform>> stars;
    std::vector<engine::Handle<engine::GameObject>> starsFXs;  // one effect per star
    engine::Handle<engine::Image> draw;
    engine::Handle<engine::Image> origin;
    engine::Handle<engine::Transform> compare;  // unused
    engine::Handle<engine::Text> progressTxt;
    engine::Handle<engine::Image> progressImg;
    engine::Handle<engine::Transform> nextBtn;  // set by the count-up to the button it shows
    float percent = 0;                          // the share shown so far

    // Subscribes to FinishDraw and binds every button of both blocks to closing the panel.
    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    void HideStars();
    void ShowStar(int index);
    void CompareSprite(const engine::SpritePtr& drawn, const engine::SpritePtr& finished);
    void ShowPanelPercent(float Percent);
    void ShowProgress(float progress);
    // The blocks' buttons' press: hides the stars, deactivates the blocks and closes the panel.
    void Next();

private:
    void OnFinishDraw(float score);
    int dingedStar = -1;  // the star whose ding has played: ShowStar repeats every counted frame
    engine::Routine ShowPercent(float Percent);
};

// "N% ACCURATE" for a share 0..1, N rounded to a whole number; written into `out` without allocating
// once it has room.
void FormatAccuracy(float progress, std::string& out);

}  // namespace Quillory::UI
