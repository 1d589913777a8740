// Painting with eight pens at once must cost the GPU a sliver of the sheet per frame, not the sheet.
#include <gtest/gtest.h>

#include "app/platform/DemoScene.h"
#include "engine/backend/plan/UploadRects.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "support/SteppedContext.h"

namespace {

TEST(UploadBudget, EightPensUploadUnderOneHundredthOfTheSheetAFrame) {
    quillory_test::SteppedContext ctx;
    quillory::BuildDemoScene(ctx, {});
    ctx.RunFrames(1);
    auto* paintable = ctx.scene.Find("Sheet")->GetComponent<engine::PaintableTexture>();
    ASSERT_NE(paintable, nullptr);
    engine::Texture& sheet = *paintable->Current();
    ASSERT_EQ(sheet.Width(), quillory::DemoSheetTexels);
    (void)sheet.TakeDirty();  // the first frame uploads the whole sheet anyway

    const long long whole = static_cast<long long>(sheet.Width()) * sheet.Height();
    long long most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        ctx.Tick(1.0f / 60.0f);
        long long texels = 0;
        for (const engine::IntRect& r : engine::MergeUploadRects(sheet.TakeDirty())) texels += r.Area();
        most = std::max(most, texels);
        ASSERT_GT(texels, 0) << "frame " << frame << ": the pens stopped painting";
        EXPECT_LT(texels * 100, whole) << "frame " << frame;
    }
    RecordProperty("MostTexelsInAFrame", std::to_string(most));
}

}  // namespace
