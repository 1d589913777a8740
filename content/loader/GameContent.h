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
    std::vector<std::string> levelNames;  // by catalogue level; empty until its file has been read
    std::vector<std::string> levelFiles;  // by catalogue level: the file's name in the levels folder
    std::vector<std::string> errors;      // every problem found, as logged
};

// Loads <assetDir>/colors.json, game.json, pen.json and levels/catalogue.json. The level files the catalogue
// names are not read here: each is read when its level is first asked for (LevelPathCollection), its paths
// kept as flat arrays placed at `paperAnchor`'s world position and rotation (no scene objects), its pictures
// checked from their headers then and decoded (see LevelPictureCollection); a picture that fails to decode
// then is logged, and its level plays without pictures. The pen template goes into the context's templates;
// it is built by `loadPen` (play's LoadPenTemplate), and without one the content has no pen template. Bad
// content never stops the game: each problem is logged at error level, naming the file and the field.
// Catalogue entries that are not file names are left out and the catalogue closes up behind them; order
// entries are renumbered to match, and entries that are out of range or name a left-out entry are dropped.
// If no entry is left while levels remain, they are played in catalogue order. A level file found bad when
// its level comes up is left out then: the game manager drops it from the order (LevelOrder::LeaveOut).
[[nodiscard]] std::unique_ptr<GameContent> LoadGameContent(
    const std::filesystem::path& assetDir, const engine::Transform& paperAnchor, engine::Log& log,
    const Quillory::Base::PenTemplateLoader& loadPen = {});

// Why no level can be played with this content (no playable level, no pen), naming the file to mend; empty
// when the game can start.
[[nodiscard]] std::string WhyUnplayable(const GameContent* content, const std::filesystem::path& assetDir);
