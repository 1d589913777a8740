#include "play/GameManager.h"

#include <string>

#include "engine/core/Context.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/Extend.h"
#include "play/BestStars.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace Quillory::Manager {

using QUARN::Message::Send;
using QUARN::Util::Tools::Extend;
using Quillory::Mono::Pen;

void GameManager::OnCreate() {
    MonoSingleton<GameManager>::OnCreate();
    engine::Context::Current().time.targetFrameRate = 60;
}

int GameManager::PathCount() const {
    return curLevelData.LevelPaths ? static_cast<int>(curLevelData.LevelPaths->size()) : 0;
}

void GameManager::InitData(int level) {
    // A level's file is read when it first comes up; one found broken then is left out of the order (and
    // reported by the catalogue), and the level number maps onto the order that is left.
    for (;;) {
        const int n = order ? order->OrderCount() : 0;
        if (n <= 0) {
            Extend::Error("Cannot start level " + std::to_string(level) + ": the level order is empty");
            return;
        }
        const int index = order->EntryOf(level);
        curLevelData = order->GetLevelData(index);
        if (curLevelData.LevelPaths && !curLevelData.LevelPaths->empty()) {
            orderIndex = index;
            break;
        }
        Extend::Error("Cannot start level " + std::to_string(level) + ": order entry " +
                      std::to_string(index) + " has no paths; it is left out of the order");
        order->LeaveOut(index);
    }
    curPens.assign(static_cast<std::size_t>(PathCount()), {});
    ClearMap();
    Send<GameMessage::EnterLevel>(curLevelData);
}

void GameManager::ClearMap() {
    penMap.clear();
    // Keep the map's nodes for the next level's colours: a level's drawing then allocates nothing.
    while (!penColorMap.empty()) spareColorNodes.nodes.push_back(penColorMap.extract(penColorMap.begin()));
    drawCompleted = false;
    const auto& paths = *curLevelData.LevelPaths;
    for (int k = 0; k < static_cast<int>(paths.size()); ++k) {
        const auto& path = paths[static_cast<std::size_t>(k)];
        curPens[static_cast<std::size_t>(k)] =
            penFactory ? static_cast<Pen*>(penFactory->Get(path.penColor, path.radius)) : nullptr;
        // An empty entry marks the path as known but free; CheckPens ignores drops on paths
        // without an entry.
        penMap[k] = nullptr;
    }
    SceneManager::Instance().Soft();
}

// Keeps each pen on at most one path. If pen A moves from path 0 to path 2, where B stands, B is
// set back to Perpare, path 0 becomes empty and path 2 holds A. A path being drawn refuses the
// drop, and the dropped pen is set back instead.
void GameManager::CheckPens(Pen* movePen, int pathIndex) {
    if (!movePen || !penMap.count(pathIndex)) return;
    const auto drawing = penColorMap.find(pathIndex);
    const bool beingDrawn = drawing != penColorMap.end() && drawing->second == PenColor::Transparent;
    const bool ownPathAgain = drawMode == DrawMode::DrawOneByOne && penMap[pathIndex].Get() == movePen;
    if (beingDrawn || ownPathAgain) {
        movePen->penState = PenState::Perpare;
        SceneManager::Instance().Soft();
        return;
    }
    if (Pen* previous = penMap[pathIndex].Get(); previous && previous != movePen)
        previous->penState = PenState::Perpare;
    for (auto& [key, pen] : penMap) {
        if (key != pathIndex && pen.Get() == movePen) {
            pen = nullptr;
            break;
        }
    }
    penMap[pathIndex] = movePen;
    SceneManager::Instance().Soft();
    CheckPens();
}

void GameManager::CheckPens() {
    if (drawMode == DrawMode::DrawOneByOne) {
        DrawOne();
        return;
    }
    for (const auto& pen : curPens)
        if (!pen || pen->penState != PenState::Ready) return;
    Send<GameMessage::DrawTogetherMode>(true);
}

void GameManager::DrawOne() {
    for (auto& [k, handle] : penMap) {
        Pen* pen = handle.Get();
        if (!pen || pen->penState != PenState::Ready) continue;
        // Transparent stands for "being drawn". It is set before the routine starts, so CheckPens
        // refuses drops on this path and AllDoneCheck keeps waiting for it.
        RecordColor(k, PenColor::Transparent, true);
        // The end callback fires from the pen's last tween, after the run: reach the manager by handle.
        StartRoutine(pen->DoPath((*curLevelData.LevelPaths)[static_cast<std::size_t>(k)], k,
                                 [self = engine::Handle<GameManager>(this)](int index, PenColor c) {
                                     if (self) self->OneDone(index, c);
                                 }));
        return;
    }
}

void GameManager::OneDone(int index, PenColor color) {
    RecordColor(index, color, true);
    if (Pen* pen = penMap[index].Get()) pen->penState = PenState::Perpare;
    const engine::Handle<GameManager> self(this);
    SceneManager::Instance().Soft([self] {
        if (self) self->AllDoneCheck();
    });
}

void GameManager::AllDoneCheck() {
    // The size alone is not enough, because placeholders count too: with 3 paths, two finished and
    // one still drawing, the size is already 3 and the loop below is what stops completion.
    if (static_cast<int>(penColorMap.size()) != PathCount()) return;
    for (const auto& [k, c] : penColorMap)
        if (c == PenColor::Transparent) return;
    CompleteDraw();
}

void GameManager::DrawTogether() {
    if (!curLevelData.LevelPaths) return;
    for (auto& [k, handle] : penMap) {
        Pen* pen = handle.Get();
        if (!pen) continue;  // the play button is offered only when every path has a pen
        StartRoutine(pen->DoPath((*curLevelData.LevelPaths)[static_cast<std::size_t>(k)], k,
                                 [self = engine::Handle<GameManager>(this)](int index, PenColor c) {
                                     if (self) self->TogetherDone(index, c);
                                 }));
    }
}

void GameManager::TogetherDone(int index, PenColor color) {
    RecordColor(index, color, false);  // an addition: each path ends once per level in this mode
    if (Pen* pen = penMap[index].Get()) pen->penState = PenState::End;
    SceneManager::Instance().Soft();
    // No placeholders are recorded in this mode, so the size is the number of finished paths and
    // reaches the total with the last one.
    if (static_cast<int>(penColorMap.size()) == PathCount()) {
        const engine::Handle<GameManager> self(this);
        SceneManager::Instance().Soft([self] {
            if (self) self->CompleteDraw();
        });
    }
}

void GameManager::CompleteDraw() {
    // Pens that finish within 2 s of each other each schedule an all-done check that finds every path
    // drawn; only the first may give the pens back and report the score.
    if (drawCompleted) return;
    drawCompleted = true;
    // The pens can go back before scoring, since the score reads only the recorded colours.
    for (const auto& pen : curPens)
        if (pen && penFactory) penFactory->Recycle(pen.Get());
    StartRoutine(Complete());
}

engine::Routine GameManager::Complete() {
    const float percent = RightPercent();
    // Kept the moment they are earned, whatever happens to the sale after.
    BestStars::Record(orderIndex, OrderCount(), BestStars::StarsFor(percent));
    if (percent >= 0.9f) {
        if (Mono::Paper* paper = SceneManager::Instance().CurPaper()) {
            paper->PlayFX(true);
            paper->SetDrawSprite(curLevelData.LevelPicture.ColorfulPicture);
        }
        co_await engine::WaitSeconds{2.0f};
        if (Mono::Paper* paper = SceneManager::Instance().CurPaper()) paper->PlayFX(false);
    }
    Send<GameMessage::FinishDraw>(percent);
}

// Without `overwrite`, a colour already recorded for the path stays.
void GameManager::RecordColor(int path, PenColor color, bool overwrite) {
    if (auto it = penColorMap.find(path); it != penColorMap.end()) {
        if (overwrite) it->second = color;
        return;
    }
    if (spareColorNodes.nodes.empty()) {
        penColorMap.emplace(path, color);
        return;
    }
    auto node = std::move(spareColorNodes.nodes.back());
    spareColorNodes.nodes.pop_back();
    // A key can be changed only while its node is outside a map, so this must come before the
    // insert.
    node.key() = path;
    node.mapped() = color;
    penColorMap.insert(std::move(node));
}

float GameManager::RightPercent() const {
    const int n = PathCount();
    // Without paths the score is 0, which also avoids dividing by zero.
    if (n == 0) return 0.0f;
    int right = 0;
    for (int k = 0; k < n; ++k) {
        // A path without a recorded colour counts as not drawn in its colour.
        const auto it = penColorMap.find(k);
        if (it != penColorMap.end() &&
            it->second == (*curLevelData.LevelPaths)[static_cast<std::size_t>(k)].penColor)
            ++right;
    }
    return static_cast<float>(right) / static_cast<float>(n);
}

}  // namespace Quillory::Manager
