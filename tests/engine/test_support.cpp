// Test helpers (see test_support.h).
#include "test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace enginetest {

namespace {

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a one bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// Highest byte first, as PNG and the Adler-32 trailer require: 0x01020304 becomes the bytes 1, 2,
// 3, 4.
void put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum also covers the four type bytes; an
    // empty IEND has length 0 but still a checksum over its name.
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    put32(out, crc32(typed));
}

}  // namespace

std::string pngBytes(int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    // The length 5 is needed because the literal contains zero bytes.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(png, "IHDR", ihdr);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // Each row takes 1 + 4 * width bytes, so a 2 x 2 picture gives 18.
        raw += '\0';  // filter: none
        for (int x = 0; x < width; ++x) raw += std::string("\xff\x80\x40\xff", 4);
    }
    std::string z("\x78\x01", 2);
    std::size_t offset = 0;
    do {
        // A stored block holds its length in 16 bits, so larger data is split: 200 x 100 pixels
        // make 80100 bytes, written as blocks of 65535 and 14565.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xff);
        z += static_cast<char>(n >> 8);
        // The length is followed by its complement, both low byte first: 18 is written as 12 00 ed
        // ff in hex.
        z += static_cast<char>(~n & 0xff);
        z += static_cast<char>((~n >> 8) & 0xff);
        z += raw.substr(offset, n);
        offset += n;
    } while (offset < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        // The Adler-32 sums run over the uncompressed rows, not over the block headers.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/nestsweep-assets-XXXXXX";
    // mkdtemp fills in the X characters in place. On failure path_ stays empty, which the
    // destructor checks before deleting.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::writeFile(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::FILE* file = std::fopen(full.c_str(), "wb");
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return full.string();
}

std::string TempFolder::writePng(const std::string& relative, int width, int height) const {
    return writeFile(relative, pngBytes(width, height));
}

EngineTest::EngineTest() {
    testkit::FixtureOptions options;
    // assets is declared before game, so the folder exists by now and is removed only after the
    // fixture is gone.
    options.assetRoot = assets.path();
    game = std::make_unique<testkit::GameFixture>(options);
}

engine::Layer* EngineTest::runLayer() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    game->runner().runWithScene(scene);
    return layer;
}

}  // namespace enginetest
