#pragma once
#include "app/game/data/UiLayoutFile.h"
#include "app/game/ui/UiSprites.h"
#include "engine/ui/UiBuilder.h"
#include "ui/FinishPanel.h"
#include "ui/FirstLevelHint.h"
#include "ui/PlayPanel.h"

namespace quillory {

// The panels on the desk, laid from their layouts (assets/layouts/) on the 1080 × 1920 reference canvas.
// Each throws ContentError naming the layout's file and the element when one it binds to is not there.
Quillory::UI::PlayPanel& LayPlayPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                      const UiLayout& layout);
Quillory::UI::FinishPanel& LayFinishPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                          const UiLayout& layout);
// The first level's teaching hand over the desk (hidden until it has something to show).
Quillory::UI::FirstLevelHint& LayFirstLevelHint(engine::UiBuilder& ui, engine::Transform& canvas,
                                                const UiLayout& layout);
// The full-screen transition cover, over every panel: open (fill 0) at the start.
engine::Image& LayTransitionCover(engine::UiBuilder& ui, engine::Transform& canvas, const UiLayout& layout);

}  // namespace quillory
