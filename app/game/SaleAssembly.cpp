#include "app/game/SaleAssembly.h"

#include "anim/CoinTweenPanel.h"
#include "app/game/SaleSprites.h"
#include "engine/render/Canvas.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

engine::GameObject& UiNode(engine::Scene& scene, const char* name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 size, glm::vec2 at) {
    engine::GameObject& go = scene.CreateObject(name, &parent);
    go.layer = 5;
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return go;
}

engine::Text& Label(engine::Scene& scene, const char* name, engine::Transform& parent, const char* text,
                    float size, engine::Color color) {
    engine::GameObject& go = UiNode(scene, name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& rect = *go.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

// A pill button at its rest place: the slides start from local (0, 0, 0), so each sits under a holder
// object that marks where it rests.
engine::Button& PillButton(engine::Scene& scene, const char* name, engine::Transform& parent,
                           glm::vec2 anchor, glm::vec2 at, glm::vec2 size, engine::Color color,
                           const char* text) {
    engine::GameObject& holder =
        UiNode(scene, (std::string(name) + "Place").c_str(), parent, anchor, {0, 0}, at);
    engine::GameObject& go = UiNode(scene, name, holder.transform(), {0.5f, 0.5f}, size, {0, 0});
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = RoundedRectSprite(static_cast<int>(size.x), static_cast<int>(size.y),
                                     static_cast<int>(size.y * 0.45f));
    image.color = color;
    Label(scene, "Label", go.transform(), text, size.y * 0.36f, engine::Color::White());
    return go.AddComponent<engine::Button>();
}

Quillory::UI::SellPanel& BuildSellPanel(engine::Scene& scene, engine::GameObject& canvas,
                                        const SellScenery& s) {
    engine::GameObject& panel = UiNode(scene, "SellPanel", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& panelRect = *panel.GetComponent<engine::RectTransform>();
    panelRect.anchorMin = {0, 0};
    panelRect.anchorMax = {1, 1};

    engine::Button& sell = PillButton(scene, "SellInAuction", panel.transform(), {0.5f, 0}, {0, 300},
                                      {640, 170}, {0.96f, 0.62f, 0.16f, 1}, "SELL AT AUCTION");
    engine::Button& accept = PillButton(scene, "Accept", panel.transform(), {0.5f, 0}, {250, 190}, {400, 150},
                                        {0.30f, 0.74f, 0.36f, 1}, "ACCEPT");
    engine::Button& decline = PillButton(scene, "Decline", panel.transform(), {0.5f, 0}, {-250, 190},
                                         {400, 150}, {0.88f, 0.32f, 0.32f, 1}, "DECLINE");

    // The offers box at the top, under the wallet's row and beside the goal preview (the panel lays it out
    // for the screen at each offer).
    engine::GameObject& boxPlace =
        UiNode(scene, "OffersBoxPlace", panel.transform(), {0.5f, 1}, {0, 0}, {190, -290});
    engine::GameObject& box =
        UiNode(scene, "OffersBox", boxPlace.transform(), {0.5f, 0.5f}, {600, 110}, {0, 0});
    auto& boxImage = box.AddComponent<engine::Image>();
    boxImage.sprite = RoundedRectSprite(600, 110, 52);
    boxImage.color = {0.16f, 0.12f, 0.20f, 0.78f};
    boxImage.raycastTarget = false;
    engine::Text& offers = Label(scene, "AuctionTimeUI", box.transform(), "", 46, {1.0f, 0.86f, 0.35f, 1});

    // The drawing's stars, beside the offers box: a dim socket for each, lit over it when earned.
    engine::GameObject& starsRow =
        UiNode(scene, "StarsRow", panel.transform(), {0.5f, 1}, {260, 110}, {-150, -290});
    auto& rowImage = starsRow.AddComponent<engine::Image>();
    rowImage.sprite = RoundedRectSprite(260, 110, 52);
    rowImage.color = {0.16f, 0.12f, 0.20f, 0.78f};
    rowImage.raycastTarget = false;
    const engine::SpritePtr star = StarSprite(76);
    std::vector<engine::Handle<engine::GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{static_cast<float>(i - 1) * 78.0f, 2};
        auto& socket = UiNode(scene, "StarSocket", starsRow.transform(), {0.5f, 0.5f}, {76, 76}, at)
                           .AddComponent<engine::Image>();
        socket.sprite = star;
        socket.color = {0.05f, 0.03f, 0.07f, 0.55f};
        socket.raycastTarget = false;
        engine::GameObject& lit = UiNode(scene, "Star", starsRow.transform(), {0.5f, 0.5f}, {76, 76}, at);
        auto& litImage = lit.AddComponent<engine::Image>();
        litImage.sprite = star;
        litImage.color = {1.0f, 0.80f, 0.22f, 1};
        litImage.raycastTarget = false;
        stars.emplace_back(&lit);
    }
    starsRow.SetActive(false);

    // The price bubble, placed over the buyer each offer, and its pointer down to the buyer's head.
    engine::GameObject& bubble =
        UiNode(scene, "PriceImg", panel.transform(), {0.5f, 0.5f}, {330, 146}, {0, 0});
    bubble.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};  // the pointer hangs from here
    auto& bubbleImage = bubble.AddComponent<engine::Image>();
    bubbleImage.sprite = BubbleSprite(330, 146, 60, 0);
    bubbleImage.color = {1, 1, 1, 0};
    bubbleImage.raycastTarget = false;
    engine::GameObject& pointer =
        UiNode(scene, "Pointer", bubble.transform(), {0.5f, 0.0f}, {60, 46}, {0, 2});
    pointer.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};  // its base, under the bubble
    auto& pointerImage = pointer.AddComponent<engine::Image>();
    pointerImage.sprite = PointerSprite(60, 46);
    pointerImage.color = {1, 1, 1, 0};
    pointerImage.raycastTarget = false;
    engine::GameObject& priceNode =
        UiNode(scene, "PriceTxt", bubble.transform(), {0.5f, 0.5f}, {320, 140}, {0, 0});
    auto& price = priceNode.AddComponent<engine::Text>();
    price.fontSize = 84;
    price.color = {0.20f, 0.55f, 0.22f, 1};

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
    go.layer = 5;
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
    engine::Scene& scene = ctx.scene;
    engine::GameObject& coins =
        UiNode(scene, "CoinTweenPanel", play.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    UiNode(scene, "Coins", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    UiNode(scene, "BezierControlPoint", coins.transform(), {0.5f, 0.5f}, {0, 0}, {-60, 420});
    UiNode(scene, "TempRect", coins.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& panel = coins.AddComponent<CoinTweenPanel>();
    panel.coinTweenPrefab = &CoinTemplate(ctx.templates);
    play.coinTweenPanel = &panel;
}

}  // namespace quillory
