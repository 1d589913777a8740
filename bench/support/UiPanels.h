#pragma once
// UI elements over the desk's own, for the frame benchmarks.
#include <string>

#include "engine/core/Context.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bench {

constexpr int Panels = 8;
constexpr int RowsPerPanel = 20;  // an image and a text each: 40 elements a panel

// Panels of rows under the scene's canvas, as the shop and settings panels will bring.
inline int AddPanels(engine::Context& ctx) {
    engine::GameObject* canvas = ctx.scene.Find("Canvas");
    if (!canvas) return 0;
    int elements = 0;
    for (int p = 0; p < Panels; ++p) {
        engine::GameObject& panel =
            ctx.scene.CreateObject("Panel " + std::to_string(p), &canvas->transform());
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {480, 800};
        rect.SetAnchoredPosition({-300.0f + 80.0f * static_cast<float>(p), 0});
        for (int r = 0; r < RowsPerPanel; ++r) {
            engine::GameObject& icon = ctx.scene.CreateObject("Icon", &panel.transform());
            icon.AddComponent<engine::RectTransform>().SetAnchoredPosition(
                {-180, 380.0f - 40.0f * static_cast<float>(r)});
            icon.AddComponent<engine::Image>().color = engine::Color{0.9f, 0.8f, 0.3f, 1};
            engine::GameObject& label = ctx.scene.CreateObject("Label", &panel.transform());
            label.AddComponent<engine::RectTransform>().SetAnchoredPosition(
                {40, 380.0f - 40.0f * static_cast<float>(r)});
            label.AddComponent<engine::Text>().text = "Item " + std::to_string(r);
            elements += 2;
        }
    }
    return elements;
}

}  // namespace bench
