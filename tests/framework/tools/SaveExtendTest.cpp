/*
 * Checks that SaveExtend stores ints, strings and floats under string keys and reads them back.
 * Save picks the kind from the argument's type, whereas Get takes both a C++ type and a numeric
 * code, 1 for int, 2 for string and 3 for float, and the two must agree. The tests also need a
 * clean start, with no stored keys and no logged lines.
 */
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/tools/SaveExtend.h"
#include "support/framework/FrameworkTest.h"

using QUARN::Util::Tools::SaveExtend;

namespace {

using SaveExtendTest = FrameworkTest;

TEST_F(SaveExtendTest, MissingKeysReadTheDefaultOfTheirTypeCode) {
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 1);
    EXPECT_EQ(SaveExtend::Get<std::string>("Name", 2), "");
    EXPECT_EQ(SaveExtend::Get<float>("Volume", 3), 0.0f);
    EXPECT_FALSE(SaveExtend::Exist("Level")) << "reading stores nothing";
}

TEST_F(SaveExtendTest, SavedValuesReadBackByType) {
    SaveExtend::Save(7, "Level");
    SaveExtend::Save(std::string("Ada"), "Name");
    SaveExtend::Save("Lin", "Nick");
    SaveExtend::Save(0.25f, "Volume");
    EXPECT_EQ(SaveExtend::Get<int>("Level", 1), 7);
    EXPECT_EQ(SaveExtend::Get<std::string>("Name", 2), "Ada");
    EXPECT_EQ(SaveExtend::Get<std::string>("Nick", 2), "Lin");
    EXPECT_EQ(SaveExtend::Get<float>("Volume", 3), 0.25f);
    // Level holds the int 7, yet a float read gives the float default instead of converting it to
    // 7.0.
    EXPECT_EQ(SaveExtend::Get<float>("Level", 3), 0.0f) << "an integer is not read through the float slot";
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(SaveExtendTest, OtherTypesAreRefused) {
    // The literal is a double and is not narrowed to float, nor is the bool stored as an int. Save
    // reports a refusal in the log and returns, unlike Get, which throws.
    SaveExtend::Save(0.5, "Double");
    SaveExtend::Save(true, "Flag");
    EXPECT_FALSE(SaveExtend::Exist("Double"));
    EXPECT_FALSE(SaveExtend::Exist("Flag"));
    ASSERT_EQ(logs.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(logs.Lines()[0].text, "type not right");
}

TEST_F(SaveExtendTest, BadTypeCodesAndMismatchedTypesThrow) {
    // These codes are valid but belong to another type. Level was never saved, so the mismatch
    // throws even for a missing key.
    EXPECT_THROW((void)SaveExtend::Get<int>("Level", 2), std::bad_cast);
    EXPECT_THROW((void)SaveExtend::Get<std::string>("Level", 1), std::bad_cast);
    // Caught by hand to check the message too. A std::bad_cast is no runtime_error, so it would
    // slip past this handler and fail the test.
    for (const int code : {0, 4, -1}) {
        try {
            (void)SaveExtend::Get<int>("Level", code);
            ADD_FAILURE() << "code " << code << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "type not right");
        }
    }
}

TEST_F(SaveExtendTest, DeleteKeyAndDeleteAll) {
    SaveExtend::Save(3, "Level");
    SaveExtend::Save(100, "QuilloryMoney");
    SaveExtend::DeleteKey("Level");
    EXPECT_FALSE(SaveExtend::Exist("Level"));
    EXPECT_TRUE(SaveExtend::Exist("QuilloryMoney"));
    SaveExtend::DeleteAll();
    EXPECT_FALSE(SaveExtend::Exist("QuilloryMoney"));
}

}  // namespace
