#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

namespace quillory {

// The state report for testers (--report FILE): one JSON object of named sections, written when the game
// exits. Each subsystem adds its own section once, at assembly:
//   StateReport::Of(ctx).Add("items", [] { return nlohmann::ordered_json{{"offered", 3}}; });
// Sections appear in the order they were added; a section that fails is reported as {"error": "..."}.
class StateReport {
public:
    using Section = std::function<nlohmann::ordered_json()>;

    // The context's report, made on first use.
    [[nodiscard]] static StateReport& Of(engine::Context& ctx) { return ctx.Service<StateReport>(); }

    // Adds a section; a second one of the same name replaces the first.
    void Add(const std::string& name, Section section);
    [[nodiscard]] nlohmann::ordered_json Build() const;
    // Writes the report; false, with the reason logged, when the file cannot be written.
    bool Write(const std::filesystem::path& file, engine::Log& log) const;

private:
    std::vector<std::pair<std::string, Section>> sections;
};

// The sections every game has: "level", "saved", "panels" and "sheet".
void AddGameSections(StateReport& report, engine::Context& ctx);

}  // namespace quillory
