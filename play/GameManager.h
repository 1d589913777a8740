#pragma once
#include <map>
#include <vector>

#include "content/LevelOrder.h"
#include "content/PenColor.h"
#include "content/PenFactory.h"
#include "content/base/LevelData.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/manager/MonoSingleton.h"
#include "play/DrawMode.h"
#include "play/Pen.h"

namespace Quillory::Manager {

// Runs a level: makes one pen per path, records which pen stands on which path, starts the pens drawing,
// collects the colour each path was drawn in, scores the drawing and reports the score.
class GameManager final : public QUARN::Manager::MonoSingleton<GameManager> {
public:
    DrawMode drawMode = DrawMode::DrawTogether;
    PenFactory* penFactory = nullptr;  // authored; the content outlives the managers
    LevelOrder* order = nullptr;       // authored

    [[nodiscard]] const Quillory::Base::LevelData& CurLevelData() const { return curLevelData; }
    // The running level's entry of the order, 0-based (-1 before the first level), and the order's length.
    [[nodiscard]] int OrderIndex() const { return orderIndex; }
    [[nodiscard]] int OrderCount() const { return order ? order->OrderCount() : 0; }
    // Entry k was made in the colour of path k.
    [[nodiscard]] const std::vector<engine::Handle<Quillory::Mono::Pen>>& CurPens() const { return curPens; }

    // Starts the level with the player's level number (from 1, wrapping around the order).
    void InitData(int level);
    // Makes the level's pens and resets the assignment.
    void ClearMap();
    // The player dropped `movePen` on path `pathIndex`.
    void CheckPens(Quillory::Mono::Pen* movePen, int pathIndex);
    // Starts every pen on its path (the play button).
    void DrawTogether();
    // Starts the first ready pen, in path order.
    void DrawOne();
    // The share of paths drawn in their expected colour, 0 to 1.
    [[nodiscard]] float RightPercent() const;

    // Read-only views for the other parts and for tests.
    [[nodiscard]] const std::map<int, engine::Handle<Quillory::Mono::Pen>>& PenMap() const { return penMap; }
    [[nodiscard]] const std::map<int, PenColor>& PenColorMap() const { return penColorMap; }

protected:
    void OnCreate() override;

private:
    void CheckPens();
    void OneDone(int index, PenColor color);
    void AllDoneCheck();
    void TogetherDone(int index, PenColor color);
    void CompleteDraw();
    engine::Routine Complete();
    [[nodiscard]] int PathCount() const;
    void RecordColor(int path, PenColor color, bool overwrite);

    // Nodes of earlier levels' colour maps, reused; a copied manager starts without any.
    struct SpareNodes {
        std::vector<std::map<int, PenColor>::node_type> nodes;
        SpareNodes() = default;
        SpareNodes(const SpareNodes&) {}
        SpareNodes& operator=(const SpareNodes&) { return *this; }
    };

    Quillory::Base::LevelData curLevelData;
    int orderIndex = -1;
    std::vector<engine::Handle<Quillory::Mono::Pen>> curPens;
    std::map<int, engine::Handle<Quillory::Mono::Pen>> penMap;  // every path index is a key from the start
    std::map<int, PenColor> penColorMap;
    SpareNodes spareColorNodes;
    bool drawCompleted = false;  // the level's drawing has been completed; it completes once
};

}  // namespace Quillory::Manager
