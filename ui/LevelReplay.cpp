/*
 * Starts a level again out of sight, chaining the closing cover, the scene flow's replay routine
 * and the opening cover through callbacks.
 */
#include "ui/LevelReplay.h"

#include "engine/ui/UiTweens.h"
#include "scene/SceneManager.h"
#include "ui/UIManager.h"

namespace Quillory::UI {

void ReplayBehindCover(PlayPanel& panel, int level) {
    Manager::UIManager::Instance().Trigger();
    // The call returns while the tween still runs, so the callbacks hold handles and look them up
    // again. If the panel is gone once the cover has closed, no replay starts.
    const engine::Handle<PlayPanel> owner(&panel);
    engine::Image* cover = panel.transitionImg.Get();
    if (!cover) {
        panel.StartRoutine(Manager::SceneManager::Instance().ReplayLevel(nullptr, level));
        return;
    }
    const engine::Handle<engine::Image> coverHandle(cover);
    engine::tween::FillAmountTo(*cover, 1.0f, 1.0f).OnComplete([owner, coverHandle, level] {
        PlayPanel* p = owner.Get();
        if (!p) return;
        p->StartRoutine(Manager::SceneManager::Instance().ReplayLevel(
            [coverHandle] {
                if (engine::Image* img = coverHandle.Get()) engine::tween::FillAmountTo(*img, 0.0f, 1.0f);
            },
            level));
    });
}

}  // namespace Quillory::UI
