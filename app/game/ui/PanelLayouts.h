#pragma once
#include <string>

#include "app/game/ui/UiBuilder.h"
#include "ui/FinishPanel.h"
#include "ui/FirstLevelHint.h"
#include "ui/PlayPanel.h"

namespace quillory {

// The authored layouts of the panels on the desk, on the 1080 × 1920 reference canvas.
Quillory::UI::PlayPanel& LayPlayPanel(UiBuilder& ui, engine::Transform& canvas);
// The finish panel from its layout (read from `file`); throws ContentError naming the file and the element
// when one it binds to is not there.
Quillory::UI::FinishPanel& LayFinishPanel(UiBuilder& ui, engine::Transform& canvas,
                                          const engine::UiNodeDef& layout, const std::string& file);
// The first level's teaching hand over the desk (hidden until it has something to show).
Quillory::UI::FirstLevelHint& LayFirstLevelHint(UiBuilder& ui, engine::Transform& canvas);
// The full-screen transition cover, over every panel: open (fill 0) at the start.
engine::Image& LayTransitionCover(UiBuilder& ui, engine::Transform& canvas);

}  // namespace quillory
