// Helpers for the engine tests: a temporary asset folder that writes real files (PNG pictures
// with a valid header, IHDR and stored-deflate image data; text files), and a fixture with a
// fresh headless runner on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testkit/game_fixture.h"

namespace enginetest {

/// A folder under $TMPDIR removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    /// Writes a complete, decodable RGBA PNG of w x h at the relative path (folders created).
    std::string writePng(const std::string& relative, int width, int height) const;
    /// Writes bytes at the relative path (folders created); returns the full path.
    std::string writeFile(const std::string& relative, const std::string& bytes) const;

private:
    std::string path_;
};

/// The bytes of a complete RGBA PNG of w x h (stored deflate, correct CRCs and Adler-32).
std::string pngBytes(int width, int height);

/// A headless runner over a temporary asset folder.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    /// Steps n frames of 1/60 s.
    void frames(int n) { game->stepFrames(n); }
    /// Runs a scene with one layer, returning the layer (children go there).
    engine::Layer* runLayer();

    TempFolder assets;
    std::unique_ptr<testkit::GameFixture> game;
};

}  // namespace enginetest
