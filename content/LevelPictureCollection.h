#pragma once
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <vector>

#include "content/base/LevelPicture.h"

// The pictures of every catalogue level, indexed from 0. The loader adds levels deferred: decoding every
// picture up front would hold up the start and hold every level in memory, so a level's pictures are made
// when it is asked for, and only the last KeptLevels levels asked for stay decoded (the one playing and the
// one after it); an older one is let go and decoded again if it is asked for again.
class LevelPictureCollection {
public:
    // Makes one level's pictures; throws std::exception, naming the file, when it cannot.
    using Decoder = std::function<Quillory::Base::LevelPicture()>;

    static constexpr std::size_t KeptLevels = 2;

    std::vector<Quillory::Base::LevelPicture> LevelPictures;

    // Appends a level whose pictures `decode` makes on its first GetLevelPicture.
    void AddDeferred(Decoder decode);
    // Starts making `level`'s pictures in the background (on the task policy: where there are no threads,
    // they are made when asked for), for the GetLevelPicture that comes next; the decoder must be free to
    // run on another thread by then. Nothing for a level that is not deferred or is on its way already.
    void Prefetch(int level);
    // Whether `level`'s pictures are still to be made.
    [[nodiscard]] bool IsDeferred(int level) const;

    // The entry at `level`, or the empty LevelPicture (with an error line) when there is none. A deferred
    // entry is made on request; when that fails, the error is logged once and the entry stays empty.
    [[nodiscard]] Quillory::Base::LevelPicture GetLevelPicture(int level);
    // Counts `level` as asked for again when its pictures are decoded; otherwise nothing, and nothing logged.
    void MarkRecent(int level);
    // The levels whose pictures are decoded now, most recently asked for last.
    [[nodiscard]] const std::vector<int>& DecodedLevels() const { return decoded; }

    // The most pixels a side the sheet covers on screen (0 until told: the files' own size). Decoders read
    // it when they run, so pictures decoded later are kept at that size; ones decoded before stay as made.
    void ShowSheetAt(int pixels) { shownSide.store(pixels, std::memory_order_relaxed); }
    [[nodiscard]] int ShownSide() const { return shownSide.load(std::memory_order_relaxed); }

private:
    void Keep(int level);

    std::vector<Decoder>
        decoders;                // by level; empty where there is nothing to decode (given made, or failed)
    std::vector<bool> madeHere;  // by level: decoded from its decoder, so it can be let go again
    std::vector<int> decoded;    // deferred levels holding their pictures, oldest first
    std::atomic<int> shownSide{0};
    std::map<int, std::future<Quillory::Base::LevelPicture>> coming;  // prefetched, by level
};
