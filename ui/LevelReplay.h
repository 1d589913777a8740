#pragma once
#include "ui/PlayPanel.h"

namespace Quillory::UI {

// The retry of a failed drawing: plays the haptic tick, closes the play panel's cover over 1 s, replays the
// level behind it (the scene flow's routine, run on `panel`), then opens the cover over 1 s. Nothing is
// paid or saved, and the bag is not offered. Without a cover the level is replayed at once. With `level`
// above 0, that level is played instead (from the level map).
void ReplayBehindCover(PlayPanel& panel, int level = 0);

}  // namespace Quillory::UI
