#pragma once
#include <functional>
#include <string>

#include "app/game/data/UiLayoutFile.h"
#include "app/game/ui/UiSprites.h"
#include "engine/ui/UiBuilder.h"
#include "ui/SettingPanel.h"

namespace quillory {

// The settings menu from its layout: the gear, and under it the menu's buttons, which open downwards from
// the gear's centre. Laid with the vibration button; further switches join with AddMenuToggle. Throws
// ContentError naming the layout's file and the element when one it binds to is not there.
Quillory::UI::SettingPanel& LaySettingPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                            const UiLayout& layout);

// One more switch in the menu, under the last: a button of `sprite` shaped and marked like the vibration
// button, a vibration-button step further down. The
// panel reads `isOn` when it wakes and calls `toggle` (which stores the switch) on each press. Call before
// the panel manager wakes the panels.
void AddMenuToggle(engine::UiBuilder& ui, Quillory::UI::SettingPanel& panel, const std::string& name,
                   const std::string& sprite, std::function<bool()> isOn, std::function<void()> toggle);

}  // namespace quillory
