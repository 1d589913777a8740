#pragma once
#include "app/harness/InputScript.h"
#include "app/platform/InputFeed.h"
#include "engine/core/Context.h"

namespace quillory {

// The loops' feed that plays `script` in `context`, with its progress in the state report as "inputScript":
// `file`, `line` (the step in progress, or the last), `done` and `error` (null, or why it stopped).
[[nodiscard]] InputFeed PlayInputScript(engine::Context& context, InputScript script);

}  // namespace quillory
