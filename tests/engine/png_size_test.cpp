// The headless PNG size reader on real, truncated and corrupt input.
#include <gtest/gtest.h>

#include "headless/png_size.h"
#include "test_support.h"

namespace enginetest {
namespace {

// Takes a PNG from TempFolder or from pngBytes, damages it by cutting it or changing a byte, and
// expects the readers to give the exact width and height or to return false.
TEST(PngSizeTest, ReadsTheSizeOfARealFile) {
    TempFolder folder;
    const std::string path = folder.writePng("a picture (1).png", 123, 45);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(headless::readPngFileSize(path, w, h));
    EXPECT_EQ(w, 123);
    EXPECT_EQ(h, 45);
}

TEST(PngSizeTest, EveryTruncationAndCorruptionGivesNoPicture) {
    const std::string png = enginetest::pngBytes(8, 9);
    int w = -1;
    int h = -1;
    for (std::size_t n = 0; n < headless::kPngSizeHeaderBytes; ++n) {
        std::string cut = png.substr(0, n);
        EXPECT_FALSE(headless::readPngSize(reinterpret_cast<const std::uint8_t*>(cut.data()),
                                           cut.size(), w, h))
            << n;
    }
    // The sizes started at -1, so this shows that a refused header leaves the output alone.
    EXPECT_EQ(w, -1);
    struct Damage {
        std::size_t offset;
        char value;
    };
    // Offsets 0 and 3 lie in the PNG signature, 11 in the length of the first chunk, 12 in its
    // type, and 16 to 19 hold the width, high byte first. 0x80 at 16 makes the width larger than
    // PNG allows.
    for (Damage d : {Damage{0, 'x'}, Damage{3, 'g'}, Damage{11, 12}, Damage{12, 'J'},
                     Damage{16, '\x80'}, Damage{19, 0}}) {
        std::string bad = png;
        bad[d.offset] = d.value;
        if (d.offset == 19) bad[16] = bad[17] = bad[18] = 0;  // width 0
        EXPECT_FALSE(headless::readPngSize(reinterpret_cast<const std::uint8_t*>(bad.data()),
                                           bad.size(), w, h))
            << d.offset;
    }
    EXPECT_FALSE(headless::readPngSize(nullptr, 100, w, h));
    TempFolder folder;
    EXPECT_FALSE(headless::readPngFileSize(folder.path() + "/absent.png", w, h));
    EXPECT_FALSE(headless::readPngFileSize(folder.path(), w, h));  // a folder
}

}  // namespace
}  // namespace enginetest
