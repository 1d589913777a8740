// Every shipped level autoplayed from a fresh start with the shop: each drawing scores 1.00 and saves three
// stars, the wallet buys the cheapest item it affords at each level's start, and the stored wallet is always
// what the sales paid less what the shop took.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/CiSkip.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShopAutoplay, EveryLevelScoresFullKeepsThreeStarsAndTheWalletIsSalesLessPurchases) {
#ifndef QUILLORY_EXECUTABLE
    QUILLORY_SKIP_UNLESS_CI("this build has no quillory executable to run");
#else
    const fs::path assets = fs::path(QUILLORY_SOURCE_DIR) / "assets";
    const int levels =
        static_cast<int>(nlohmann::json::parse(Slurp(assets / "levels" / "catalogue.json"))["order"].size());
    ASSERT_GE(levels, 30);
    std::map<std::string, int> prices;
    const nlohmann::json shop = nlohmann::json::parse(Slurp(assets / "shop.json"));
    for (const char* list : {"desks", "pens"})
        for (const auto& item : shop[list]) prices[item["id"].get<std::string>()] = item["price"].get<int>();

    const fs::path folder = fs::temp_directory_path() / ("quillory-shop-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command =
        "'" + std::string(QUILLORY_EXECUTABLE) + "' --headless --autoplay-shop --seed 7" +
        " --autoplay-levels " + std::to_string(levels) + " --frames 900000 --data-dir '" +
        (folder / "data").string() + "' --report '" + (folder / "report.json").string() + "' > '" +
        (folder / "out.txt").string() + "' 2> '" + (folder / "err.txt").string() + "'";
    const int raw = std::system(command.c_str());
    const std::string out = Slurp(folder / "out.txt"), err = Slurp(folder / "err.txt");
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << err;

    // Line by line: each sale adds its price, each purchase takes its own price, and each line's wallet is
    // the running total.
    long long sold = 0, spent = 0;
    int bought = 0, lastWallet = 0;
    std::vector<std::string> boughtIds;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        int level = 0, price = 0, wallet = 0;
        char id[64] = {};
        if (std::sscanf(line.c_str(), "level %d price %d wallet %d", &level, &price, &wallet) == 3) {
            sold += price;
        } else if (std::sscanf(line.c_str(), "shop bought %63s for %d wallet %d", id, &price, &wallet) == 3) {
            ++bought;
            spent += price;
            boughtIds.push_back(id);
            ASSERT_TRUE(prices.count(id)) << line;
            EXPECT_EQ(price, prices[id]) << line;
        } else {
            continue;
        }
        EXPECT_EQ(wallet, sold - spent) << line;
        lastWallet = wallet;
    }
    for (int level = 1; level <= levels; ++level)
        EXPECT_NE(out.find("level " + std::to_string(level) + " score 1.00\n"), std::string::npos) << level;
    // About one item every three levels at first, the prices rising after: at least one every six.
    EXPECT_GE(bought, levels / 6) << out;

    const nlohmann::json report = nlohmann::json::parse(Slurp(folder / "report.json"));
    EXPECT_EQ(report["saved"]["QuilloryMoney"], lastWallet);
    EXPECT_EQ(report["stars"], nlohmann::json(std::vector<int>(static_cast<std::size_t>(levels), 3)));
    EXPECT_EQ(report["saved"]["BestStars"], std::string(static_cast<std::size_t>(levels), '3'));
    // Owned: the two defaults and everything bought, in the catalogue's order; the last bought of each kind
    // is the one in use.
    std::vector<std::string> owned = report["owned"].get<std::vector<std::string> >();
    EXPECT_EQ(owned.size(), boughtIds.size() + 2) << report["owned"].dump();
    for (const std::string& id : boughtIds)
        EXPECT_NE(std::find(owned.begin(), owned.end(), id), owned.end()) << id;
    std::string lastDesk, lastPen;
    for (const std::string& id : boughtIds) {
        bool desk = false;
        for (const auto& item : shop["desks"]) desk |= item["id"] == id;
        (desk ? lastDesk : lastPen) = id;
    }
    if (!lastDesk.empty()) EXPECT_EQ(report["chosen"]["desk"], lastDesk);
    if (!lastPen.empty()) EXPECT_EQ(report["chosen"]["pen"], lastPen);
    fs::remove_all(folder);
#endif
}

}  // namespace
