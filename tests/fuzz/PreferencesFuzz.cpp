// The preference file is outside input (a player's disk, an old build, a broken copy). The format's
// contract, for any bytes: decoding never throws; what decodes is encoded into text that decodes again to
// exactly the same values (floats bit for bit), and encoding that again gives the same text.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "engine/prefs/PreferenceFormat.h"

namespace {

bool Same(const engine::PreferenceValues& a, const engine::PreferenceValues& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (const float* f = std::get_if<float>(&i->second)) {
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(j->second)))
                return false;
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::DecodedPreferences decoded = engine::DecodePreferences(text);
    if (!decoded.Ok()) {
        FUZZ_PROMISE(decoded.values.empty());
        return 0;
    }
    const std::string encoded = engine::EncodePreferences(decoded.values);
    const engine::DecodedPreferences again = engine::DecodePreferences(encoded);
    FUZZ_PROMISE(again.Ok());
    FUZZ_PROMISE(Same(decoded.values, again.values));
    FUZZ_PROMISE(engine::EncodePreferences(again.values) == encoded);
    return 0;
}
