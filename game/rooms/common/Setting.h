// Setting: the HUD layer every room puts over its scene (z 100). Owns the menu button, the HUD
// progress bar (slid in by the family B rooms), the level-complete panel with its four buttons,
// the tool-tap sound and the back key. The menu button and the back key open the exit popup
// (a child of this layer); the panel's buttons lead home, to the room list, to the more-apps
// page or to the next room.
// Does not know which room it is in: the room calls func_HideBtns / func_ShowBtns around its
// drags and func_OpenLevelcomplete once at its end. Its node fields are children of this layer.
#pragma once

#include <array>

#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"

namespace engine {
class ProgressBar;
class Sprite;
}

class Setting : public engine::Layer {
public:
    /// Panel buttons, numbered as `pressedButton` counts them.
    enum PanelButton { kHomeButton = 1, kRoomsButton = 2, kMoreAppsButton = 3, kNextButton = 4 };
    static constexpr int kPanelButtonCount = 4;
    /// Where the HUD bar waits, above the top edge (design point).
    static constexpr engine::Vec2 kProgressParking{731, 1500};

    /// A new, initialised, autoreleased HUD; null when the base layer's initialiser fails.
    static Setting* create();
    /// Listeners (the back key from 1 s on), scales and the HUD's scene.
    bool init() override;

    /// Enables the back key.
    void EnabledKeyBack();
    /// The back key opens the exit popup at once; other keys are ignored.
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    /// Hides the menu button (opacity 0): rooms call it when a drag starts.
    void func_HideBtns();
    /// Shows the menu button (opacity 255): rooms call it when a touch ends.
    void func_ShowBtns();

    /// Slides the HUD bar to `at` (this layer's coordinates, used unchanged) in 0.5 s, first
    /// stopping what it ran.
    void ShowProgressBar(engine::Vec2 at);
    /// After 0.9 s the bar leaves (0.5 s) and then reads 0 %. Does not stop what it runs.
    void HideProgressBar();
    /// Adds `step` percentage points in 0.2 s (from the value now); the bar shows at most 100.
    void SetProgressValue(float step);
    /// "ToolTapSnd.mp3" once.
    void ToolTapSound();
    /// Opens the level-complete panel: after 0.5 s it grows to full size in 0.5 s (back-in).
    void func_OpenLevelcomplete();
    /// Opens the exit popup: two ad calls, then the popup unless one is open already.
    void func_LevelBtn();
    /// The action of `pressedButton` (see PanelButton); other values do nothing.
    void func_LC_ButtonAction();

    /// Always claims the touch; the panel buttons and the menu button react on the press.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    /// Moved and ended only store the touch.
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    /// Panel button `n` (1..4), or null.
    engine::Sprite* completeButton(int n) const;

    engine::Vec2 designScale{1, 1};
    float uniformScale = 1;
    engine::Vec2 touchPoint;
    engine::EventListenerKeyboard* keyListener = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Sprite* menuButton = nullptr;
    engine::Sprite* progressFrame = nullptr;
    /// Open to the rooms: the bedroom sets its percentage directly.
    engine::ProgressBar* progressBar = nullptr;
    /// Holds the panel; scale 0 while closed, exactly 1 once open.
    engine::Layer* levelCompleteLayer = nullptr;
    /// completeButtons[1..4]; entry 0 is unused.
    std::array<engine::Sprite*, kPanelButtonCount + 1> completeButtons{};
    /// Number of the last pressed panel button; 0 before any press.
    int pressedButton = 0;

private:
    void buildScene();
    void buildLevelCompletePanel();
    void pressPanelButtons();
    void pressMenuButton();
    engine::Vec2 design(engine::Vec2 point) const;
};
