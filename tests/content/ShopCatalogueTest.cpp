// The shop's catalogue: the shipped one, and documents its strict loader refuses, each naming its field.
#include <gtest/gtest.h>

#include <string>

#include "content/ShopCatalogue.h"
#include "content/loader/ContentError.h"

namespace {

// Neighbouring prices may be equal here, since the loops only refuse a fall. The size checks are
// fatal because front() needs an entry.
TEST(ShopCatalogue, TheShippedOneHasSixOfEachWithTheFirstFreeAndPricesRising) {
    const ShopCatalogue shop = LoadShopCatalogue(std::string(QUILLORY_SOURCE_DIR) + "/assets/shop.json");
    ASSERT_GE(shop.desks.size(), 6u);
    ASSERT_GE(shop.pens.size(), 6u);
    EXPECT_EQ(shop.desks.front().price, 0);
    EXPECT_EQ(shop.pens.front().price, 0);
    for (std::size_t i = 1; i < shop.desks.size(); ++i)
        EXPECT_GE(shop.desks[i].price, shop.desks[i - 1].price);
    for (std::size_t i = 1; i < shop.pens.size(); ++i) EXPECT_GE(shop.pens[i].price, shop.pens[i - 1].price);
    // Fatal, as the next line dereferences the result.
    ASSERT_NE(shop.FindDesk("Walnut"), nullptr);
    EXPECT_EQ(shop.FindDesk("Walnut")->pattern, DeskPattern::Planks);
    // Desks and pens are looked up apart: a desk's id finds no pen.
    EXPECT_EQ(shop.FindPen("Walnut"), nullptr);
}

// A small catalogue the loader accepts, built anew on each call so that cases can alter their own
// copy. The second desk gives the cases a priced entry and an id that can clash with another.
nlohmann::json Minimal() {
    return nlohmann::json::parse(R"({
      "desks": [
        { "id": "A", "name": "A", "price": 0, "pattern": "Grain", "desk": [1, 1, 1, 1], "grain": [1, 1, 1, 1],
          "tray": [1, 1, 1, 1], "background": [1, 1, 1, 1] },
        { "id": "B", "name": "B", "price": 10, "pattern": "Dots", "desk": [1, 1, 1, 1], "grain": [1, 1, 1, 1],
          "tray": [1, 1, 1, 1], "background": [1, 1, 1, 1] }
      ],
      "pens": [
        { "id": "P", "name": "P", "price": 0, "capColor": [1, 1, 1, 1], "capLift": 0,
          "body": { "shape": "Cylinder", "sides": 6, "radius": 0.1, "height": 1 },
          "cap": { "shape": "Cone", "sides": 6, "radius": 0.1, "height": 0.2 } }
      ]
    })");
}

TEST(ShopCatalogue, RefusesWhatTheShopCannotSellNamingTheField) {
    // The unaltered document has to pass first; otherwise the refusals below could come from the
    // base and not from the changed field.
    ASSERT_NO_THROW((void)ReadShopCatalogue(Minimal(), "shop.json"));
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    } cases[] = {
        {"/desks/0/price", 5, "desks[0].price"},  // the default is free
        {"/desks/1/price", 0, "desks[1].price"},  // the others cost something
        {"/desks/1/price", 2000000, "desks[1].price"},
        {"/desks/1/id", "A", "desks[1].id"},    // twice
        {"/pens/0/id", "B", "pens[0].id"},      // a desk's id: both kinds are saved in one list
        {"/desks/1/id", "A,B", "desks[1].id"},  // would break the saved list
        {"/desks/1/id", "", "desks[1].id"},
        {"/desks/1/name", "", "desks[1].name"},
        {"/desks/1/name", "A VERY LONG NAME INDEED", "desks[1].name"},
        {"/desks/1/pattern", "Stripes", "desks[1].pattern"},
        {"/desks/1/tray", nlohmann::json::array({1, 1, 2, 1}), "desks[1].tray[2]"},
        {"/pens/0/body/shape", "Sphere", "pens[0].body.shape"},
        {"/pens/0/body/sides", 2, "pens[0].body.sides"},
        {"/pens/0/body/radius", 0.5, "pens[0].body.radius"},
        {"/pens/0/cap/height", 0, "pens[0].cap.height"},
        {"/pens/0/capLift", 3, "pens[0].capLift"},
        {"/pens", nlohmann::json::array(), "pens"},
    };
    for (const auto& c : cases) {
        nlohmann::json doc = Minimal();
        // The pointer replaces one existing value and leaves the rest valid, so the refusal can be
        // pinned on that field.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            (void)ReadShopCatalogue(doc, "shop.json");
            // Reached only when nothing was thrown. It records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << c.pointer << " = " << c.value.dump() << " was accepted";
        } catch (const ContentError& e) {
            // The colon after the field makes the match exact at its end: an error at
            // "desks[1].tray" would not pass for "desks[1].tray[2]", the entry holding 2.
            EXPECT_NE(std::string(e.what()).find(std::string("shop.json: ") + c.field + ":"),
                      std::string::npos)
                << e.what();
        }
    }
    // A price lower than the one before it.
    nlohmann::json doc = Minimal();
    doc["desks"].push_back(doc["desks"][1]);
    // The copied desk still carries the id "B", so it needs its own id or it would be refused as a
    // duplicate instead.
    doc["desks"][2]["id"] = "C";
    // Prices now run 0, 10, 5. The 5 is a valid price for a later desk on its own; only its place
    // after 10 is wrong.
    doc["desks"][2]["price"] = 5;
    EXPECT_THROW((void)ReadShopCatalogue(doc, "shop.json"), ContentError);
    doc.erase("pens");
    EXPECT_THROW((void)ReadShopCatalogue(doc, "shop.json"), ContentError);
}

}  // namespace
