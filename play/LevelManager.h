#pragma once
#include "framework/manager/MonoSingleton.h"
#include "scene/base/LevelProgress.h"

namespace Quillory::Manager {

// Keeps the player's level number in the saved values and starts each level.
class LevelManager final : public QUARN::Manager::MonoSingleton<LevelManager, Base::LevelProgress> {
public:
    static constexpr const char* LevelSaveName = "Level";

    [[nodiscard]] int Level() const { return level; }
    // The number Complete() moves on to: one more, held at the largest level number.
    [[nodiscard]] int NextLevel() const;
    // Advances to the next level: starts it at once, then saves its number.
    void Complete() override;
    // Starts the current level again from its start; its number stays, and nothing is saved.
    void Replay() override;

protected:
    // The level starts when the scene starts, after every component has been created.
    void OnStart() override;

private:
    void SetLevel(int value);  // writing the level starts it

    int level = -1;
};

}  // namespace Quillory::Manager
