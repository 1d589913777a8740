/*
 * Builds the settings menu from its layout and lets callers add switches to it. The vibration
 * button is the pattern for the others: AddMenuToggle takes its parent, anchors, size, spacing and
 * off marker from it, so LaySettingPanel has to run first. Each added switch is recorded in the
 * panel's list, whose length also decides where the next one goes.
 */
#include "app/game/ui/SettingPanelLayout.h"

#include "app/game/data/LayoutParts.h"

namespace quillory {

Quillory::UI::SettingPanel& LaySettingPanel(engine::UiBuilder& ui, engine::Transform& canvas,
                                            const UiLayout& layout) {
    engine::GameObject& root = ui.Build(layout.root, canvas);
    const LayoutParts parts(root, layout.file);
    auto& panel = root.AddComponent<Quillory::UI::SettingPanel>();
    panel.vibratorBtn = &parts.Get<engine::Button>("Menu/VibratorButton", "button");
    panel.settingBtn = &parts.Get<engine::Button>("SettingButton", "button");
    (void)parts.Get<engine::Image>("Menu/VibratorButton/OffMarker", "image");
    return panel;
}

void AddMenuToggle(engine::UiBuilder& ui, Quillory::UI::SettingPanel& panel, const std::string& name,
                   const std::string& sprite, std::function<bool()> isOn, std::function<void()> toggle) {
    engine::Button* vibration = panel.vibratorBtn.Get();
    // Without a vibration button under a parent there is nothing to copy, and the switch is left
    // out without an error.
    if (!vibration || !vibration->transform().Parent()) return;
    // Like the vibration button, which stands one step under the gear: `slot` steps down.
    const auto& like = *vibration->GetComponent<engine::RectTransform>();
    // The vibration button is slot 1. If it stands at (0, -150), the first switch gets slot 2 and
    // (0, -300), the next slot 3 and (0, -450). Multiplying works because positions count from the
    // gear's centre.
    const float slot = 2.0f + static_cast<float>(panel.toggles.size());
    engine::GameObject& o = ui.Element(name, *vibration->transform().Parent(), like.anchorMin, like.anchorMax,
                                       like.AnchoredPosition() * slot, like.sizeDelta);
    ui.Image(o, sprite).preserveAspect = true;
    auto& button = o.AddComponent<engine::Button>();
    // Shown at first so that the panel gathers its image with the button's, to fade them together.
    const engine::Image& marker =
        *vibration->transform().Children().front()->gameObject().GetComponent<engine::Image>();
    // The marker copied is the vibration button's first child, so in the layout that child must be
    // the one that carries the marker image.
    ui.Image(ui.Stretched("OffMarker", o.transform()), marker.sprite, marker.color).preserveAspect =
        marker.preserveAspect;
    panel.toggles.push_back({name, &button, std::move(isOn), std::move(toggle)});
}

}  // namespace quillory
