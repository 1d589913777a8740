// The program finds its assets at run time: the folder given, else next to it or in an installed layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/platform/AssetFolder.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with a tree that holds an empty bin/ and nothing else, and removes it
// afterwards.
class AssetFolderTest : public ::testing::Test {
protected:
    AssetFolderTest() {
        // A run that was killed never reached the destructor, and its folder would be found here
        // if the process id came round again.
        fs::remove_all(root);
        fs::create_directories(root / "bin");
    }
    ~AssetFolderTest() override { fs::remove_all(root); }
    void MakeAssets(const fs::path& dir) {
        fs::create_directories(dir);
        std::ofstream(dir / "scene.json") << "{}";
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("quillory-assets-" + std::to_string(::getpid()));
};

TEST_F(AssetFolderTest, LooksWhereTheProgramIsAndWhereItIsInstalled) {
    std::string error;
    // Nothing is installed yet, so the search comes back with an empty path, and the error must
    // name both the option that helps and a place that was tried.
    EXPECT_TRUE(quillory::FindAssetFolder("", root / "bin", error).empty());
    EXPECT_NE(error.find("--assets DIR"), std::string::npos) << error;
    EXPECT_NE(error.find((root / "share" / "quillory").string()), std::string::npos) << error;

    MakeAssets(root / "share" / "quillory");  // installed: bin/ and share/quillory/ side by side
    EXPECT_EQ(quillory::FindAssetFolder("", root / "bin", error), root / "share" / "quillory");
    MakeAssets(root / "bin" / "assets");  // next to the program wins
    // Both folders exist by now, so this checks the order of the search and not just that a folder
    // is found.
    EXPECT_EQ(quillory::FindAssetFolder("", root / "bin", error), root / "bin" / "assets");
}

TEST_F(AssetFolderTest, AGivenFolderMustHoldTheAssets) {
    std::string error;
    // Good assets next to the program make a silent fallback possible, so the empty result below
    // proves that none happens.
    MakeAssets(root / "bin" / "assets");
    EXPECT_TRUE(quillory::FindAssetFolder((root / "nothing").string(), root / "bin", error).empty())
        << "a wrong --assets is an error, not a fallback";
    EXPECT_NE(error.find("nothing"), std::string::npos) << error;
    MakeAssets(root / "mine");
    EXPECT_EQ(quillory::FindAssetFolder((root / "mine").string(), root / "bin", error), root / "mine");
}

}  // namespace
