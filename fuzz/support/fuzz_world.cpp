// Fuzz support (see fuzz_world.h).
#include "fuzz_world.h"

#include <stdlib.h>  // mkdtemp
#include <unistd.h>  // access

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/scene.h"
#include "headless/headless_backend.h"

namespace fuzzsupport {

namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

std::string makeScratchFolder() {
    // scripts/fuzz.sh names a folder of its own, which it removes when the run ends: libFuzzer
    // leaves a process without running its destructors when it stops one on a crash, a hang or
    // the end of a fork-mode job.
    const char* given = std::getenv("NESTSWEEP_FUZZ_SCRATCH");
    std::string base = given && *given ? given : "/dev/shm";
    if (::access(base.c_str(), W_OK) != 0) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp && *tmp ? tmp : "/tmp";
    }
    std::string pattern = base + "/nestsweep-fuzz-XXXXXX";
    check(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    return pattern;
}

// Removes the scratch folder when the process ends normally.
struct ScratchFolder {
    std::string path = makeScratchFolder();
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

void check(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

const std::string& scratchFolder() {
    static ScratchFolder folder;
    return folder.path;
}

bool writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

std::string minimalPng(int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    put32(png, 13);
    png += "IHDR";
    put32(png, static_cast<std::uint32_t>(width));
    put32(png, static_cast<std::uint32_t>(height));
    png += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
    put32(png, 0);                                  // CRC: not checked by a size reader
    return png;
}

World::World(engine::ImageSource* images) : assetFolder_(scratchFolder() + "/assets") {
    std::filesystem::create_directories(assetFolder_);
    const std::string png = minimalPng(16, 16);
    check(writeFile(assetFolder_ + "/" + kPictureName,
                    reinterpret_cast<const std::uint8_t*>(png.data()), png.size()),
          "the world's picture can be written");
    if (!images) {
        ownImages_ = std::make_unique<headless::PngSizeImageSource>();
        images = ownImages_.get();
    }
    engine::RunnerConfig config;
    config.images = images;
    config.assetRoots = {assetFolder_};
    config.settingsFolder = scratchFolder() + "/settings";
    runner_ = std::make_unique<engine::Runner>(config);
    runner_->random().seed(1);
    engine::Scene* scene = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene->addChild(layer_);
    runner_->runWithScene(scene);
    endFrame();
}

World::~World() { runner_.reset(); }

void World::frames(int n) {
    for (int i = 0; i < n; ++i) runner_->step(1.0f / 60.0f);
}

void World::endFrame() { runner_->autoreleasePool().drain(); }

}  // namespace fuzzsupport
