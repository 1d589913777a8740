#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "ui/PlayPanelTransition.h"
#include "ui/UIPanel.h"

namespace quillory {

// The play panel's wallet, cover and coin flight until the play panel takes them over: shows the stored
// money, and on Transition runs the level transition.
class PlayPanelStandIn final : public engine::ComponentOf<PlayPanelStandIn, Quillory::UI::UIPanel> {
public:
    Quillory::UI::TransitionParts parts;
    std::int32_t money = 0;

    void Wake() override;
    void VisitReferences(engine::ReferenceVisitor& v) override;

    // Builds the wallet (coin icon and amount, top left), the coin panel and the cover under `canvas`.
    static PlayPanelStandIn& Create(engine::GameObject& canvas, engine::GameObject& coinTemplate);
    // The coin template the panel copies, made in the templates scene.
    static engine::GameObject& CoinTemplate(engine::Scene& templates, engine::SpritePtr coin);
};

}  // namespace quillory
