#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ColorCollection.h"
#include "content/ColorSymbolCollection.h"
#include "content/LevelFactory.h"
#include "content/LevelOrder.h"
#include "content/LevelPathCollection.h"
#include "content/LevelPictureCollection.h"
#include "content/PenCollection.h"
#include "content/PenFactory.h"
#include "content/base/PenBase.h"
#include "content/loader/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

// Everything the game reads from its asset folder, wired together and ready to use. The catalogues point at
// each other, so the bundle stays where it was made.
struct GameContent {
    GameContent() = default;
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    LevelPictureCollection pictures;
    LevelPathCollection paths;
    LevelFactory levelFactory;
    LevelOrder levelOrder;
    ColorCollection colors;
    ColorSymbolCollection symbols;  // read lazily from <assetDir>/symbols
    PenCollection pens;
    PenFactory penFactory;
    GameSettings settings;
    std::vector<std::string> levelNames;  // by catalogue level
    std::vector<std::string> errors;      // every problem found, as logged
};

// Loads <assetDir>/colors.json, game.json, pen.json, levels/catalogue.json and the levels it lists.
// Level path trees go into the live scene under one persistent holder placed at `paperAnchor`'s world
// position and rotation; the pen template goes into the context's templates. Level pictures are checked from
// their headers here. The pen template is built by `loadPen` (play's LoadPenTemplate); without one the
// content has no pen template. Level pictures are checked from their headers here and decoded when a level is
// first asked for (see LevelPictureCollection); one that fails to decode at that point is logged, and its
// level plays without pictures. Bad content never stops the load: each problem is logged at error level,
// naming the file and the field. A broken level is left out and the catalogue closes up behind it; order
// entries are renumbered to match, and entries that are out of range or name a left-out level are dropped. If
// no entry is left while good levels remain, they are played in catalogue order.
[[nodiscard]] std::unique_ptr<GameContent> LoadGameContent(
    const std::filesystem::path& assetDir, const engine::Transform& paperAnchor, engine::Log& log,
    const Quillory::Base::PenTemplateLoader& loadPen = {});

// Why no level can be played with this content (no playable level, no pen), naming the file to mend; empty
// when the game can start.
[[nodiscard]] std::string WhyUnplayable(const GameContent* content, const std::filesystem::path& assetDir);
