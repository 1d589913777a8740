/*
 * Keeps named callbacks and runs them in order when a report is built or written.
 */
#include "app/harness/report/StateReport.h"

#include <fstream>

namespace quillory {

void StateReport::Add(const std::string& name, Section section) {
    for (auto& [existing, s] : sections)
        if (existing == name) {
            // Replaced in place, so the section keeps its original position in the report.
            s = std::move(section);
            return;
        }
    sections.emplace_back(name, std::move(section));
}

nlohmann::ordered_json StateReport::Build() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [name, section] : sections) {
        // Caught per section, so one that throws leaves the others intact.
        try {
            out[name] = section();
        } catch (const std::exception& e) {
            out[name] = {{"error", e.what()}};
        }
    }
    return out;
}

bool StateReport::Write(const std::filesystem::path& file, engine::Log& log) const {
    const std::string text = Build().dump(2) + "\n";
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    // Closed before the check, because buffered text may reach the disk only now and a failed
    // write would otherwise go unseen.
    stream.close();
    if (!stream) {
        log.Error("the report could not be written to " + file.string());
        return false;
    }
    log.Info("report written to " + file.string());
    return true;
}

}  // namespace quillory
