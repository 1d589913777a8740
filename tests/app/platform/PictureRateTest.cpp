/*
 * Checks when the next picture may be drawn, given the time of the last one, a rate that may be 0
 * for no limit, and whether the player is touching.
 */
#include <gtest/gtest.h>

#include "app/platform/PictureRate.h"

namespace {

// After a picture drawn at 10 s: which frames may draw the next one.
TEST(PictureRate, HoldsPicturesBackToTheAskedRateUnlessThePlayerTouches) {
    // At 30 a second the period is 33.3 ms, so 10.033 is a third of a millisecond early and still
    // passes, while 17 ms passes only with a touch.
    const struct {
        int rate;
        double now;
        bool touching;
        bool due;
        const char* what;
    } cases[] = {
        {0, 10.001, false, true, "no rate asked: every frame"},
        {30, 10.017, false, false, "one 60 Hz frame later, at 30 a second"},
        {30, 10.033, false, true, "a 30th of a second later (the display's jitter allowed)"},
        {30, 10.017, true, true, "a touch is answered at once"},
        {20, 10.040, false, false, "at 20 a second, 40 ms is too soon"},
        {20, 10.050, false, true, "at 20 a second, 50 ms"},
    };
    for (const auto& c : cases) {
        // A new object for each row, so every answer is measured from the picture at 10.0 alone.
        quillory::PictureRate pictures;
        pictures.Drawn(10.0);
        EXPECT_EQ(pictures.Due(c.now, c.rate, c.touching), c.due) << c.what;
    }
    EXPECT_TRUE(quillory::PictureRate{}.Due(0.0, 30, false)) << "the first picture is always due";
}

}  // namespace
