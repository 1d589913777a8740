#pragma once
#include <functional>

#include "framework/manager/MonoSingleton.h"
#include "scene/base/LevelProgress.h"

namespace Quillory::Manager {

// Keeps the player's level number in the saved values and starts each level.
class LevelManager final : public QUARN::Manager::MonoSingleton<LevelManager, Base::LevelProgress> {
public:
    static constexpr const char* LevelSaveName = "Level";

    // The player's level as saved, the one the game starts at (1 before anything is saved).
    [[nodiscard]] static int SavedLevel();
    // The level being played.
    [[nodiscard]] int Level() const { return level; }
    // The player's own level, as saved: the one played unless a finished level is being played again.
    [[nodiscard]] int CurrentLevel() const { return current; }
    [[nodiscard]] bool Replaying() const { return level != current; }
    // The number Complete() moves on to: one more, held at the largest level number; after a level played
    // again, the player's own level (the saved number never goes back).
    [[nodiscard]] int NextLevel() const;
    // Advances to the next level: starts it at once, then saves its number.
    void Complete() override;
    // Plays `value` (1 up to the player's own level) from its start; nothing is saved. False, doing
    // nothing, for a level the player has not reached.
    bool PlayLevel(int value) override;
    // Starts the current level again from its start; its number stays, and nothing is saved.
    void Replay() override;

    // Where a level's files may still be on their way (the web page fetches each level's pictures when the
    // level comes up): called with the level number before the level starts, and `start` is to be called
    // once its files are there. Without one, every level starts at once.
    using FilesWait = std::function<void(int level, std::function<void()> start)>;
    FilesWait filesWait;

protected:
    // The level starts when the scene starts, after every component has been created.
    void OnStart() override;

private:
    void SetLevel(int value);  // writing the level starts it

    int level = -1;
    int current = -1;
    int starts = 0;  // levels asked to start, so a late file wait starts nothing stale
};

}  // namespace Quillory::Manager
