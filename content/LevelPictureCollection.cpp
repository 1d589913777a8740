/*
 * Makes level pictures on demand, either by running the decoder in the call or by taking the
 * result of a prefetch. Each level made this way moves to the recent end of a short list, and the
 * oldest beyond the limit is emptied. Its decoder stays in place after a success, so an emptied
 * level counts as deferred again.
 */
#include "content/LevelPictureCollection.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/TaskLaunch.h"
#include "framework/tools/Extend.h"

using QUARN::Util::Tools::Extend;

void LevelPictureCollection::AddDeferred(Decoder decode) {
    LevelPictures.emplace_back();
    // Entries put into LevelPictures directly get empty decoder slots here: after two of them, the
    // first deferred level resizes this to 3 and fills slot 2 alone.
    decoders.resize(LevelPictures.size());
    madeHere.resize(LevelPictures.size());
    decoders.back() = std::move(decode);
}

bool LevelPictureCollection::IsDeferred(int level) const {
    if (level < 0 || level >= static_cast<int>(decoders.size())) return false;
    const auto index = static_cast<std::size_t>(level);
    return decoders[index] != nullptr && !(index < madeHere.size() && madeHere[index]);
}

void LevelPictureCollection::Prefetch(int level) {
    if (!IsDeferred(level) || coming.contains(level)) return;
    // std::async works on its own copy of the decoder, so the slot stays filled for a later
    // decoding.
    coming.emplace(level, std::async(engine::TaskLaunch, decoders[static_cast<std::size_t>(level)]));
}

void LevelPictureCollection::Keep(int level) {
    // Removing first keeps a level from being listed twice. With 3, 4 held, keeping 3 gives 4, 3;
    // keeping 5 after that lets 4 go.
    decoded.erase(std::remove(decoded.begin(), decoded.end(), level), decoded.end());
    decoded.push_back(level);
    while (decoded.size() > KeptLevels) {
        // The CPU copies go with the last sprite reference; the GPU copies follow their textures.
        const auto old = static_cast<std::size_t>(decoded.front());
        decoded.erase(decoded.begin());
        LevelPictures[old] = {};
        madeHere[old] = false;
    }
}

void LevelPictureCollection::MarkRecent(int level) {
    if (level >= 0 && static_cast<std::size_t>(level) < madeHere.size() &&
        madeHere[static_cast<std::size_t>(level)])
        Keep(level);
}

Quillory::Base::LevelPicture LevelPictureCollection::GetLevelPicture(int level) {
    if (level < 0 || level >= static_cast<int>(LevelPictures.size())) {
        Extend::Error("picture at " + std::to_string(level) + " not found: Replace return default");
        return {};
    }
    const auto index = static_cast<std::size_t>(level);
    if (IsDeferred(level)) {
        try {
            if (auto started = coming.find(level); started != coming.end()) {
                std::future<Quillory::Base::LevelPicture> picture = std::move(started->second);
                coming.erase(started);
                // get() waits for the result and rethrows what the decoder threw, so a failed
                // prefetch reaches the same handler as a failed direct call.
                LevelPictures[index] = picture.get();
            } else {
                LevelPictures[index] = decoders[index]();
            }
            madeHere[index] = true;
        } catch (const std::exception& e) {
            // Dropped: a picture that fails is reported once, not on every request.
            decoders[index] = nullptr;
            Extend::Error(std::string(e.what()) + "; the level is shown without its pictures");
        }
    }
    // A prefetch of another level was a wrong guess: it is not kept past the level that did start.
    coming.clear();
    // Entries given whole or failed stay off the list, so they neither push a decoded level out
    // nor get emptied.
    if (index < madeHere.size() && madeHere[index]) Keep(level);
    return LevelPictures[index];
}
