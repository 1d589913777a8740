// Only the last two levels asked for keep their pictures; older ones let them go and decode again on request.
// A level can be started in the background ahead of its request.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "content/LevelPictureCollection.h"
#include "engine/core/Context.h"

namespace {

TEST(PictureKeeping, OnlyTheLastTwoLevelsStayDecoded) {
    engine::Context ctx;
    LevelPictureCollection pictures;
    int decodes[3] = {0, 0, 0};
    for (int level = 0; level < 3; ++level)
        pictures.AddDeferred([&decodes, level] {
            ++decodes[level];
            auto sprite = engine::Sprite::Whole(std::make_shared<engine::Texture>(4, 4));
            return Quillory::Base::LevelPicture(sprite, sprite, sprite);
        });

    std::weak_ptr<engine::Sprite> first = pictures.GetLevelPicture(0).ColorfulPicture;
    (void)pictures.GetLevelPicture(1);
    EXPECT_FALSE(first.expired());
    (void)pictures.GetLevelPicture(0);  // asked again: the most recent now
    (void)pictures.GetLevelPicture(2);
    EXPECT_FALSE(first.expired()) << "level 1 is the oldest, not level 0";
    EXPECT_TRUE(pictures.IsDeferred(1));
    EXPECT_EQ(pictures.DecodedLevels(), (std::vector<int>{0, 2}));

    (void)pictures.GetLevelPicture(1);
    EXPECT_TRUE(first.expired()) << "level 0's pictures were let go";
    EXPECT_EQ(decodes[0], 1);
    EXPECT_EQ(decodes[1], 2) << "decoded again after it was let go";
    EXPECT_EQ(decodes[2], 1);
    EXPECT_TRUE(pictures.GetLevelPicture(1).GreyPicture);
}

// A level started in the background is decoded once, for the request that follows; one that was started
// but not asked for is let go when another level is, and decodes again if it comes up later.
TEST(PictureKeeping, PrefetchedLevelsDecodeOnceAndAWrongGuessIsNotKept) {
    engine::Context ctx;
    LevelPictureCollection pictures;
    std::atomic<int> decodes[3] = {0, 0, 0};
    for (int level = 0; level < 3; ++level)
        pictures.AddDeferred([&decodes, level] {
            ++decodes[level];
            if (level == 2) throw std::runtime_error("level 2's picture is broken");
            auto sprite = engine::Sprite::Whole(std::make_shared<engine::Texture>(4, 4));
            return Quillory::Base::LevelPicture(sprite, sprite, sprite);
        });

    pictures.Prefetch(0);
    pictures.Prefetch(0);  // on its way already
    EXPECT_TRUE(pictures.GetLevelPicture(0).GreyPicture);
    EXPECT_EQ(decodes[0], 1);
    pictures.Prefetch(0);  // made: nothing to start
    (void)pictures.GetLevelPicture(0);
    EXPECT_EQ(decodes[0], 1);

    pictures.Prefetch(1);
    (void)pictures.GetLevelPicture(0);
    EXPECT_TRUE(pictures.IsDeferred(1)) << "the guess is not kept as decoded";
    EXPECT_EQ(pictures.DecodedLevels(), (std::vector<int>{0}));
    EXPECT_TRUE(pictures.GetLevelPicture(1).GreyPicture);
    EXPECT_EQ(decodes[1], 2) << "decoded again when it came up";

    // A failure on the way is the request's, as without the prefetch: the level stays empty, not retried.
    pictures.Prefetch(2);
    EXPECT_FALSE(pictures.GetLevelPicture(2).GreyPicture);
    EXPECT_FALSE(pictures.IsDeferred(2));
    (void)pictures.GetLevelPicture(2);
    EXPECT_EQ(decodes[2], 1);
}

}  // namespace
