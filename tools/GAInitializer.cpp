#include "tools/GAInitializer.h"

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Context.h"
#include "engine/prefs/PreferenceStore.h"

void GAInitializer::OnStart() {
    auto& client = engine::Analytics::Get().Client();
    client.Initialize();
    // Straight in the store: the marker's missing value is 0, not the saved values' 1.
    engine::PreferenceStore& prefs = engine::Context::Current().Prefs();
    if (prefs.GetInt(FirstInitGAPrefKey, 0) != 0) return;
    client.SetCustomDimension01("new_user_tag");
    prefs.SetInt(FirstInitGAPrefKey, 1);
}
