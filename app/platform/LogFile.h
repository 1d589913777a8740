#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace quillory {

// Sends every log line also to `folder/quillory.log`, time-stamped and flushed line by line, so a crash
// leaves the log whole. The previous run's log is kept as `quillory.log.1`. False, with `error` set, when
// the file cannot be opened, or is not a regular file (a link, a FIFO: left alone); the log then goes to
// stderr only. `header` opens the file (not the console).
bool AttachLogFile(engine::Log& log, const std::filesystem::path& folder, const std::string& header,
                   std::string& error);

inline constexpr const char* LogFileName = "quillory.log";

}  // namespace quillory
