#include "app/game/SaleAssembly.h"

#include "anim/CoinTweenPanel.h"
#include "app/game/data/LayoutParts.h"
#include "app/game/ui/UiSprites.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayer.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

constexpr float PillLabel = 0.36f;  // a pill's label, of its height

// A pill button of the layout, its label at the pill's own size.
engine::Button& Pill(const LayoutParts& parts, const std::string& path) {
    const float height = parts.Get<engine::RectTransform>(path, "rectangle").sizeDelta.y;
    parts.Get<engine::Text>(path + "/Label", "text").fontSize = height * PillLabel;
    return parts.Get<engine::Button>(path, "button");
}

Quillory::UI::SellPanel& BuildSellPanel(engine::Scene& scene, engine::GameObject& canvas,
                                        const SellScenery& s, const UiLayout& layout,
                                        const UiSprites& sprites) {
    engine::UiBuilder ui(scene, sprites);
    engine::GameObject& panel = ui.Build(layout.root, canvas.transform());
    const LayoutParts parts(panel, layout.file);
    engine::Button& sell = Pill(parts, "SellInAuctionPlace/SellInAuction");
    engine::Button& accept = Pill(parts, "AcceptPlace/Accept");
    engine::Button& decline = Pill(parts, "DeclinePlace/Decline");
    engine::Text& offers = parts.Get<engine::Text>("OffersBoxPlace/OffersBox/AuctionTimeUI", "text");

    // The drawing's stars: a dim socket for each, lit over it when earned.
    (void)parts.Named("StarsRow", "StarSocket", 3);
    std::vector<engine::Handle<engine::GameObject>> stars;
    for (engine::GameObject* lit : parts.Named("StarsRow", "Star", 3)) stars.emplace_back(lit);

    // The price bubble, placed over the buyer each offer, and its pointer down to the buyer's head.
    engine::Image& bubbleImage = parts.Get<engine::Image>("PriceImg", "image");
    engine::Image& pointerImage = parts.Get<engine::Image>("PriceImg/Pointer", "image");
    engine::Text& price = parts.Get<engine::Text>("PriceImg/PriceTxt", "text");

    auto& sellPanel = panel.AddComponent<Quillory::UI::SellPanel>();
    sellPanel.sellInAuction = &sell;
    sellPanel.accept = &accept;
    sellPanel.decline = &decline;
    sellPanel.priceTxt = &price;
    sellPanel.priceImg = &bubbleImage;
    sellPanel.pointer = &pointerImage;
    sellPanel.auctionTimeUI = &offers;
    sellPanel.starsRow = &parts.Get<engine::RectTransform>("StarsRow", "rectangle");
    sellPanel.stars = std::move(stars);
    sellPanel.hammer = s.hammer;
    sellPanel.hammerFX = s.hammerFX;
    return sellPanel;
}

// The coin template the coin panel copies, made in the templates scene.
engine::GameObject& CoinTemplate(engine::Scene& templates, engine::SpritePtr sprite) {
    engine::GameObject& go = templates.CreateObject("Coin");
    go.layer = engine::UiLayer;
    go.AddComponent<engine::RectTransform>().sizeDelta = {84, 84};
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    go.AddComponent<CoinTween>();
    return go;
}

}  // namespace

SaleParts BuildSale(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir) {
    SaleParts out;
    out.scenery = BuildSellScenery(ctx, assetDir);
    const UiSprites& sprites = UiSprites::Shared(ctx, assetDir / "ui");
    out.sellPanel =
        &BuildSellPanel(ctx.scene, canvas, out.scenery, ReadPanelLayout(assetDir, "sell_panel"), sprites);
    out.coin = sprites.Get("coin_sale");
    out.coinFlight = ReadPanelLayout(assetDir, "coin_flight");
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
    engine::GameObject& coins = build.Build(sale.coinFlight.root, play.transform());
    auto& panel = coins.AddComponent<CoinTweenPanel>();
    panel.coinTweenPrefab = &CoinTemplate(ctx.templates, sale.coin);
    play.coinTweenPanel = &panel;
}

}  // namespace quillory
