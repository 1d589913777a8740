#pragma once
#include "app/harness/report/StateReport.h"

namespace quillory {

// The "settings" section: the menu open or closed, each switch as its marker shows it beside what is stored
// and what the haptics and audio layers use, and the sounds the game asked for.
void AddSettingsSection(StateReport& report, engine::Context& ctx);

}  // namespace quillory
