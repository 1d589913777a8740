#pragma once
#include <filesystem>

#include "engine/core/Scene.h"
#include "play/Pen.h"

// Builds the pen template described by pen.json in `templates` (a scene that never runs hooks):
//   Pen (Pen)
//     Center            the part that turns between strokes
//       Tip, Body, ...  one MeshFilter + MeshRenderer each, in file order (the pen's meshRenderers)
//     Brush (PaintSphere)
//     Emitter (HitEmitter, painting with Brush; off until a run)
// Throws ContentError naming the file and the field; on failure nothing is left in `templates`.
Quillory::Mono::Pen& LoadPenTemplate(const std::filesystem::path& file, engine::Scene& templates);
