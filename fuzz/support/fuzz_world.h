// Fuzz support: what the fuzzers share. A scratch folder for the files a fuzzer writes (on a
// memory file system when the machine has one, so a million file writes cost no disk), a
// headless engine world (one Runner with a running scene and a picture in its asset folder) that
// lives for the whole run, and the check that stops the run at a broken promise.
// Built with each preset's compiler: with clang for libFuzzer, with g++ for the regression runs.
// Does not hold any fuzzer's input or decide what a fuzzer checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/layer.h"
#include "engine/runner.h"

namespace fuzzsupport {

/// Stops the run (abort, so libFuzzer keeps the input as a crash) when `promise` is false,
/// after one line on stderr naming what broke.
void check(bool promise, const char* what);

/// A fresh folder for this process, removed at a normal exit: under $NESTSWEEP_FUZZ_SCRATCH when
/// set, else /dev/shm when it is writable, else $TMPDIR or /tmp. The same folder for every call.
const std::string& scratchFolder();

/// Writes bytes to a file (replacing it); false when it cannot.
bool writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);

/// The bytes of the smallest PNG start the picture readers accept: signature and IHDR.
std::string minimalPng(int width, int height);

/// One engine Runner for the whole run, with a running scene holding one layer. Its asset
/// folder is scratchFolder()/assets and holds kPictureName (a 16 x 16 PNG); its settings
/// live in scratchFolder()/settings. Create it once (a Runner is one per process).
class World {
public:
    static constexpr const char* kPictureName = "spark.png";
    /// `images` = the backend's image source to use (null = the headless PNG size reader);
    /// it must outlive the world.
    explicit World(engine::ImageSource* images = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    engine::Runner& runner() { return *runner_; }
    engine::Layer& layer() { return *layer_; }
    /// The asset folder (absolute).
    const std::string& assetFolder() const { return assetFolder_; }
    /// Steps n frames of 1/60 s.
    void frames(int n);
    /// Ends the frame: drains the autorelease pool without advancing time.
    void endFrame();

private:
    std::string assetFolder_;
    std::unique_ptr<engine::ImageSource> ownImages_;
    std::unique_ptr<engine::Runner> runner_;
    engine::Layer* layer_ = nullptr;
};

}  // namespace fuzzsupport
