#include "app/game/ui/PanelLayouts.h"
#include "ui/StarGlow.h"

namespace quillory {
namespace {
const engine::Color Ink{0.18f, 0.12f, 0.26f, 1.0f};
const engine::Color Muted{0.55f, 0.48f, 0.52f, 1.0f};

// A result block with its title (child 0); its buttons follow.
engine::GameObject& Block(UiBuilder& ui, engine::Transform& card, const std::string& name,
                          const std::string& title, engine::Color titleColor) {
    engine::GameObject& block = ui.Stretched(name, card);
    engine::GameObject& titleObject =
        ui.Element("Title", block.transform(), {0.5f, 0.0f}, {0, 250}, {860, 120});
    ui.Text(titleObject, title, 92, titleColor).SetOutline(0.35f, engine::Color::White());
    block.SetActive(false);
    return block;
}
}  // namespace

Quillory::UI::FinishPanel& LayFinishPanel(UiBuilder& ui, engine::Transform& canvas) {
    engine::GameObject& root = ui.Stretched("FinishPanel", canvas);
    auto& panel = root.AddComponent<Quillory::UI::FinishPanel>();
    // The desk dims behind the card; the dim also keeps presses off the pens.
    ui.Image(ui.Stretched("Dim", root.transform()), "", {0.08f, 0.04f, 0.12f, 0.55f});

    engine::GameObject& card = ui.Element("Card", root.transform(), {0.5f, 0.5f}, {0, 10}, {960, 1320});
    ui.Image(card, "panel");
    engine::Transform& c = card.transform();

    // Three stars in an arch, each over its empty socket, with its glow behind.
    const glm::vec2 starAt[3] = {{-250, -200}, {0, -150}, {250, -200}};
    const float starSide[3] = {210, 260, 210};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at = starAt[i];
        const glm::vec2 side(starSide[i]);
        engine::GameObject& glow = ui.Element("StarFX", c, {0.5f, 1.0f}, at, side * 1.9f);
        ui.Image(glow, "glow").raycastTarget = false;
        glow.AddComponent<Quillory::UI::StarGlow>();
        glow.SetActive(false);
        panel.starsFXs.emplace_back(&glow);
        ui.Image(ui.Element("StarSocket", c, {0.5f, 1.0f}, at, side), "star_empty").preserveAspect = true;
        engine::GameObject& star = ui.Element("Star", c, {0.5f, 1.0f}, at, side);
        ui.Image(star, "star_full").preserveAspect = true;
        star.transform().SetLocalScale(glm::vec3(0.0f));
        panel.stars.emplace_back(star.GetComponent<engine::RectTransform>());
    }

    // The drawn picture beside the finished one.
    const struct {
        const char* name;
        const char* caption;
        float x;
    } frames[] = {{"Drawn", "YOURS", -222}, {"Goal", "GOAL", 222}};
    for (const auto& f : frames) {
        engine::GameObject& frame = ui.Element(f.name, c, {0.5f, 0.5f}, {f.x, 150}, {410, 410});
        ui.Image(frame, "pill", {0.95f, 0.92f, 0.89f, 1});
        frame.GetComponent<engine::Image>()->sliceScale = 0.7f;  // gentler corners than a pill
        engine::GameObject& picture =
            ui.Element("Picture", frame.transform(), {0.5f, 0.5f}, {0, 0}, {370, 370});
        engine::Image& image = ui.Image(picture, "");
        image.preserveAspect = true;
        (f.x < 0 ? panel.draw : panel.origin) = &image;
        ui.Text(ui.Element("Caption", frame.transform(), {0.5f, 0.0f}, {0, -42}, {400, 60}), f.caption, 40,
                Muted);
    }

    // The accuracy and its bar.
    panel.progressTxt =
        &ui.Text(ui.Element("Accuracy", c, {0.5f, 0.5f}, {0, -176}, {900, 110}), "0% ACCURATE", 80, Ink);
    engine::GameObject& bar = ui.Element("Bar", c, {0.5f, 0.5f}, {0, -270}, {780, 64});
    ui.Image(bar, "pill", {0.88f, 0.83f, 0.80f, 1});
    engine::GameObject& fill = ui.Element("Fill", bar.transform(), {0.5f, 0.5f}, {0, 0}, {760, 46});
    panel.progressImg = &ui.Image(fill, "bar_fill");
    panel.progressImg->fillMethod = engine::FillMethod::Horizontal;
    panel.progressImg->fillAmount = 0;

    // A failed drawing offers the level again first (its next button, child 1) and, smaller beside it, the
    // way on to the bag (child 2).
    engine::GameObject& fail = Block(ui, c, "Fail", "TRY AGAIN!", {0.93f, 0.36f, 0.27f, 1});
    ui.Button("RetryButton", fail.transform(), {0.5f, 0.0f}, {-142, 112}, {480, 176}, "button_orange",
              "RETRY", "icon_retry");
    ui.Button("SkipButton", fail.transform(), {0.5f, 0.0f}, {252, 106}, {260, 132}, "button_blue", "SKIP");
    panel.fail = &fail;
    engine::GameObject& complete = Block(ui, c, "Complete", "WELL DONE!", {0.24f, 0.70f, 0.30f, 1});
    ui.Button("NextButton", complete.transform(), {0.5f, 0.0f}, {0, 112}, {440, 176}, "button_green", "NEXT",
              "icon_next");
    panel.complete = &complete;
    root.SetActive(false);
    return panel;
}

}  // namespace quillory
