/*
 * Answers what is owned, chosen and affordable by reading the preference store on each call and
 * checking it against the catalogue, so there is no cached state to keep in step. SavedOwned
 * parses the bought list, Owns adds the free first items to it, and the choices and Buy build on
 * both. Saved text is not taken at its word: a malformed list counts as empty, and a choice that
 * is not owned falls back to the first item.
 */
#include "ui/ShopWallet.h"

#include <algorithm>

#include "framework/tools/Extend.h"
#include "framework/tools/SaveExtend.h"
#include "ui/PlayPanel.h"

namespace Quillory::UI {

using QUARN::Util::Tools::Extend;
using QUARN::Util::Tools::SaveExtend;

namespace {

// A report per bad value, not per read: the shop reads the store on every look.
void ReportOnce(const std::string& key, const std::string& value, const std::string& problem) {
    // Key and value are compared together, so a different bad value under the same key is reported
    // again.
    static std::string last;
    if (last == key + "=" + value) return;
    last = key + "=" + value;
    Extend::Warn("Shop: saved \"" + key + "\" " + problem);
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

std::vector<std::string> ShopWallet::SavedOwned() {
    if (!SaveExtend::Exist(OwnedKey)) return {};
    const std::string text = SaveExtend::Get<std::string>(OwnedKey, 2);
    std::vector<std::string> ids;
    std::string id;
    // Runs one step past the end and treats that as a comma, which stores the last id:
    // "Slate,Fineliner" yields Slate at index 5 and Fineliner at 15, the text's length. For the
    // same reason "Slate," ends in an empty id and is rejected.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c != ',') {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            // An id may have up to 24 letters or digits; a 25th, or any other character such as a
            // space, discards the whole list.
            if (!ok || id.size() >= 24) {
                ReportOnce(OwnedKey, text, "is not a comma-separated list of ids; read as nothing bought");
                return {};
            }
            id.push_back(c);
        } else if (!text.empty()) {
            if (id.empty()) {
                ReportOnce(OwnedKey, text, "has an empty id; read as nothing bought");
                return {};
            }
            ids.push_back(id);
            id.clear();
        }
    }
    return ids;
}

bool ShopWallet::Owns(const std::string& id) const {
    if (!catalogue.desks.empty() && catalogue.desks.front().id == id) return true;
    if (!catalogue.pens.empty() && catalogue.pens.front().id == id) return true;
    // A saved id that the catalogue does not know is not owned.
    if (!catalogue.FindDesk(id) && !catalogue.FindPen(id)) return false;
    const std::vector<std::string> saved = SavedOwned();
    return std::find(saved.begin(), saved.end(), id) != saved.end();
}

std::vector<std::string> ShopWallet::Owned() const {
    std::vector<std::string> out;
    for (const DeskTheme& d : catalogue.desks)
        if (Owns(d.id)) out.push_back(d.id);
    for (const PenStyle& p : catalogue.pens)
        if (Owns(p.id)) out.push_back(p.id);
    return out;
}

const DeskTheme& ShopWallet::ChosenDesk() const {
    const std::string id = SaveExtend::Exist(DeskKey) ? SaveExtend::Get<std::string>(DeskKey, 2) : "";
    const DeskTheme* d = catalogue.FindDesk(id);
    if (!id.empty() && (!d || !Owns(id))) ReportOnce(DeskKey, id, "is no owned desk; the first one is used");
    // The fallback needs at least one desk in the catalogue. The result refers into the catalogue
    // and lives only as long as it does.
    return d && Owns(id) ? *d : catalogue.desks.front();
}

const PenStyle& ShopWallet::ChosenPen() const {
    const std::string id = SaveExtend::Exist(PenKey) ? SaveExtend::Get<std::string>(PenKey, 2) : "";
    const PenStyle* p = catalogue.FindPen(id);
    if (!id.empty() && (!p || !Owns(id)))
        ReportOnce(PenKey, id, "is no owned pen style; the first one is used");
    return p && Owns(id) ? *p : catalogue.pens.front();
}

int ShopWallet::Price(const std::string& id) const {
    if (const DeskTheme* d = catalogue.FindDesk(id)) return d->price;
    if (const PenStyle* p = catalogue.FindPen(id)) return p->price;
    return -1;
}

ShopWallet::Bought ShopWallet::Buy(const std::string& id) {
    const int price = Price(id);
    if (price < 0) return Bought::Unknown;
    if (Owns(id)) return Bought::AlreadyOwned;
    const int wallet = PlayPanel::SavedWallet();
    // A price equal to the wallet passes and leaves 0, so the saved total cannot go negative here.
    if (price > wallet) return Bought::TooDear;
    // Extends the saved list rather than Owned(), which would write the free items and drop ids
    // the catalogue does not know.
    std::vector<std::string> owned = SavedOwned();
    owned.push_back(id);
    SaveExtend::SaveTogether({{PlayPanel::DrawMoney, wallet - price},
                              {OwnedKey, Joined(owned)},
                              {IsDesk(id) ? DeskKey : PenKey, id}});
    Extend::Log("Shop: bought " + id + " for " + std::to_string(price) + "; saved wallet " +
                std::to_string(wallet - price));
    return Bought::Yes;
}

bool ShopWallet::Choose(const std::string& id) {
    // Owns has ruled out unknown ids, so an id that is not a desk must be a pen below.
    if (!Owns(id)) return false;
    SaveExtend::Save<std::string>(id, IsDesk(id) ? DeskKey : PenKey);
    return true;
}

}  // namespace Quillory::UI
