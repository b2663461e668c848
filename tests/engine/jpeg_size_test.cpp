// The headless JPEG size reader on a JPEG's header as encoders write it, and on truncated and
// corrupt input; and a JPEG picture through the headless image source.
#include <gtest/gtest.h>

#include <string>

#include "headless/headless_backend.h"
#include "headless/jpeg_size.h"
#include "test_support.h"

namespace enginetest {
namespace {

// Start of image, a JFIF APP0 segment, a fill byte, a restart marker, then a baseline frame
// header of `width` x `height` and the start of the scan.
std::string jpegHeader(int width, int height) {
    std::string bytes = {'\xFF', '\xD8', '\xFF', '\xE0', 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    bytes += {'\xFF', '\xFF', '\xD0'};
    bytes += {'\xFF', '\xC0', 0, 17, 8, static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
              static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), 3};
    bytes += std::string(9, '\x11');
    bytes += {'\xFF', '\xDA', 0, 12};
    return bytes;
}

bool read(const std::string& bytes, int& w, int& h) {
    return headless::readJpegSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), w, h);
}

TEST(JpegSizeTest, ReadsTheFrameHeaderAfterOtherSegments) {
    int w = 0;
    int h = 0;
    ASSERT_TRUE(read(jpegHeader(1366, 768), w, h));
    EXPECT_EQ(w, 1366);
    EXPECT_EQ(h, 768);
}

TEST(JpegSizeTest, TruncatedCorruptOrSizelessInputGivesNoPicture) {
    const std::string jpeg = jpegHeader(300, 200);
    const std::size_t frameEnd = jpeg.find('\xC0') + 8;
    int w = -1;
    int h = -1;
    for (std::size_t n = 0; n < frameEnd; ++n) EXPECT_FALSE(read(jpeg.substr(0, n), w, h)) << n;
    struct Damage {
        std::size_t offset;
        char value;
        const char* what;
    };
    const std::size_t frame = jpeg.find('\xC0') - 1;
    for (Damage d : {Damage{1, '\xD9', "not a start of image"}, Damage{2, 'x', "no marker"},
                     Damage{5, 0, "segment length 0"}, Damage{5, 1, "segment length 1"},
                     Damage{frame + 1, '\xDA', "a scan before the frame"},
                     Damage{frame + 1, '\xD9', "the end before the frame"}}) {
        std::string bad = jpeg;
        bad[d.offset] = d.value;
        EXPECT_FALSE(read(bad, w, h)) << d.what;
    }
    EXPECT_FALSE(read(jpegHeader(0, 200), w, h)) << "width 0";
    EXPECT_FALSE(read(jpegHeader(300, 0), w, h)) << "height 0";
    EXPECT_FALSE(headless::readJpegSize(nullptr, 10, w, h));
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
}

TEST(JpegSizeTest, TheHeadlessImageSourceReadsJpegFilesAndPngFiles) {
    TempFolder folder;
    headless::PngSizeImageSource images;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(images.readImageSize(folder.writeFile("dark backdrop.jpg", jpegHeader(64, 48)), w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    ASSERT_TRUE(images.readImageSize(folder.writePng("tool.png", 12, 34), w, h));
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 34);
    EXPECT_FALSE(images.readImageSize(folder.writeFile("cut.jpg", jpegHeader(64, 48).substr(0, 20)), w, h));
    EXPECT_FALSE(images.readImageSize(folder.path() + "/missing.jpg", w, h));
}

}  // namespace
}  // namespace enginetest
