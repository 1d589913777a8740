/*
 * Draws a play button and ties it to the message that says when it may be pressed. Create builds
 * the button with its label, puts the controlling component on the canvas and hides the button.
 * From then on a DrawTogetherMode message reaches Show through the listener that OnCreate
 * registers. A press hides the button again and then calls DrawTogether on the game manager.
 */
#include "app/game/PlayButtonStandIn.h"

#include <any>
#include <cmath>

#include "engine/haptics/Haptics.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "play/GameManager.h"

namespace quillory {
namespace {

// A rounded, softly shaded pill so the button reads as a button.
engine::SpritePtr PillSprite() {
    constexpr int w = 384, h = 144, radius = 60;
    auto tex = std::make_shared<engine::Texture>(w, h);
    tex->name = "play-button";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clamping x to 60..324 picks the nearest point on the pill's middle line, so d is the
            // distance to the outline, negative inside. In the middle columns row 11 gives d = 0.5
            // and alpha 0, while row 12 gives d = -0.5 and alpha 1.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, static_cast<float>(radius),
                                        static_cast<float>(w - radius));
            const float cy = static_cast<float>(h) * 0.5f;
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) -
                            static_cast<float>(radius);
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float shade =
                0.86f + 0.14f * static_cast<float>(y) / static_cast<float>(h);  // lighter at the top
            tex->SetPixel(x, y, engine::ToColor32({shade, shade, shade, alpha}));
        }
    return engine::Sprite::Whole(tex);
}

}  // namespace

PlayButtonStandIn& PlayButtonStandIn::Create(engine::GameObject& canvas) {
    engine::Scene& scene = canvas.scene();
    engine::GameObject& button = scene.CreateObject("PlayButton", &canvas.transform());
    button.layer = 5;
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {420.0f, 160.0f};
    rect.SetAnchoredPosition({0.0f, 230.0f});
    auto& image = button.AddComponent<engine::Image>();
    image.sprite = PillSprite();
    image.color = {0.36f, 0.78f, 0.38f, 1.0f};
    button.AddComponent<engine::Button>();

    engine::GameObject& label = scene.CreateObject("Label", &button.transform());
    label.layer = 5;
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "PLAY";
    text.fontSize = 72;
    text.color = engine::Color::White();

    // The component sits on the canvas, not on the button, so hiding the button leaves the
    // component's own object active.
    auto& standIn = canvas.AddComponent<PlayButtonStandIn>();
    standIn.button = &button;
    standIn.Show(false);
    return standIn;
}

void PlayButtonStandIn::OnCreate() {
    // The listener holds a handle that tests false once the component is gone, so a late message
    // does nothing. The message has to carry a bool.
    const engine::Handle<PlayButtonStandIn> self(this);
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::DrawTogetherMode), [self](const QUARN::Message::Msg& msg) {
            if (self) self->Show(msg.DataAs<bool>());
        });
}

void PlayButtonStandIn::Show(bool show) {
    if (!button) return;
    button->SetActive(show);
    auto* b = button->GetComponent<engine::Button>();
    if (!b) return;
    const engine::Handle<PlayButtonStandIn> self(this);
    // Clearing first keeps a single listener however often Show runs; after two messages a press
    // would otherwise call DrawTogether twice.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self] {
        if (!self) return;
        // A button press: the tick first, then the button goes, then it acts.
        engine::Haptics::Get().Play(engine::HapticType::LightImpact);
        self->Show(false);
        Quillory::Manager::GameManager::Instance().DrawTogether();
    });
}

}  // namespace quillory
