#include "store/error.hpp"
#include "store/files.hpp"
#include "support/fakes.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velorin::store;
using velorin::test::TempDir;

TEST(FindFile, ExactNameFirstThenAnyCaseFirstInByteOrder) {
    TempDir dir;
    dir.write("datv1.med", "a");
    dir.write("Datv1.Med", "b");
    EXPECT_EQ(findFile(dir.path(), "DATV1.MED"), dir.file("Datv1.Med")); // "D" < "d"
    dir.write("DATV1.MED", "c");
    EXPECT_EQ(findFile(dir.path(), "DATV1.MED"), dir.file("DATV1.MED"));
    EXPECT_EQ(findFile(dir.path(), "datv1.med"), dir.file("datv1.med"));
    // A file under no spelling keeps the name asked for.
    EXPECT_EQ(findFile(dir.path(), "VELSIZE.DEF"), dir.file("VELSIZE.DEF"));
}

TEST(FindFile, PhotoFoldersAreMatchedTheSameWay) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("velphoto"));
    dir.write("velphoto/Hom.JPG", "x");
    EXPECT_EQ(findFile(dir.path(), "VelPhoto/hom.jpg"), dir.file("velphoto/Hom.JPG"));
    EXPECT_EQ(findFile(dir.path(), "VelPhoto/tcm.jpg"), dir.file("velphoto/tcm.jpg"));
    EXPECT_EQ(findFile(dir.path(), "PatientenPhotos/a.jpg"), dir.file("PatientenPhotos/a.jpg"));
}

TEST(WriteFileReplacing, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("TCM_STAT.UPD", "old");
    writeFileReplacing(dir.file("TCM_STAT.UPD"), "new content\r\n");
    EXPECT_EQ(dir.read("TCM_STAT.UPD"), "new content\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(readWholeFile(dir.file("TCM_STAT.UPD")).value(), "new content\r\n");
    EXPECT_FALSE(readWholeFile(dir.file("MISSING")).has_value());
}

TEST(WriteFileReplacing, FailureKeepsTheOldFile) {
    TempDir dir;
    EXPECT_THROW(writeFileReplacing(dir.file("no/such/folder/X.DEF"), "x"), Error);
    std::filesystem::create_directory(dir.file("X.DEF")); // a folder in the way
    EXPECT_THROW(writeFileReplacing(dir.file("X.DEF"), "x"), Error);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("X.DEF")));
}
