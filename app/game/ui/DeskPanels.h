#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "content/ColorSymbolCollection.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "ui/UIPanel.h"

namespace quillory {

// When the panels' sprites go onto the UI atlas: at once, or left to the caller once the whole interface is
// laid (see PackSpritesForFirstFrame), so that what the first frame does not show waits until after it.
enum class PanelSprites { PackNow, PackLater };

// Lays the panels on the desk under `canvas` (the play panel, the finish panel and the transition cover)
// and creates the panel manager with them, which wakes them. Sprites come from `assetDir`/ui. The finish
// panel's next buttons then call `onNext`. `morePanels` join the manager's list after the desk's own. With
// `symbols`, the preview marks its regions with them while the colour-blind switch is on. Throws
// ContentError naming the file and the field for a bad layout.
void BuildDeskPanels(engine::Context& ctx, engine::GameObject& canvas, const std::filesystem::path& assetDir,
                     const std::function<void()>& onNext,
                     const std::vector<engine::Handle<Quillory::UI::UIPanel>>& morePanels = {},
                     ColorSymbolCollection* symbols = nullptr, PanelSprites sprites = PanelSprites::PackNow);

}  // namespace quillory
