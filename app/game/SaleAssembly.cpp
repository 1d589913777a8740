#include "app/game/SaleAssembly.h"

#include "anim/CoinTweenPanel.h"
#include "app/game/SaleSprites.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayer.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

engine::Text& Label(engine::UiBuilder& ui, const char* name, engine::Transform& parent, const char* text,
                    float size, engine::Color color) {
    return ui.Text(ui.Stretched(name, parent), text, size, color);
}

// A pill button at its rest place: the slides start from local (0, 0, 0), so each sits under a holder
// object that marks where it rests.
engine::Button& PillButton(engine::UiBuilder& ui, const char* name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 at, glm::vec2 size, engine::Color color,
                           const char* text) {
    engine::GameObject& holder = ui.Element(std::string(name) + "Place", parent, anchor, at, {0, 0});
    engine::GameObject& go = ui.Element(name, holder.transform(), {0.5f, 0.5f}, {0, 0}, size);
    ui.Image(go,
             RoundedRectSprite(static_cast<int>(size.x), static_cast<int>(size.y),
                               static_cast<int>(size.y * 0.45f)),
             color);
    Label(ui, "Label", go.transform(), text, size.y * 0.36f, engine::Color::White());
    return go.AddComponent<engine::Button>();
}

Quillory::UI::SellPanel& BuildSellPanel(engine::Scene& scene, engine::GameObject& canvas,
                                        const SellScenery& s) {
    engine::UiBuilder ui(scene);
    engine::GameObject& panel = ui.Stretched("SellPanel", canvas.transform());

    engine::Button& sell = PillButton(ui, "SellInAuction", panel.transform(), {0.5f, 0}, {0, 300}, {640, 170},
                                      {0.96f, 0.62f, 0.16f, 1}, "SELL AT AUCTION");
    engine::Button& accept = PillButton(ui, "Accept", panel.transform(), {0.5f, 0}, {250, 190}, {400, 150},
                                        {0.30f, 0.74f, 0.36f, 1}, "ACCEPT");
    engine::Button& decline = PillButton(ui, "Decline", panel.transform(), {0.5f, 0}, {-250, 190}, {400, 150},
                                         {0.88f, 0.32f, 0.32f, 1}, "DECLINE");

    // The offers box at the top, under the wallet's row and beside the goal preview (the panel lays it out
    // for the screen at each offer).
    engine::GameObject& boxPlace =
        ui.Element("OffersBoxPlace", panel.transform(), {0.5f, 1}, {190, -290}, {0, 0});
    engine::GameObject& box = ui.Element("OffersBox", boxPlace.transform(), {0.5f, 0.5f}, {0, 0}, {600, 110});
    ui.Image(box, RoundedRectSprite(600, 110, 52), {0.16f, 0.12f, 0.20f, 0.78f}).raycastTarget = false;
    engine::Text& offers = Label(ui, "AuctionTimeUI", box.transform(), "", 46, {1.0f, 0.86f, 0.35f, 1});

    // The drawing's stars, beside the offers box: a dim socket for each, lit over it when earned.
    engine::GameObject& starsRow =
        ui.Element("StarsRow", panel.transform(), {0.5f, 1}, {-150, -290}, {260, 110});
    ui.Image(starsRow, RoundedRectSprite(260, 110, 52), {0.16f, 0.12f, 0.20f, 0.78f}).raycastTarget = false;
    const engine::SpritePtr star = StarSprite(76);
    std::vector<engine::Handle<engine::GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{static_cast<float>(i - 1) * 78.0f, 2};
        engine::GameObject& socket =
            ui.Element("StarSocket", starsRow.transform(), {0.5f, 0.5f}, at, {76, 76});
        ui.Image(socket, star, {0.05f, 0.03f, 0.07f, 0.55f}).raycastTarget = false;
        engine::GameObject& lit = ui.Element("Star", starsRow.transform(), {0.5f, 0.5f}, at, {76, 76});
        ui.Image(lit, star, {1.0f, 0.80f, 0.22f, 1}).raycastTarget = false;
        stars.emplace_back(&lit);
    }
    starsRow.SetActive(false);

    // The price bubble, placed over the buyer each offer, and its pointer down to the buyer's head.
    engine::GameObject& bubble = ui.Element("PriceImg", panel.transform(), {0.5f, 0.5f}, {0, 0}, {330, 146});
    bubble.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};  // the pointer hangs from here
    engine::Image& bubbleImage = ui.Image(bubble, BubbleSprite(330, 146, 60, 0), {1, 1, 1, 0});
    bubbleImage.raycastTarget = false;
    engine::GameObject& pointer = ui.Element("Pointer", bubble.transform(), {0.5f, 0.0f}, {0, 2}, {60, 46});
    pointer.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};  // its base, under the bubble
    engine::Image& pointerImage = ui.Image(pointer, PointerSprite(60, 46), {1, 1, 1, 0});
    pointerImage.raycastTarget = false;
    engine::GameObject& priceNode =
        ui.Element("PriceTxt", bubble.transform(), {0.5f, 0.5f}, {0, 0}, {320, 140});
    engine::Text& price = ui.Text(priceNode, "", 84, {0.20f, 0.55f, 0.22f, 1});

    auto& sellPanel = panel.AddComponent<Quillory::UI::SellPanel>();
    sellPanel.sellInAuction = &sell;
    sellPanel.accept = &accept;
    sellPanel.decline = &decline;
    sellPanel.priceTxt = &price;
    sellPanel.priceImg = &bubbleImage;
    sellPanel.pointer = &pointerImage;
    sellPanel.auctionTimeUI = &offers;
    sellPanel.starsRow = starsRow.GetComponent<engine::RectTransform>();
    sellPanel.stars = std::move(stars);
    sellPanel.hammer = s.hammer;
    sellPanel.hammerFX = s.hammerFX;
    return sellPanel;
}

// The coin template the coin panel copies, made in the templates scene.
engine::GameObject& CoinTemplate(engine::Scene& templates) {
    engine::GameObject& go = templates.CreateObject("Coin");
    go.layer = engine::UiLayer;
    go.AddComponent<engine::RectTransform>().sizeDelta = {84, 84};
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = CoinSprite(84);
    image.raycastTarget = false;
    go.AddComponent<CoinTween>();
    return go;
}

}  // namespace

SaleParts BuildSale(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir) {
    SaleParts out;
    out.scenery = BuildSellScenery(ctx, assetDir);
    out.sellPanel = &BuildSellPanel(ctx.scene, canvas, out.scenery);
    out.sellPanel->gameObject().SetActive(false);
    return out;
}

void ConnectSale(engine::Context& ctx, const SaleParts& sale, Quillory::UI::PlayPanel& play) {
    auto& ui = Quillory::Manager::UIManager::Instance();
    for (engine::Transform* person : sale.scenery.people) ui.people.emplace_back(person);
    ui.uiFX = sale.scenery.uiFX;

    // What the sale keeps clear of: the goal card and the row of level, wallet and settings.
    Quillory::UI::SellPanel& sell = *sale.sellPanel;
    if (engine::GameObject* goal = play.colorfulPaperUI.Get())
        sell.goalCard = goal->GetComponent<engine::RectTransform>();
    // The level label and the wallet are the pills their texts stand on.
    for (engine::Text* text : {play.levelTxt.Get(), play.moneyTxt.Get()})
        if (text && text->transform().Parent())
            sell.topRow.emplace_back(
                text->transform().Parent()->gameObject().GetComponent<engine::RectTransform>());
    if (play.moneyImg) sell.topRow.emplace_back(play.moneyImg);  // the coin stands out of its pill
    if (auto* settings = ui.GetPanel<Quillory::UI::SettingPanel>())
        if (engine::Button* gear = settings->settingBtn.Get())
            sell.topRow.emplace_back(gear->GetComponent<engine::RectTransform>());
    // Its hidden places, for the screen and the layout as they are now.
    sell.LayOut();
    sell.SendAway();

    // The coin flight starts from the play panel's centre and scatters below its control point.
    engine::UiBuilder build(ctx.scene);
    engine::GameObject& coins =
        build.Element("CoinTweenPanel", play.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    build.Element("Coins", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    build.Element("BezierControlPoint", coins.transform(), {0.5f, 0.5f}, {-60, 420}, {0, 0});
    build.Element("TempRect", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& panel = coins.AddComponent<CoinTweenPanel>();
    panel.coinTweenPrefab = &CoinTemplate(ctx.templates);
    play.coinTweenPanel = &panel;
}

}  // namespace quillory
