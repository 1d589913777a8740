#include "app/game/SaleAssembly.h"

#include "anim/CoinTweenPanel.h"
#include "app/game/SaleSprites.h"
#include "app/game/data/LayoutParts.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayer.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

constexpr float PillRound = 0.45f;  // a pill's corner radius, of its height
constexpr float PillLabel = 0.36f;  // a pill's label, of its height
constexpr int BoxRadius = 52;       // the offers box and the stars' row
constexpr int BubbleRadius = 60;

// A rounded box of the element's own size, drawn for it.
void RoundBox(engine::Image& image, int radius) {
    const glm::vec2 size = image.GetComponent<engine::RectTransform>()->sizeDelta;
    image.sprite = RoundedRectSprite(static_cast<int>(size.x), static_cast<int>(size.y), radius);
}

// A pill button of the layout: its rounded box and its label at the pill's own size.
engine::Button& Pill(const LayoutParts& parts, const std::string& path) {
    engine::Image& image = parts.Get<engine::Image>(path, "image");
    const float height = image.GetComponent<engine::RectTransform>()->sizeDelta.y;
    RoundBox(image, static_cast<int>(height * PillRound));
    parts.Get<engine::Text>(path + "/Label", "text").fontSize = height * PillLabel;
    return parts.Get<engine::Button>(path, "button");
}

Quillory::UI::SellPanel& BuildSellPanel(engine::Scene& scene, engine::GameObject& canvas,
                                        const SellScenery& s, const UiLayout& layout) {
    engine::UiBuilder ui(scene);
    engine::GameObject& panel = ui.Build(layout.root, canvas.transform());
    const LayoutParts parts(panel, layout.file);
    engine::Button& sell = Pill(parts, "SellInAuctionPlace/SellInAuction");
    engine::Button& accept = Pill(parts, "AcceptPlace/Accept");
    engine::Button& decline = Pill(parts, "DeclinePlace/Decline");
    RoundBox(parts.Get<engine::Image>("OffersBoxPlace/OffersBox", "image"), BoxRadius);
    engine::Text& offers = parts.Get<engine::Text>("OffersBoxPlace/OffersBox/AuctionTimeUI", "text");

    // The drawing's stars: a dim socket for each, lit over it when earned.
    RoundBox(parts.Get<engine::Image>("StarsRow", "image"), BoxRadius);
    const std::vector<engine::GameObject*> sockets = parts.Named("StarsRow", "StarSocket", 3);
    const std::vector<engine::GameObject*> lit = parts.Named("StarsRow", "Star", 3);
    const engine::SpritePtr star =
        StarSprite(static_cast<int>(lit.front()->GetComponent<engine::RectTransform>()->sizeDelta.x));
    std::vector<engine::Handle<engine::GameObject>> stars;
    for (std::size_t i = 0; i < lit.size(); ++i) {
        for (engine::GameObject* o : {sockets[i], lit[i]}) {
            auto* image = o->GetComponent<engine::Image>();
            if (!image)
                throw ContentError(layout.file, "StarsRow/" + o->name,
                                   "has no image (the panel binds to it)");
            image->sprite = star;
        }
        stars.emplace_back(lit[i]);
    }

    // The price bubble, placed over the buyer each offer, and its pointer down to the buyer's head.
    engine::Image& bubbleImage = parts.Get<engine::Image>("PriceImg", "image");
    const glm::vec2 bubbleSize = bubbleImage.GetComponent<engine::RectTransform>()->sizeDelta;
    bubbleImage.sprite =
        BubbleSprite(static_cast<int>(bubbleSize.x), static_cast<int>(bubbleSize.y), BubbleRadius, 0);
    engine::Image& pointerImage = parts.Get<engine::Image>("PriceImg/Pointer", "image");
    const glm::vec2 pointerSize = pointerImage.GetComponent<engine::RectTransform>()->sizeDelta;
    pointerImage.sprite = PointerSprite(static_cast<int>(pointerSize.x), static_cast<int>(pointerSize.y));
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
    out.sellPanel = &BuildSellPanel(ctx.scene, canvas, out.scenery, ReadPanelLayout(assetDir, "sell_panel"));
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
    panel.coinTweenPrefab = &CoinTemplate(ctx.templates);
    play.coinTweenPanel = &panel;
}

}  // namespace quillory
