#pragma once
#include <cmath>
#include <memory>

#include "engine/core/Context.h"
#include "engine/paint/HitEmitter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Texture.h"
#include "scene/Paper.h"
#include "scene/PaperTemplate.h"
#include "support/SteppedContext.h"

namespace quillory_test {

// A running game with the authored sheet template and a level's three pictures.
class SheetKit {
public:
    static constexpr engine::Color32 kGrey{200, 200, 200, 255};

    SheetKit()
        : templatePaper(&Quillory::Mono::LoadPaperTemplate(QUILLORY_SOURCE_DIR "/assets/paper.json")),
          grey(Outline(300)),
          film(std::make_shared<engine::Texture>(300, 300, engine::Color32{255, 255, 255, 40})),
          colorful(Gradient(300)) {}

    // A fresh sheet made from the template.
    [[nodiscard]] Quillory::Mono::Paper& NewSheet() {
        return *ctx.scene.Instantiate(templatePaper->gameObject()).GetComponent<Quillory::Mono::Paper>();
    }

    // A pen whose brush paints while it is enabled; starts lifted well above the desk.
    engine::GameObject& Pen(engine::Color color, float radius) {
        engine::GameObject& pen = ctx.scene.CreateObject("pen");
        auto& brush = pen.AddComponent<engine::PaintSphere>();
        brush.color = color;
        brush.radius = radius;
        pen.AddComponent<engine::HitEmitter>();
        pen.transform().SetPosition({0, 5, 0});
        return pen;
    }

    // A grey sheet with a darker ring, as an outline picture looks.
    static engine::TexturePtr Outline(int size) {
        auto t = std::make_shared<engine::Texture>(size, size, kGrey);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (std::abs(r - size * 0.35f) < 1.5f) t->SetPixel(x, y, {90, 90, 90, 255});
            }
        t->TakeDirty();
        return t;
    }

    static engine::TexturePtr Gradient(int size) {
        auto t = std::make_shared<engine::Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                t->SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 255 / size),
                             static_cast<std::uint8_t>(y * 255 / size), 160, 255});
        t->TakeDirty();
        return t;
    }

    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    Quillory::Mono::Paper* templatePaper;
    engine::TexturePtr grey, film, colorful;
};

}  // namespace quillory_test
