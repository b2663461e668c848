// AppDelegate: the application object the engine calls when the process starts, goes to the
// background and comes back. Sets up the view, the 1366 x 768 exact-fit design space, the asset
// search folders and the background music, then runs the start-up loading screen.
// Owns nothing beyond the engine's application object: the scenes belong to the engine.
#pragma once

#include "engine/application.h"

class AppDelegate : public engine::Application {
public:
    /// The drawing surface: 8 bits per colour channel and alpha, 24-bit depth, 8-bit stencil,
    /// no multisampling.
    void initGLContextAttrs() override;
    /// The start sequence (view, statistics off, frame interval, design size, search folders,
    /// music, first scene). Always true.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop. Music and effects go on (the game pauses nothing else).
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop.
    void applicationWillEnterForeground() override;
};
