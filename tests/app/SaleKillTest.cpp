// The executable killed at random moments of headless autoplay, relaunched on the same data folder each
// time: whatever a kill interrupts, a sale is paid once, with its level advanced, and the store stays whole.
// Half the folders shop as well (--autoplay-shop): there a purchase takes its coins and records its item
// together, so the coins and the owned items always agree.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceFormat.h"
#include "support/CiSkip.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int Chains = 8;          // data folders, each killed in turn, all at the same time
constexpr int KillsPerChain = 25;  // 200 kills in all, 100 of them while autoplay shops
constexpr int ShoppingChains = Chains / 2;
constexpr int MaxPrice = 400;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizerBuild = true;
#else
constexpr bool SanitizerBuild = false;
#endif

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Sold {
    int level, price, wallet;
};

// The "level N price P wallet W" lines of one run.
std::vector<Sold> SalesPrinted(const std::string& out) {
    std::vector<Sold> sales;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        Sold s{};
        if (std::sscanf(line.c_str(), "level %d price %d wallet %d", &s.level, &s.price, &s.wallet) == 3)
            sales.push_back(s);
    }
    return sales;
}

// The shop's prices by id.
std::map<std::string, int> ShopPrices() {
    std::map<std::string, int> prices;
    const nlohmann::json shop =
        nlohmann::json::parse(Slurp(fs::path(QUILLORY_SOURCE_DIR) / "assets" / "shop.json"));
    for (const char* list : {"desks", "pens"})
        for (const auto& item : shop[list]) prices[item["id"].get<std::string>()] = item["price"].get<int>();
    return prices;
}

// "A,B,C" as its ids.
std::vector<std::string> Ids(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream parts(text);
    for (std::string id; std::getline(parts, id, ',');) ids.push_back(id);
    return ids;
}

// Headless autoplay on `data`, its output in `out`; the process id, or 0.
pid_t SpawnAutoplay(const fs::path& data, const fs::path& out, int seed, bool shop = false) {
    std::vector<std::string> args{QUILLORY_EXECUTABLE, "--headless", "--autoplay",        "--data-dir",
                                  data.string(),       "--seed",     std::to_string(seed)};
    if (shop) args.emplace_back("--autoplay-shop");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? child : 0;
}

bool KillAndWait(pid_t child) {
    const bool killed = ::kill(child, SIGKILL) == 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    return killed;
}

// How much slower than usual the game runs on this machine now: the wall time to the first sale, against
// the quarter second it takes on an idle machine. Never below 1; capped, so the test's time stays bounded.
double Slowdown(const fs::path& folder) {
    const pid_t child = SpawnAutoplay(folder / "data", folder / "out.txt", 1);
    if (child <= 0) return 1.0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 60.0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        if (Slurp(folder / "out.txt").find(" price ") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    KillAndWait(child);
    return std::clamp(seconds / 0.25, 1.0, 6.0);
}

struct Figures {
    int kills = 0;
    int runsWithASale = 0;     // the store shows at least one sale paid during the run
    int salesPaid = 0;         // in all runs
    int killsBeforeCoins = 0;  // between an accept and its coins landing: inside the sale's window
    int purchases = 0;         // items that came to be owned, in all runs
    std::vector<std::string> faults;
};

// One data folder: launched, killed after a random moment, checked, again and again.
class Chain {
public:
    Chain(fs::path folder, unsigned seed, double slowdown, bool shop)
        : folder(std::move(folder)), random(seed), slowdown(slowdown), shop(shop) {}

    void Run(Figures& figures) {
        for (int kill = 0; kill < KillsPerChain; ++kill) {
            const double seconds = std::uniform_real_distribution<double>(0.05, 1.6)(random) * slowdown;
            if (!LaunchAndKill(seconds, static_cast<int>(random() % 1000000))) {
                figures.faults.push_back(folder.string() + ": could not launch or kill the game");
                return;
            }
            ++figures.kills;
            Check(kill, seconds, figures);
        }
    }

private:
    bool LaunchAndKill(double seconds, int seed) {
        const pid_t child = SpawnAutoplay(folder / "data", folder / "out.txt", seed, shop);
        if (child <= 0) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return KillAndWait(child);
    }

    void Fault(Figures& figures, int kill, double seconds, const std::string& what) const {
        figures.faults.push_back(folder.filename().string() + ", kill " + std::to_string(kill) + " at " +
                                 std::to_string(seconds) + " s: " + what);
    }

    void Check(int kill, double seconds, Figures& figures) {
        const fs::path store = folder / "data" / "prefs.json";
        int level = 1, wallet = 0;
        std::vector<std::string> owned;
        if (fs::exists(store)) {
            const engine::DecodedPreferences decoded = engine::DecodePreferences(Slurp(store));
            if (!decoded.Ok())
                return Fault(figures, kill, seconds, "prefs.json does not parse: " + decoded.problem);
            if (auto it = decoded.values.find("ShopOwned"); it != decoded.values.end()) {
                const std::string* text = std::get_if<std::string>(&it->second);
                if (!text) return Fault(figures, kill, seconds, "ShopOwned is not a string");
                owned = Ids(*text);
            }
            for (auto [key, into] :
                 {std::pair<const char*, int*>{"Level", &level}, {"QuilloryMoney", &wallet}})
                if (auto it = decoded.values.find(key); it != decoded.values.end()) {
                    const int* value = std::get_if<int>(&it->second);
                    if (!value) return Fault(figures, kill, seconds, std::string(key) + " is not an int");
                    *into = *value;
                }
        } else if (lastLevel != 1 || lastWallet != 0) {
            return Fault(figures, kill, seconds, "prefs.json is gone");
        }
        if (const fs::path backup = folder / "data" / "prefs.json.bak"; fs::exists(backup))
            if (!engine::DecodePreferences(Slurp(backup)).Ok())
                Fault(figures, kill, seconds, "prefs.json.bak does not parse");

        const std::vector<Sold> printed = SalesPrinted(Slurp(folder / "out.txt"));
        const std::string state = " (level " + std::to_string(lastLevel) + " -> " + std::to_string(level) +
                                  ", wallet " + std::to_string(lastWallet) + " -> " + std::to_string(wallet) +
                                  ", " + std::to_string(printed.size()) + " sales printed)";
        if (!shop && wallet < lastWallet) Fault(figures, kill, seconds, "the wallet went back" + state);
        if (level < lastLevel) Fault(figures, kill, seconds, "the level went back" + state);
        // Levels move on only through a sale here: each level advanced is one sale paid, and each one
        // printed was paid; only the last may have been paid and not yet printed (its coins in the air).
        const int paid = level - lastLevel;
        const int unprinted = paid - static_cast<int>(printed.size());
        long long printedSum = 0;
        for (const Sold& s : printed) {
            printedSum += s.price;
            if (!sold.insert(s.level).second)
                Fault(figures, kill, seconds, "level " + std::to_string(s.level) + " was paid twice" + state);
        }
        // What the shop took since the last look: the items now owned that were not before. The list only
        // grows at its end, each item in it once, each one the shop sells.
        long long spent = 0;
        if (owned.size() < lastOwned.size() || !std::equal(lastOwned.begin(), lastOwned.end(), owned.begin()))
            Fault(figures, kill, seconds, "owned items were lost" + state);
        for (std::size_t i = lastOwned.size(); i < owned.size(); ++i) {
            const auto price = prices.find(owned[i]);
            if (price == prices.end())
                Fault(figures, kill, seconds, "owns \"" + owned[i] + "\", not for sale");
            else
                spent += price->second;
            if (std::count(owned.begin(), owned.end(), owned[i]) != 1)
                Fault(figures, kill, seconds, "owns \"" + owned[i] + "\" twice" + state);
        }
        if (!shop && !owned.empty()) Fault(figures, kill, seconds, "bought without shopping" + state);
        const long long rest = static_cast<long long>(wallet) - lastWallet - printedSum + spent;
        if (unprinted < 0)
            Fault(figures, kill, seconds, "a sale was paid without its level advancing" + state);
        else if (unprinted > 1)
            Fault(figures, kill, seconds, "levels advanced without a sale" + state);
        else if (unprinted == 0 && rest != 0)
            Fault(figures, kill, seconds, "the wallet does not add up" + state);
        else if (unprinted == 1 && (rest < 0 || rest > MaxPrice))
            Fault(figures, kill, seconds, "the last sale paid " + std::to_string(rest) + state);
        for (int l = lastLevel + static_cast<int>(printed.size()); l < level; ++l) sold.insert(l);
        figures.runsWithASale += paid > 0 ? 1 : 0;
        figures.salesPaid += paid > 0 ? paid : 0;
        figures.killsBeforeCoins += unprinted == 1 ? 1 : 0;
        figures.purchases += static_cast<int>(owned.size() - std::min(owned.size(), lastOwned.size()));
        lastLevel = level;
        lastWallet = wallet;
        lastOwned = owned;
    }

    fs::path folder;
    std::mt19937 random;
    double slowdown;
    bool shop;
    std::map<std::string, int> prices = ShopPrices();
    std::vector<std::string> lastOwned;
    int lastLevel = 1, lastWallet = 0;
    std::set<int> sold;  // every level paid for so far
};

TEST(SaleKill, RandomKillsDuringAutoplayNeverPayASaleTwiceNorLoseOne) {
#ifndef QUILLORY_EXECUTABLE
    QUILLORY_SKIP_UNLESS_CI("this build has no quillory executable to run");
#else
    const fs::path root = fs::temp_directory_path() / ("quillory-kills-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "pace");
    // Kills land at 0.05 to 1.6 s of an idle machine's pace: on a busy one the moments stretch with it, so
    // they cover the same stretch of play.
    const double slowdown = SanitizerBuild ? 1.0 : Slowdown(root / "pace");
    std::vector<Chain> chains;
    for (int c = 0; c < Chains; ++c) {
        fs::create_directories(root / ("chain-" + std::to_string(c)));
        chains.emplace_back(root / ("chain-" + std::to_string(c)), 9001u + static_cast<unsigned>(c), slowdown,
                            c < ShoppingChains);
    }
    std::vector<Figures> figures(Chains);
    std::vector<std::thread> threads;
    for (int c = 0; c < Chains; ++c) threads.emplace_back([&, c] { chains[c].Run(figures[c]); });
    for (std::thread& t : threads) t.join();
    fs::remove_all(root);

    Figures all;
    for (const Figures& f : figures) {
        all.kills += f.kills;
        all.runsWithASale += f.runsWithASale;
        all.salesPaid += f.salesPaid;
        all.killsBeforeCoins += f.killsBeforeCoins;
        all.purchases += f.purchases;
        all.faults.insert(all.faults.end(), f.faults.begin(), f.faults.end());
    }
    std::printf(
        "pace %.2f times slower than idle; kills %d, runs with a sale paid %d, sales paid %d, kills between "
        "an accept and its coins %d, items bought %d\n",
        slowdown, all.kills, all.runsWithASale, all.salesPaid, all.killsBeforeCoins, all.purchases);
    EXPECT_EQ(all.kills, Chains * KillsPerChain);
    std::string faults;
    for (const std::string& f : all.faults) faults += f + "\n";
    EXPECT_TRUE(all.faults.empty()) << all.faults.size() << " faults:\n" << faults;
    // Kills that never reach a sale would prove nothing. (The sanitizer build, several times slower, takes
    // seconds for a level, past the latest kill: there the kills check only that the store stays whole.)
    if (!SanitizerBuild) EXPECT_GE(all.runsWithASale, all.kills / 10);
    // And kills that never come near a purchase would prove nothing about it.
    if (!SanitizerBuild) EXPECT_GE(all.purchases, ShoppingChains * 2);
#endif
}

}  // namespace
