// Input scripts are outside input (--input-script). The loader's contract, for any bytes: it returns steps
// whose every value is in range and whose lines are lines of the text, in order; or it fails with one line
// that names the file, a line of the text and a field. Nothing crashes, hangs or trips a sanitizer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/harness/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::string error;
    const auto script = quillory::ParseInputScript(text, "fuzz.script", error);
    if (!script) {
        FUZZ_PROMISE(error.starts_with("fuzz.script:"));
        const int line = std::atoi(error.c_str() + 12);
        FUZZ_PROMISE(line >= 1 && line <= lines);
        FUZZ_PROMISE(error.find(": field ") != std::string::npos);
        FUZZ_PROMISE(error.find('\n') == std::string::npos);
        return 0;
    }
    int last = 0;
    for (const quillory::ScriptStep& step : script->steps) {
        FUZZ_PROMISE(step.line > last && step.line <= lines);
        last = step.line;
        FUZZ_PROMISE(std::isfinite(step.seconds) && step.seconds >= 0 && step.seconds <= 3600);
        if (!step.at) continue;
        const quillory::ScriptPoint& p = *step.at;
        FUZZ_PROMISE(p.canvas.x >= 0 && p.canvas.x <= 1080 && p.canvas.y >= 0 && p.canvas.y <= 1920);
        FUZZ_PROMISE(p.index >= 0 && p.index <= 999);
        if (p.kind == quillory::ScriptPoint::Kind::Button)
            FUZZ_PROMISE(!p.name.empty() && p.name.find_first_of(" \t\r\n#") == std::string::npos);
    }
    return 0;
}
