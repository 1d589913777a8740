// Only the last two levels asked for keep their pictures; older ones let them go and decode again on request.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
