#pragma once
#include "app/game/ui/UiBuilder.h"
#include "ui/FinishPanel.h"
#include "ui/FirstLevelHint.h"
#include "ui/PlayPanel.h"

namespace quillory {

// The authored layouts of the panels on the desk, on the 1080 × 1920 reference canvas.
Quillory::UI::PlayPanel& LayPlayPanel(UiBuilder& ui, engine::Transform& canvas);
Quillory::UI::FinishPanel& LayFinishPanel(UiBuilder& ui, engine::Transform& canvas);
// The first level's teaching hand over the desk (hidden until it has something to show).
Quillory::UI::FirstLevelHint& LayFirstLevelHint(UiBuilder& ui, engine::Transform& canvas);
// The full-screen transition cover, over every panel: open (fill 0) at the start.
engine::Image& LayTransitionCover(UiBuilder& ui, engine::Transform& canvas);

}  // namespace quillory
