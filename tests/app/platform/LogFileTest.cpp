/*
 * Checks that attaching a log file gives each run a fresh log, keeps one older log beside it, and
 * reports a folder it cannot use. The tests work in a temporary folder and read the files back as
 * bytes.
 */
#include <gtest/gtest.h>

#include "app/platform/LogFile.h"
#include "support/engine/PrefsTestFolder.h"

namespace {

using quillory_test::PrefsTestFolder;
using quillory_test::ReadBytes;

TEST(LogFile, EachRunWritesItsOwnLogAndKeepsThePreviousOne) {
    PrefsTestFolder folder;
    const auto data = folder / "data";  // made on the way
    // Three runs are the fewest that show the oldest log being dropped: the third is current, the
    // second has moved to ".1", and the first is gone.
    for (const char* run : {"first run", "second run", "third run"}) {
        engine::Log log;
        std::string error;
        ASSERT_TRUE(quillory::AttachLogFile(log, data, "quillory test", error)) << error;
        log.Warn(run);
    }
    const std::string now = ReadBytes(data / quillory::LogFileName);
    const std::string before = ReadBytes(data / (std::string(quillory::LogFileName) + ".1"));
    EXPECT_NE(now.find("quillory test"), std::string::npos) << now;
    EXPECT_NE(now.find("warning: third run"), std::string::npos) << now;
    EXPECT_EQ(now.find("second run"), std::string::npos) << now;
    EXPECT_NE(before.find("warning: second run"), std::string::npos) << before;
    EXPECT_FALSE(std::filesystem::exists(data / (std::string(quillory::LogFileName) + ".2")));
}

TEST(LogFile, AFolderThatCannotHoldItSaysSo) {
    PrefsTestFolder folder;
    // A plain file in the folder's place fails whatever rights the user has, which a
    // write-protected folder would not.
    quillory_test::WriteBytes(folder / "file", "not a folder");
    engine::Log log;
    std::string error;
    EXPECT_FALSE(quillory::AttachLogFile(log, folder / "file", "quillory test", error));
    EXPECT_NE(error.find("quillory.log"), std::string::npos) << error;
}

}  // namespace
