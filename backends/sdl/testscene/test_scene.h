// Test scene: one of every node kind at a known place, drawn from small solid-colour pictures
// that it writes itself, so a screenshot can be checked pixel by pixel against where each node
// must be. It is the desktop program until the game's screens exist, and what the screenshot
// tests and the render benchmark look at. The numbers below are the scene's layout (design
// points, origin bottom-left, 1366 x 768 exact fit); tests read them from here.
#pragma once

#include <string>

#include "engine/engine.h"

namespace testscene {

// --- Pictures (written by writePictures) ---------------------------------------------------
inline constexpr engine::Color3B kBackgroundColor{40, 60, 80};   ///< opaque, no alpha channel
inline constexpr engine::Color3B kRed{230, 30, 30};
inline constexpr engine::Color3B kGreen{30, 200, 60};
inline constexpr engine::Color3B kMagenta{220, 40, 200};
inline constexpr engine::Color3B kCyan{40, 220, 220};
inline constexpr engine::Color3B kBarColor{250, 150, 20};
inline constexpr engine::Color3B kRadialColor{120, 220, 255};
inline constexpr engine::Color3B kMarkerColor{20, 60, 255};

// --- Layout ----------------------------------------------------------------------------------
inline constexpr engine::Vec2 kDesignSize{1366, 768};
/// A 100 x 100 red square turned 30 degrees clockwise.
inline constexpr engine::Vec2 kRotatedAt{200, 600};
inline constexpr float kRotatedSide = 100;
inline constexpr float kRotatedDegrees = 30;
/// A node scaled 2 holding a 20 x 20 green square scaled 1.5 at (20, 0) in the node.
inline constexpr engine::Vec2 kParentAt{450, 600};
inline constexpr float kParentScale = 2;
inline constexpr engine::Vec2 kChildInParent{20, 0};
inline constexpr float kChildSide = 20;
inline constexpr float kChildScale = 1.5f;
/// A 100 x 100 white square at opacity 128.
inline constexpr engine::Vec2 kFadedAt{700, 600};
inline constexpr int kFadedOpacity = 128;
/// A 100 x 100 white square tinted orange.
inline constexpr engine::Vec2 kTintedAt{950, 600};
inline constexpr float kTintedSide = 100;
inline constexpr engine::Color3B kTint{255, 128, 0};
/// An 80 x 80 magenta square at z 2 added first, and a cyan one at z 1 added after it that
/// overlaps it: the overlap must be magenta.
inline constexpr engine::Vec2 kHighZAt{1150, 620};
inline constexpr engine::Vec2 kLowZAt{1190, 580};
inline constexpr float kZSquareSide = 80;
/// A label (a font name that is absent on purpose, so the default font) with glow and shadow.
inline constexpr engine::Vec2 kLabelAt{683, 460};
inline constexpr const char* kLabelText = "NestSweep";
inline constexpr const char* kLabelFont = "fonts/Marker Felt.ttf";
inline constexpr float kLabelSize = 56;
inline constexpr engine::Color4B kLabelColor{255, 255, 255, 255};
inline constexpr engine::Color4B kGlowColor{255, 90, 0, 255};
inline constexpr engine::Color4B kShadowColor{0, 0, 0, 200};
/// A 400 x 40 bar filling from the left, at 30 %.
inline constexpr engine::Vec2 kBarAt{683, 250};
inline constexpr engine::Size kBarSize{400, 40};
/// A 160 x 160 radial display, clockwise from 12 o'clock, at 30 %.
inline constexpr engine::Vec2 kRadialAt{1100, 250};
inline constexpr float kRadialSide = 160;
inline constexpr float kProgressPercent = 30;
/// A yellow line 8 points wide.
inline constexpr engine::Vec2 kLineFrom{100, 100};
inline constexpr engine::Vec2 kLineTo{500, 100};
inline constexpr float kLineWidth = 8;
inline constexpr engine::Color4F kLineColor{1.0f, 1.0f, 0.0f, 1.0f};
/// A particle emitter sending additive sparks upwards.
inline constexpr engine::Vec2 kEmitterAt{683, 110};
/// A 20 x 20 blue marker at the centre of the design space.
inline constexpr engine::Vec2 kMarkerAt{683, 384};
inline constexpr float kMarkerSide = 20;

/// The scene's nodes (children of the scene; valid while it runs).
struct Nodes {
    engine::Sprite* background = nullptr;
    engine::Sprite* rotated = nullptr;
    engine::Node* parent = nullptr;
    engine::Sprite* child = nullptr;
    engine::Sprite* faded = nullptr;
    engine::Sprite* tinted = nullptr;
    engine::Sprite* highZ = nullptr;
    engine::Sprite* lowZ = nullptr;
    engine::Label* label = nullptr;
    engine::ProgressBar* bar = nullptr;
    engine::ProgressBar* radial = nullptr;
    engine::DrawNode* line = nullptr;
    engine::ParticleEmitter* emitter = nullptr;
    engine::Sprite* marker = nullptr;
};

/// Writes the scene's pictures into `folder` (which must exist). False with `error` set when
/// one cannot be written.
bool writePictures(const std::string& folder, std::string& error);
/// The scene (autoreleased), built in the running Runner whose asset roots hold the pictures.
/// Fills `nodes` when given.
engine::Scene* createScene(Nodes* nodes = nullptr);

/// The application of the desktop program: a view named "NestSweep test scene", 1366 x 768
/// exact fit, 1/60 s frames, the test scene.
class TestSceneApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The nodes of the running scene.
    const Nodes& nodes() const { return nodes_; }
    /// How often each hook was called.
    int backgroundCalls = 0;
    int foregroundCalls = 0;

private:
    Nodes nodes_;
};

/// A fresh folder under the system's temporary folder ("" when it cannot be made).
std::string makeTemporaryFolder(const std::string& prefix);
/// Removes a folder and what is in it (one level deep, as the scene writes it).
void removeFolder(const std::string& folder);

}  // namespace testscene
