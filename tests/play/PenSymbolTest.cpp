/*
 * Covers the colour symbols worn by pens, from the saved on/off switch through the badge on the
 * pen to the pictures loaded from disk. SymbolBench puts a symbol on the pen template,
 * instantiates it under a camera and hands it out in a colour. The badge follows changes when a
 * frame runs, so the tests step one frame before looking at it. The collection is also tested
 * alone, with the shipped folder and with a folder holding a bad picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ColorSymbolCollection.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "play/ColorSymbolSwitch.h"
#include "play/Pen.h"
#include "play/PenSymbol.h"
#include "play/loader/PenTemplateLoader.h"

namespace {

using Quillory::Manager::ColorSymbolSwitch;
using Quillory::Mono::Pen;
using Quillory::Mono::PenSymbol;

// A pen from the shipped template wearing the shipped symbols, under a main camera looking down at the desk.
struct SymbolBench {
    engine::Context ctx;
    // Needs ctx.log, so it must stay declared after ctx; members are built in order and destroyed
    // in reverse.
    engine::LogCapture logs{ctx.log};
    ColorSymbolCollection symbols;
    Pen* pen = nullptr;
    PenSymbol* symbol = nullptr;

    SymbolBench() {
        symbols.SetFolder(QUILLORY_SOURCE_DIR "/assets/symbols", &ctx.log);
        Pen& tpl = LoadPenTemplate(QUILLORY_SOURCE_DIR "/assets/pen.json", ctx.templates);
        // The symbol is added to the template before Instantiate, so the copy comes with its own
        // PenSymbol for the lookup below to find.
        AddPenSymbol(tpl, symbols, 0.4f);
        engine::GameObject& cam = ctx.scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        cam.transform().SetPosition({0, 8, -6});
        cam.transform().SetEulerAngles({55, 0, 0});
        pen = ctx.scene.Instantiate(tpl.gameObject()).GetComponent<Pen>();
        symbol = pen->GetComponent<PenSymbol>();
        Hand(PenColor::Red);
    }

    // Initializes the same pen again, as when it is handed out anew, then runs a frame so that the
    // badge has caught up before a test reads it.
    void Hand(PenColor color) {
        pen->Initialize({color, engine::Color::White(), engine::Color::White()}, 0.2f);
        ctx.RunFrames(1);
    }
    [[nodiscard]] engine::MeshRenderer& Badge() const { return *symbol->badge.Get(); }
    [[nodiscard]] bool BadgeShows() const { return Badge().gameObject().ActiveInHierarchy(); }
    [[nodiscard]] engine::TexturePtr BadgePicture() {
        return Badge().OwnMaterial().GetTexture(engine::PropertyToID("_MainTex"));
    }
};

TEST(ColorSymbolSwitch, IsOffUntilTurnedOnAndKeepsItsOwnKey) {
    engine::Context ctx;
    EXPECT_FALSE(ColorSymbolSwitch::Enabled());
    // Compared just as greater or not, so the starting value of the counter doesn't matter.
    const auto before = ColorSymbolSwitch::Revision();
    ColorSymbolSwitch::Toggle();
    EXPECT_TRUE(ColorSymbolSwitch::Enabled());
    EXPECT_EQ(ctx.Prefs().GetInt(ColorSymbolSwitch::Key, -1), 1);
    EXPECT_GT(ColorSymbolSwitch::Revision(), before);
    ColorSymbolSwitch::SetEnabled(false);
    // The fallback -1 tells a stored 0 from an absent key: switching off writes 0 and does not
    // remove the entry.
    EXPECT_EQ(ctx.Prefs().GetInt(ColorSymbolSwitch::Key, -1), 0);
    EXPECT_FALSE(ctx.Prefs().HasKey("VibratorEnable")) << "a switch of its own";
}

TEST(PenSymbol, ShowsThePensOwnSymbolOnlyWhileTheSwitchIsOn) {
    SymbolBench b;
    EXPECT_FALSE(b.BadgeShows()) << "off by default";
    // Transparent stands for no symbol being shown.
    EXPECT_EQ(b.symbol->Shown(), PenColor::Transparent);

    ColorSymbolSwitch::SetEnabled(true);
    b.ctx.RunFrames(1);
    ASSERT_TRUE(b.BadgeShows());
    EXPECT_EQ(b.symbol->Shown(), PenColor::Red);
    EXPECT_EQ(b.BadgePicture(), b.symbols.GetSymbol(PenColor::Red));

    // A pen handed out again in another colour wears that colour's symbol.
    b.Hand(PenColor::GreenBlue);
    EXPECT_EQ(b.symbol->Shown(), PenColor::GreenBlue);
    EXPECT_EQ(b.BadgePicture(), b.symbols.GetSymbol(PenColor::GreenBlue));

    // The badge faces the camera from in front of the pen, wherever the pen goes.
    b.pen->transform().SetPosition({1.5f, 0.2f, -3});
    b.ctx.RunFrames(1);
    const engine::Transform& cam = engine::Camera::Main()->transform();
    // The badge's up axis is the normal of its face. A dot product of 1 with the reversed view
    // direction means it looks straight at the camera.
    const glm::vec3 normal = b.Badge().transform().Up();
    EXPECT_NEAR(glm::dot(normal, -cam.Forward()), 1.0f, 1e-4f);
    // Distance along the view direction, not straight-line distance, so a shift sideways on the
    // screen doesn't count as nearer or farther.
    const auto depth = [&](const glm::vec3& p) { return glm::dot(p - cam.Position(), cam.Forward()); };
    EXPECT_LT(depth(b.Badge().transform().Position()), depth(b.pen->transform().Position()) - 0.5f)
        << "in front of the pen";

    ColorSymbolSwitch::SetEnabled(false);
    b.ctx.RunFrames(1);
    EXPECT_FALSE(b.BadgeShows());
    EXPECT_EQ(b.symbol->Shown(), PenColor::Transparent);
}

TEST(ColorSymbolCollection, EveryColourHasItsOwnPictureAndAMissingOneIsReportedOnce) {
    engine::Context ctx;
    engine::LogCapture logs{ctx.log};
    ColorSymbolCollection shipped;
    shipped.SetFolder(QUILLORY_SOURCE_DIR "/assets/symbols", &ctx.log);
    EXPECT_EQ(shipped.GetSymbol(PenColor::Transparent), nullptr);
    std::vector<engine::TexturePtr> seen;
    for (int c = 1; c < PenColorCount; ++c) {
        const engine::TexturePtr symbol = shipped.GetSymbol(static_cast<PenColor>(c));
        ASSERT_TRUE(symbol) << PenColorName(static_cast<PenColor>(c));
        // Compares the new picture with all earlier ones, so each pair of colours is checked once;
        // four colours would take 1 + 2 + 3 = 6 comparisons.
        for (const engine::TexturePtr& other : seen) {
            // Has to stop the test on a mismatch, because std::equal below reads the same number
            // of bytes from both buffers.
            ASSERT_EQ(other->SizeBytes(), symbol->SizeBytes());
            EXPECT_FALSE(std::equal(other->Data(), other->Data() + other->SizeBytes(), symbol->Data()))
                << PenColorName(static_cast<PenColor>(c)) << " looks like another colour's symbol";
        }
        seen.push_back(symbol);
    }
    EXPECT_EQ(shipped.GetSymbol(PenColor::Red), shipped.GetSymbol(PenColor::Red)) << "decoded once";
    // Also shows that asking for Transparent, which yields null, isn't logged as an error.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillory_symbols_test";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // collection reads it.
    std::ofstream(folder / "Red.png") << "not a picture";
    ColorSymbolCollection broken;
    broken.SetFolder(folder, &ctx.log);
    EXPECT_EQ(broken.GetSymbol(PenColor::Red), nullptr);
    EXPECT_EQ(broken.GetSymbol(PenColor::Red), nullptr);
    EXPECT_EQ(broken.GetSymbol(PenColor::Blue), nullptr);
    // Red is unreadable and asked for twice, Blue has no file and is asked for once: two errors in
    // all. The count was still 0 above, so both come from this folder.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2) << "once per colour";
    EXPECT_TRUE(logs.Contains("Red.png")) << "names the file";
    std::filesystem::remove_all(folder);
}

}  // namespace
