// What the player owns and has chosen, and the purchase that takes the coins and records the item together.
#include <gtest/gtest.h>

#include <memory>

#include "content/ShopCatalogue.h"
#include "engine/core/Context.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "ui/PlayPanel.h"
#include "ui/ShopWallet.h"

using Quillory::UI::PlayPanel;
using Quillory::UI::ShopWallet;

namespace {

// The store, counting its saves and keeping the keys of each.
class CountingStore final : public engine::PreferenceStore {
public:
    using PreferenceStore::GetFloat;
    using PreferenceStore::GetInt;
    using PreferenceStore::GetString;
    // One entry per save call, holding the keys written by it, so the size counts saves and an
    // entry shows what was written together.
    std::vector<std::vector<std::string>> saves;

    bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
    std::optional<int> GetInt(const std::string& k) const override { return inner.GetInt(k); }
    std::optional<float> GetFloat(const std::string& k) const override { return inner.GetFloat(k); }
    std::optional<std::string> GetString(const std::string& k) const override { return inner.GetString(k); }
    // The single setters record one key and then pass the value on, so the wallet reads back real
    // values.
    void SetInt(const std::string& k, int v) override { saves.push_back({k}), inner.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { saves.push_back({k}), inner.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override {
        saves.push_back({k}), inner.SetString(k, v);
    }
    // A batch is one entry however many keys it holds; this is how a test tells one joint save
    // from three separate ones. Keys are listed in the order the values iterate.
    void SetValues(const engine::PreferenceValues& values) override {
        std::vector<std::string> keys;
        for (const auto& [k, v] : values) keys.push_back(k);
        saves.push_back(keys);
        inner.SetValues(values);
    }
    // Deletions are passed on without being recorded as saves.
    void DeleteKey(const std::string& k) override { inner.DeleteKey(k); }
    void DeleteAll() override { inner.DeleteAll(); }
    std::vector<std::string> Keys() const override { return inner.Keys(); }
    std::optional<engine::PreferenceValue> StoredValue(const std::string& k) const override {
        return inner.StoredValue(k);
    }

private:
    engine::MemoryPreferenceStore inner;
};

class Shop : public ::testing::Test {
protected:
    // The context takes ownership of the store, so the raw pointer is taken before the move. The
    // catalogue is the game's own asset file: tests refer to items by index and take prices from
    // it, and need at least three desks and two pens there.
    void SetUp() override {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        ctx.SetPrefs(std::move(owned));
        catalogue = LoadShopCatalogue(std::string(QUILLORY_SOURCE_DIR) + "/assets/shop.json");
    }
    engine::Context ctx;
    // Built from the context's log, so it has to be declared after ctx.
    engine::LogCapture logs{ctx.log};
    CountingStore* store = nullptr;
    ShopCatalogue catalogue;
};

TEST_F(Shop, TheDefaultsAreOwnedAndChosenFromTheStart) {
    const ShopWallet wallet(catalogue);
    EXPECT_EQ(wallet.Owned(), (std::vector<std::string>{catalogue.desks[0].id, catalogue.pens[0].id}));
    // Addresses are compared: the wallet hands out the catalogue's own entries, not copies.
    EXPECT_EQ(&wallet.ChosenDesk(), &catalogue.desks[0]);
    EXPECT_EQ(&wallet.ChosenPen(), &catalogue.pens[0]);
    EXPECT_FALSE(wallet.Owns("Nothing"));
    EXPECT_TRUE(store->saves.empty()) << "looking saves nothing";
}

TEST_F(Shop, APurchaseIsOneSaveOfTheCoinsTheItemAndTheChoice) {
    const DeskTheme& desk = catalogue.desks[1];
    const PenStyle& pen = catalogue.pens[1];
    // Enough for the desk, then one coin short for the pen. With prices of 300 and 200 the player
    // starts with 499 and has 199 left after the desk.
    store->SetInt(PlayPanel::DrawMoney, desk.price + pen.price - 1);
    // Drops the save made by the setup itself, so the count below is the wallet's alone.
    store->saves.clear();
    ShopWallet wallet(catalogue);

    ASSERT_EQ(wallet.Buy(desk.id), ShopWallet::Bought::Yes);
    ASSERT_EQ(store->saves.size(), 1u);
    // Coins, ownership and choice go in one batch, so the store is never left with the coins taken
    // and the item missing.
    EXPECT_EQ(store->saves[0], (std::vector<std::string>{"DeskTheme", "QuilloryMoney", "ShopOwned"}));
    EXPECT_EQ(PlayPanel::SavedWallet(), pen.price - 1);
    EXPECT_TRUE(wallet.Owns(desk.id));
    EXPECT_EQ(wallet.ChosenDesk().id, desk.id);

    // One coin short, owned already, unknown: nothing is saved.
    EXPECT_EQ(wallet.Buy(pen.id), ShopWallet::Bought::TooDear);
    EXPECT_EQ(wallet.Buy(desk.id), ShopWallet::Bought::AlreadyOwned);
    EXPECT_EQ(wallet.Buy("Nothing"), ShopWallet::Bought::Unknown);
    EXPECT_EQ(store->saves.size(), 1u);
    EXPECT_FALSE(wallet.Owns(pen.id));

    // Exactly the price is enough and leaves 0.
    store->SetInt(PlayPanel::DrawMoney, pen.price);
    ASSERT_EQ(wallet.Buy(pen.id), ShopWallet::Bought::Yes);
    EXPECT_EQ(PlayPanel::SavedWallet(), 0);
    EXPECT_EQ(store->GetString(ShopWallet::OwnedKey), desk.id + "," + pen.id) << "in the order bought";
    EXPECT_EQ(wallet.ChosenPen().id, pen.id);
    EXPECT_EQ(wallet.ChosenDesk().id, desk.id) << "a pen leaves the desk chosen";

    // Owned ones are chosen freely, one key a choice; others are not.
    store->saves.clear();
    EXPECT_TRUE(wallet.Choose(catalogue.desks[0].id));
    // This desk was never bought, so the choice is refused and adds no save to the single one
    // expected below.
    EXPECT_FALSE(wallet.Choose(catalogue.desks[2].id));
    EXPECT_EQ(store->saves, (std::vector<std::vector<std::string>>{{"DeskTheme"}}));
    EXPECT_EQ(&wallet.ChosenDesk(), &catalogue.desks[0]);
}

TEST_F(Shop, DamagedSavesFallBackToTheDefaultsWithOneWarningEach) {
    const struct {
        const char* key;
        std::string value;
    } cases[] = {
        {"ShopOwned", "Walnut,,Pencil"},
        {"ShopOwned", "Walnut;Pencil"},
        {"DeskTheme", "Walnut"},  // not owned
        {"PenStyle", "Nothing"},
    };
    // Every case starts from an empty store, and the log is cleared before the wallet is made.
    // Walnut is a real item, yet a list with a gap in it gives only the defaults: a damaged list
    // is dropped whole, not repaired.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        store->DeleteAll();
        store->SetString(c.key, c.value);
        logs.Clear();
        const ShopWallet wallet(catalogue);
        EXPECT_EQ(wallet.Owned(), (std::vector<std::string>{catalogue.desks[0].id, catalogue.pens[0].id}));
        EXPECT_EQ(&wallet.ChosenDesk(), &catalogue.desks[0]);
        EXPECT_EQ(&wallet.ChosenPen(), &catalogue.pens[0]);
        (void)wallet.Owned();
        // Owned was read twice and the choices once each, but the damage is reported a single
        // time.
        EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    }
    // Ids the catalogue no longer has are kept in the save, and stay unowned.
    store->DeleteAll();
    store->SetString("ShopOwned", "Retired,Walnut");
    store->SetInt(PlayPanel::DrawMoney, 10000);
    ShopWallet wallet(catalogue);
    EXPECT_TRUE(wallet.Owns("Walnut"));
    EXPECT_FALSE(wallet.Owns("Retired"));
    ASSERT_EQ(wallet.Buy(catalogue.pens[1].id), ShopWallet::Bought::Yes);
    // The purchase is added to the list as stored, so an id the catalogue doesn't know survives
    // the rewrite in its old place.
    EXPECT_EQ(store->GetString("ShopOwned"), "Retired,Walnut," + catalogue.pens[1].id);
}

}  // namespace
