/*
 * Sets what the menu shows beside what is stored and what the haptics and audio layers hold, so a
 * mismatch between them can be seen in one place. The callback reads them afresh at each build and
 * keeps only a reference to the context, which must outlive it.
 */
#include "app/harness/report/SettingsSection.h"

#include "app/harness/report/StoredValue.h"
#include "engine/audio/Audio.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PreferenceStore.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

namespace quillory {

void AddSettingsSection(StateReport& report, engine::Context& ctx) {
    report.Add("settings", [&ctx] {
        nlohmann::ordered_json out;
        const auto* panel = Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::SettingPanel>();
        out["menuOpen"] = panel && panel->IsOpen();
        // Without a panel the marker is null, not "off", while the stored value and the haptics
        // state are still reported.
        out["vibration"] = {
            {"marker", panel ? nlohmann::ordered_json(panel->vibrator ? "on" : "off") : nullptr},
            {"stored", StoredValue(ctx.Prefs(), engine::Haptics::SwitchKey)},
            {"haptics", engine::Haptics::Get().VibrationEnabled()}};
        nlohmann::ordered_json toggles = nlohmann::ordered_json::array();
        if (panel)
            for (const auto& t : panel->toggles)
                toggles.push_back({{"name", t.name}, {"marker", t.on ? "on" : "off"}});
        out["toggles"] = toggles;
        const engine::Audio& audio = engine::Audio::Get();
        nlohmann::ordered_json asked = nlohmann::ordered_json::object();
        // A sound with a count of 0 is left out: counts of 3, 0 and 1 give two entries.
        for (std::size_t i = 0; i < engine::SoundCount; ++i)
            if (const int n = audio.Requested(static_cast<engine::Sound>(i)))
                asked[engine::SoundName(static_cast<engine::Sound>(i))] = n;
        out["sound"] = {{"enabled", audio.SoundEnabled()},
                        {"stored", StoredValue(ctx.Prefs(), engine::Audio::SwitchKey)},
                        {"asked", asked}};
        return out;
    });
}

}  // namespace quillory
