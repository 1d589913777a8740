#pragma once
#include <string>
#include <vector>

#include "content/ShopCatalogue.h"

namespace Quillory::UI {

// What the player owns of the shop and has chosen, kept in the preference store:
//   "ShopOwned"  the ids bought, comma-separated in the order bought ("Slate,Fineliner");
//   "DeskTheme", "PenStyle"  the chosen ids.
// The first desk and the first pen are owned without being saved. A purchase takes the coins from
// "QuilloryMoney", adds the id and chooses it, all in one save: an interruption leaves all or nothing.
class ShopWallet {
public:
    static constexpr const char* OwnedKey = "ShopOwned";
    static constexpr const char* DeskKey = "DeskTheme";
    static constexpr const char* PenKey = "PenStyle";

    enum class Bought { Yes, AlreadyOwned, TooDear, Unknown };

    explicit ShopWallet(const ShopCatalogue& catalogue) : catalogue(catalogue) {}

    [[nodiscard]] bool Owns(const std::string& id) const;
    // Every owned id, desks then pens, in the catalogue's order.
    [[nodiscard]] std::vector<std::string> Owned() const;
    // The chosen ones; the defaults when nothing (or nothing owned) is saved.
    [[nodiscard]] const DeskTheme& ChosenDesk() const;
    [[nodiscard]] const PenStyle& ChosenPen() const;
    [[nodiscard]] int Price(const std::string& id) const;  // -1 for an unknown id

    Bought Buy(const std::string& id);
    // Chooses an owned item; false (nothing saved) for one not owned.
    bool Choose(const std::string& id);

    // The saved ids as stored, or empty with a report when the value is not a list of ids.
    [[nodiscard]] static std::vector<std::string> SavedOwned();

private:
    [[nodiscard]] bool IsDesk(const std::string& id) const { return catalogue.FindDesk(id) != nullptr; }

    const ShopCatalogue& catalogue;
};

}  // namespace Quillory::UI
