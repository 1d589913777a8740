#include "app/game/ui/SettingPanelLayout.h"

namespace quillory {
namespace {

constexpr glm::vec2 GearAt{104, -96};  // from the top left corner
constexpr float Side = 140;            // every round button
constexpr float Step = 170;            // between the menu's buttons

// A round button with its off-marker as first child, at `slot` places under the gear (1 the first).
engine::Button& MenuButton(UiBuilder& ui, engine::Transform& menu, const std::string& name,
                           const std::string& sprite, int slot) {
    engine::GameObject& o =
        ui.Element(name, menu, {0.5f, 0.5f}, {0, -Step * static_cast<float>(slot)}, {Side, Side});
    ui.Image(o, sprite).preserveAspect = true;
    auto& button = o.AddComponent<engine::Button>();
    // Shown at first so that the panel gathers its image with the button's, to fade them together.
    engine::GameObject& marker = ui.Stretched("OffMarker", o.transform());
    ui.Image(marker, "off_marker").preserveAspect = true;
    return button;
}

}  // namespace

Quillory::UI::SettingPanel& LaySettingPanel(UiBuilder& ui, engine::Transform& canvas) {
    engine::GameObject& root = ui.Stretched("SettingPanel", canvas);
    auto& panel = root.AddComponent<Quillory::UI::SettingPanel>();
    // The menu first, so its buttons slide out from under the gear.
    engine::GameObject& menu = ui.Element("Menu", root.transform(), {0.0f, 1.0f}, GearAt, {0, 0});
    panel.vibratorBtn = &MenuButton(ui, menu.transform(), "VibratorButton", "button_vibrate", 1);
    engine::GameObject& gear =
        ui.Element("SettingButton", root.transform(), {0.0f, 1.0f}, GearAt, {Side, Side});
    ui.Image(gear, "button_gear").preserveAspect = true;
    panel.settingBtn = &gear.AddComponent<engine::Button>();
    return panel;
}

void AddMenuToggle(UiBuilder& ui, Quillory::UI::SettingPanel& panel, const std::string& name,
                   const std::string& sprite, std::function<bool()> isOn, std::function<void()> toggle) {
    engine::Button* vibration = panel.vibratorBtn.Get();
    if (!vibration || !vibration->transform().Parent()) return;
    const int slot = 2 + static_cast<int>(panel.toggles.size());
    engine::Button& button = MenuButton(ui, *vibration->transform().Parent(), name, sprite, slot);
    panel.toggles.push_back({name, &button, std::move(isOn), std::move(toggle)});
}

}  // namespace quillory
