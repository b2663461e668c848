// The PNG stream decoder: every kind of PNG, fed in pieces, comes out as the very pixels
// SDL_image gives for it (the reader it stands in for), and a broken or oversized file fails
// without a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "png_stream.h"

namespace {

constexpr int kWidth = 37;  // odd sizes: rows of no round length, an interlace pass left short
constexpr int kHeight = 23;

// A picture with a little of everything: gradients, full and partial transparency.
std::uint8_t channel(int x, int y, int c) {
    const int values[4] = {x * 7, y * 11, (x * y) % 256, (x + y) % 3 == 0 ? 0 : ((x * 13) % 256)};
    return static_cast<std::uint8_t>(values[c] % 256);
}

// A PNG written by libpng's simplified writer, stored in `format` (the source buffer is made in
// that layout: grey takes the green channel, a 16-bit channel repeats its byte; a colour-mapped
// picture uses 16 entries, four of them partly transparent).
std::string simplePng(png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = format;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> colourMap;
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        image.colormap_entries = 16;
        for (int i = 0; i < 16; ++i) {
            colourMap.insert(colourMap.end(), {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 9),
                                               static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i < 4 ? i * 60 : 255)});
        }
        for (int i = 0; i < kWidth * kHeight; ++i) pixels.push_back(static_cast<std::uint8_t>((i * 7) % 16));
    } else {
        const bool colour = (format & PNG_FORMAT_FLAG_COLOR) != 0;
        const bool alpha = (format & PNG_FORMAT_FLAG_ALPHA) != 0;
        const bool wide = (format & PNG_FORMAT_FLAG_LINEAR) != 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                std::vector<int> channels = colour ? std::vector<int>{0, 1, 2} : std::vector<int>{1};
                if (alpha) channels.push_back(3);
                for (int c : channels) {
                    pixels.push_back(channel(x, y, c));
                    if (wide) pixels.push_back(channel(x, y, c));
                }
            }
        }
    }
    const void* map = colourMap.empty() ? nullptr : colourMap.data();
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, map)) {
        ADD_FAILURE() << "libpng could not size the picture: " << image.message;
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map)) {
        ADD_FAILURE() << "libpng could not write the picture: " << image.message;
        return {};
    }
    bytes.resize(size);
    return bytes;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// An RGB PNG written by libpng's full writer: interlaced, or with one colour marked transparent
// (a transparency chunk): two things the simplified writer does not make.
std::string rgbPng(bool interlaced, bool transparentColour) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return {};
    }
    png_set_write_fn(png, &bytes, &appendBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Pixel (0, 0) is (0, 0, 0), as is every pixel whose three channels come out 0 there.
    png_color_16 transparent{};
    if (transparentColour) png_set_tRNS(png, info, nullptr, 0, &transparent);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::vector<png_bytep> pointers;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < 3; ++c) rows[(static_cast<std::size_t>(y) * kWidth + x) * 3 + c] = channel(x, y, c);
        }
        pointers.push_back(&rows[static_cast<std::size_t>(y) * kWidth * 3]);
    }
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The pixels of a surface as 32-bit ARGB words.
std::vector<std::uint32_t> argbPixels(SDL_Surface* surface) {
    std::vector<std::uint32_t> out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return out;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        out.insert(out.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return out;
}

std::vector<std::uint32_t> sdlImagePixels(const std::string& bytes) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadTyped_RW(file, 1, "PNG");
    if (!surface) return {};
    std::vector<std::uint32_t> pixels = argbPixels(surface);
    SDL_FreeSurface(surface);
    return pixels;
}

// Decodes `bytes` fed `piece` bytes at a time; the pixels, or nothing when it failed.
std::vector<std::uint32_t> streamPixels(const std::string& bytes, std::size_t piece, std::string* error = nullptr) {
    sdl::PngStream stream(16384);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        if (!stream.feed(data + at, std::min(piece, bytes.size() - at))) break;
    }
    if (error) *error = stream.error();
    SDL_Surface* surface = stream.takeSurface();
    if (!surface) return {};
    EXPECT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    std::vector<std::uint32_t> pixels = argbPixels(surface);
    SDL_FreeSurface(surface);
    return pixels;
}

class PngStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        IMG_Init(IMG_INIT_PNG);
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(PngStreamTest, EveryKindOfPngDecodesInPiecesToSdlImagesPixels) {
    const struct {
        const char* kind;
        std::string bytes;
    } cases[] = {
        {"RGBA", simplePng(PNG_FORMAT_RGBA)},
        {"RGB", simplePng(PNG_FORMAT_RGB)},
        {"grey", simplePng(PNG_FORMAT_GRAY)},
        {"grey and alpha", simplePng(PNG_FORMAT_GA)},
        {"16-bit RGBA", simplePng(PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_LINEAR)},
        {"palette with transparency", simplePng(PNG_FORMAT_RGBA_COLORMAP)},
        {"interlaced RGB", rgbPng(true, false)},
        {"RGB with a transparent colour", rgbPng(false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_FALSE(c.bytes.empty());
        const std::vector<std::uint32_t> expected = sdlImagePixels(c.bytes);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE("fed " + std::to_string(piece) + " bytes at a time");
            EXPECT_EQ(streamPixels(c.bytes, piece), expected);
        }
    }
}

TEST_F(PngStreamTest, BrokenFilesGiveNoPicture) {
    const std::string good = simplePng(PNG_FORMAT_RGBA);
    ASSERT_FALSE(good.empty());
    std::string corrupt = good;
    // The image data's bytes (after the 8-byte signature and the 25-byte header chunk, the
    // data chunk's length and name), turned to noise: its check sum no longer holds.
    for (std::size_t i = 8 + 25 + 8; i < corrupt.size() - 12; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    std::string oversized = good;
    oversized[16] = 0x7F;  // width's high byte: over the side limit (and the header's check sum wrong)
    const struct {
        const char* kind;
        std::string bytes;
    } cases[] = {
        {"cut before its end", good.substr(0, good.size() / 2)},
        {"data scrambled", corrupt},
        {"header too large", oversized},
        {"not a PNG", std::string("GIF89a") + std::string(64, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string error;
        EXPECT_TRUE(streamPixels(c.bytes, 64, &error).empty());
    }
    // A failed stream says why and takes nothing more.
    sdl::PngStream stream(16384);
    const auto* data = reinterpret_cast<const unsigned char*>(corrupt.data());
    bool ok = true;
    for (std::size_t at = 0; at < corrupt.size() && ok; at += 64) ok = stream.feed(data + at, std::min<std::size_t>(64, corrupt.size() - at));
    EXPECT_TRUE(stream.failed());
    EXPECT_FALSE(stream.error().empty());
    EXPECT_FALSE(stream.feed(data, 8));
    EXPECT_EQ(stream.takeSurface(), nullptr);
}

TEST_F(PngStreamTest, ThePacksLargestPicturesDecodeAsSdlImageDecodesThem) {
    // The full-screen pictures the preloader spreads over frames.
    for (const char* name : {"NSW_Loading_Bg.png", "LS_Background.png", "BathRoomView_Bg.png"}) {
        SCOPED_TRACE(name);
        SDL_RWops* file = SDL_RWFromFile((std::string(NESTSWEEP_ASSET_DIR) + "/" + name).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        std::string bytes(static_cast<std::size_t>(SDL_RWsize(file)), '\0');
        SDL_RWread(file, bytes.data(), 1, bytes.size());
        SDL_RWclose(file);
        const std::vector<std::uint32_t> expected = sdlImagePixels(bytes);
        ASSERT_FALSE(expected.empty());
        // In the slices the image source reads ahead with, and in one go.
        EXPECT_EQ(streamPixels(bytes, 512), expected);
        EXPECT_EQ(streamPixels(bytes, bytes.size()), expected);
    }
}

}  // namespace
