/*
 * Lays the pieces that the full-screen menus have in common. LaySheet comes first and returns the
 * sheet, the caller adds its content to that, and LaySheetHeader then goes on top. LayDeskButton
 * stands apart from the sheet, under the panel's root.
 */
#include "app/game/ui/MenuPanels.h"

namespace quillory {
namespace {
const engine::Color Outline{0.10f, 0.06f, 0.16f, 0.9f};
// How far the backdrop and the header reach past the canvas, which keeps to the safe area: under a notch or
// a home bar the sheet goes on, not the desk.
constexpr float PastSafeArea = 600.0f;
}  // namespace

engine::GameObject& LaySheet(engine::UiBuilder& ui, engine::Transform& root, const MenuLayout& layout) {
    engine::GameObject& sheet = ui.Stretched("Sheet", root);
    engine::GameObject& backdrop = ui.Stretched("Backdrop", sheet.transform());
    // On a stretched rectangle sizeDelta adds to the parent's size: 1200 more each way is 600 past
    // every edge.
    backdrop.GetComponent<engine::RectTransform>()->sizeDelta = {2 * PastSafeArea, 2 * PastSafeArea};
    ui.Image(backdrop, "", layout.sheet.backdrop);
    return sheet;
}

engine::Button& LaySheetHeader(engine::UiBuilder& ui, engine::Transform& sheet, const MenuLayout& layout,
                               const std::string& title) {
    const float h = layout.sheet.header;
    // The bottom edge lands `h` below the sheet's top and the rest reaches upwards. With h = 200
    // the header is 800 tall and its centre 200 above the top edge, so it spans from 600 above to
    // 200 below.
    engine::GameObject& header = ui.Element("Header", sheet, {0.5f, 1.0f}, {0, (PastSafeArea - h) * 0.5f},
                                            {2 * PastSafeArea, h + PastSafeArea});
    auto* rect = header.GetComponent<engine::RectTransform>();
    // Spreading the anchors along the top edge turns the 1200 from a fixed width into an addition
    // to the sheet's width, 600 on each side.
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    ui.Image(header, "", layout.sheet.headerColor);
    // Placed from the header's bottom edge, because the header's own centre may lie above the
    // sheet.
    engine::GameObject& text =
        ui.Element("Title", header.transform(), {0.5f, 0.0f}, {0, h * 0.5f + 4}, {700, h});
    ui.Text(text, title, layout.sheet.title, engine::Color::White()).SetOutline(0.3f, Outline);
    // A child of the sheet, not of the header, so that its offset counts from the sheet's corner
    // and not from the header's, 600 further out.
    engine::GameObject& close = ui.Element("CloseButton", sheet, {1.0f, 1.0f}, layout.sheet.close,
                                           {layout.buttons.side, layout.buttons.side});
    ui.Image(close, "button_close").preserveAspect = true;
    return close.AddComponent<engine::Button>();
}

engine::Button& LayDeskButton(engine::UiBuilder& ui, engine::Transform& root, const MenuLayout& layout,
                              glm::vec2 offset, const std::string& sprite, const std::string& name) {
    engine::GameObject& o =
        ui.Element(name, root, {1.0f, 1.0f}, offset, {layout.buttons.side, layout.buttons.side});
    ui.Image(o, sprite).preserveAspect = true;
    return o.AddComponent<engine::Button>();
}

}  // namespace quillory
