#pragma once
#include <filesystem>
#include <functional>

#include "content/base/ColorData.h"
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace Quillory::Base {

// What the content side needs of a pen: a component it can hand out coloured. The pen itself (its run,
// its trail) lives in play, above the content.
class PenBase : public engine::Component {
public:
    // Resets the pen for a new hand-out, coloured from `data`, with a brush of `radius`.
    virtual void Initialize(const ColorData& data, float radius) = 0;
};

// Builds the pen template described by a file into a templates scene; throws ContentError on bad content.
using PenTemplateLoader =
    std::function<PenBase&(const std::filesystem::path& file, engine::Scene& templates)>;

}  // namespace Quillory::Base
