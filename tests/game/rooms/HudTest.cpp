// The in-room HUD and the exit popup: the popup acts on the release only, NO gives the room
// back at once, the back key opens no second popup, the panel's buttons wait for the panel to
// open and each leads where it should, the HUD progress bar adds and caps.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "BathroomAt.h"
#include "RoomRun.h"
#include "state/Globals.h"
#include "engine/engine.h"
#include "uikit/UiKit.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainScreen.h"

namespace {

using engine::Vec2;

// Matches whole names only, so a longer call name that merely contains this one is not counted.
int countOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Looks at the HUD's direct children, which is where the popup is attached.
int exitPopupsIn(const Setting& hud) {
    int popups = 0;
    for (engine::Node* child : hud.children()) popups += dynamic_cast<Exitpopup*>(child) ? 1 : 0;
    return popups;
}

// --- Exit popup ------------------------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    bool pressOnYes;    // where the finger goes down
    bool releaseOnYes;  // where it is lifted
};
void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }


class ExitPopupRelease : public testing::TestWithParam<ReleaseCase> {};

// Presses on one button, slides to the other and lifts there. If the press point counted, each
// case would end with the opposite result.
TEST_P(ExitPopupRelease, OnlyTheReleasePointCounts) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    run.game().pressBack();
    run.game().step();
    auto* popup = run.layer<Exitpopup>();
    ASSERT_NE(popup, nullptr);
    // This global flag is shared by all rooms and is set while the popup is open; both answers
    // have to clear it again.
    ASSERT_TRUE(isRectAdopen);

    // Both points are copied now, since the popup may be gone by the time the last one is needed.
    const Vec2 yes = popup->yesButton->position();
    const Vec2 no = popup->noButton->position();
    run.game().touchDown(GetParam().pressOnYes ? yes : no);
    // A held finger gets half a second in which a popup acting on the press would give itself
    // away.
    run.game().advance(0.5);
    EXPECT_NE(run.layer<Exitpopup>(), nullptr) << "a press alone does nothing";
    run.game().touchMove(GetParam().releaseOnYes ? yes : no);
    run.game().step();
    run.game().touchUp(GetParam().releaseOnYes ? yes : no);
    run.game().advance(1.0);
    EXPECT_FALSE(isRectAdopen);
    if (GetParam().releaseOnYes) {
        EXPECT_NE(run.layer<LevelScreen>(), nullptr) << "YES leaves for the level selection";
        EXPECT_EQ(countOf(run.adCalls(), "interstitialAd"), 1);
    } else {
        EXPECT_EQ(run.layer<Exitpopup>(), nullptr);
        EXPECT_EQ(run.layer<BathRoomCleaning>(), room) << "NO keeps the room";
    }
}

// Only the crossed pairs are listed, because a press and release on the same button could not tell
// which of the two counted.
INSTANTIATE_TEST_SUITE_P(
    PressAndRelease, ExitPopupRelease,
    testing::Values(ReleaseCase{"PressNoReleaseYesLeaves", false, true},
                    ReleaseCase{"PressYesReleaseNoStays", true, false}),
    [](const testing::TestParamInfo<ReleaseCase>& param) { return param.param.name; });

TEST(ExitPopup, NoGivesTheRoomBackAtOnce) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    run.game().pressBack();
    run.game().step();
    auto* popup = run.layer<Exitpopup>();
    ASSERT_NE(popup, nullptr);

    // While the popup is open the room ignores a touch on its tool.
    run.game().tap(room->broom->position());
    // The same touch picks the broom up further down, once the popup is closed, so it is the popup
    // that blocks it here.
    EXPECT_FALSE(room->toolHeld);

    // Marks the current end of the ad call log; adCalls(before) then returns only what was added
    // after it.
    const std::size_t before = run.ads().calls().size();
    run.game().tap(popup->noButton->position());
    // No time is advanced between the tap and these checks, so a popup that closed after a delay
    // or an animation would fail here.
    EXPECT_EQ(run.layer<Exitpopup>(), nullptr);
    EXPECT_FALSE(isRectAdopen);
    const std::vector<std::string> calls = run.adCalls(before);
    EXPECT_EQ(countOf(calls, "bannerAdTop"), 1);
    EXPECT_EQ(countOf(calls, "rectangleBannerHide"), 1);

    run.game().step();
    run.game().touchDown(room->broom->position());  // the very next touch
    run.game().step();
    EXPECT_TRUE(room->toolHeld);
    run.game().touchUp(room->broom->position());
}

// The second press finds the popup already open. It must not stack another one, yet it does hide
// the banner and show the rectangle again, which is why two of each call are expected.
TEST(ExitPopup, BackKeyOpensNoSecondPopupButRepeatsItsAdCalls) {
    RoomRun run;
    BathRoomCleaning* room = openBathroomAt(run, 3);
    ASSERT_NE(room, nullptr);
    const std::size_t before = run.ads().calls().size();
    run.game().pressBack();
    run.game().step();
    run.game().pressBack();
    run.game().step();
    EXPECT_EQ(exitPopupsIn(*room->hudLayer), 1);
    const std::vector<std::string> calls = run.adCalls(before);
    EXPECT_EQ(countOf(calls, "hideBanner"), 2);
    EXPECT_EQ(countOf(calls, "showRectangleBanner"), 2);
}

TEST(ExitPopup, MenuButtonOpensItAfterItsPulseAndTheBackKeyWaitsOneSecond) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);
    // Half a second is inside the first second, when the back key is still ignored. The menu
    // button is tapped right afterwards and does answer, so the wait applies to the key alone.
    run.game().advance(0.5);
    run.game().pressBack();
    run.game().step();
    EXPECT_EQ(run.layer<Exitpopup>(), nullptr) << "the back key is ignored for the HUD's first second";

    run.game().tap(room->hudLayer->menuButton->position());
    // The two checks, at 0.85 and 0.95 s after the tap, enclose the moment at which the popup
    // opens.
    run.game().advance(0.85);
    EXPECT_EQ(run.layer<Exitpopup>(), nullptr);
    run.game().advance(0.1);
    EXPECT_NE(run.layer<Exitpopup>(), nullptr) << "0.9 s after the tap";
}

TEST(ExitPopup, TheMenuButtonHiddenForADragIgnoresTapsUntilItIsShownAgain) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);
    Setting& hud = *room->hudLayer;
    // Read before hiding, so that both taps go to the same point and only the button's state
    // differs.
    const Vec2 menu = hud.menuButton->position();
    run.game().advance(1.2);

    hud.func_HideBtns();  // what a room does when a drag starts
    EXPECT_FALSE(hud.menuButton->isVisible());
    EXPECT_EQ(hud.menuButton->opacity(), 0);
    const double hiddenAt = run.game().now();
    run.game().tap(menu);
    // Longer than the 0.9 s a tapped menu button needs, so a popup that was merely on its way
    // would have shown up.
    run.game().advance(1.0);
    EXPECT_EQ(run.layer<Exitpopup>(), nullptr);
    EXPECT_TRUE(run.game().effectsPlayedSince(hiddenAt).empty()) << "no tap sound either";

    hud.func_ShowBtns();  // the touch has ended
    EXPECT_EQ(hud.menuButton->opacity(), 255);
    run.game().tap(menu);
    run.game().advance(1.0);
    EXPECT_NE(run.layer<Exitpopup>(), nullptr);
}

TEST(Hud, ToolTapSoundPlaysItsEffectOnceUnchanged) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    Setting& hud = *run.layer<BathRoomCleaning>()->hudLayer;
    run.game().advance(0.1);
    // Effects played while the room opened fall before this time and are left out of the count.
    const double before = run.game().now();
    hud.ToolTapSound();
    const std::vector<headless::AudioCall> played = run.game().effectsPlayedSince(before);
    // An assertion rather than an expectation, because the lines below index the first entry.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].fullPath.find("ToolTapSnd.mp3"), std::string::npos) << played[0].fullPath;
    EXPECT_FALSE(played[0].loop);
    // Pitch 1, pan 0 and gain 1 are the neutral values: the effect sounds just as it was recorded.
    EXPECT_EQ(played[0].pitch, 1.0f);
    EXPECT_EQ(played[0].pan, 0.0f);
    EXPECT_EQ(played[0].gain, 1.0f);
}

// --- Level-complete panel -----------------------------------------------------------------------------

struct PanelCase {
    const char* name;
    // Runs from 1 to 4, matching completeButton's numbering; 0 in pressedButton means that none
    // was pressed.
    int button;
    int levelBefore;
    int levelAfter;
    // Tells by the layer found in the running scene where the button led.
    bool (*landedOn)(RoomRun&);
};
void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }


bool onMainScreen(RoomRun& run) { return run.layer<MainScreen>() != nullptr; }
bool onLevelScreen(RoomRun& run) { return run.layer<LevelScreen>() != nullptr; }
bool onLoadingScreen(RoomRun& run) { return run.layer<LoadingScreen>() != nullptr; }
bool stillInTheRoom(RoomRun& run) { return run.layer<BathRoomCleaning>() != nullptr; }

class PanelButton : public testing::TestWithParam<PanelCase> {};

// Taps the button twice, once while the panel is still growing and once when it is open. Only the
// second tap may register, and its action follows after the button's pulse.
TEST_P(PanelButton, WaitsForThePanelThenLeadsWhereItShould) {
    RoomRun run;
    // Set before the room opens, and in each case anew, because this global keeps the value left
    // by the case before.
    WhichLevel = GetParam().levelBefore;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);
    Setting& hud = *room->hudLayer;
    // This position is where the button shows once the panel has reached scale 1, so it serves for
    // the second tap only.
    const Vec2 button = hud.completeButton(GetParam().button)->position();
    hud.func_OpenLevelcomplete();

    run.game().advance(0.9);  // opening: the panel is growing, the button shows smaller
    // The growing panel draws the button smaller and elsewhere, so its present box is worked out.
    // A tap at the full-size position could miss the button and pass without testing anything.
    const engine::Rect growing = uikit::boxIn(&hud, hud.completeButton(GetParam().button));
    ASSERT_GT(growing.size.width, 0);
    run.game().tap(Vec2(growing.midX(), growing.midY()));  // where the child sees it
    EXPECT_EQ(hud.pressedButton, 0) << "a tap during the opening does nothing";
    run.game().advance(0.3);
    // Ensures that the opening is over, at about 1.2 s, so that the next tap lands on the button
    // at its full size.
    ASSERT_EQ(hud.levelCompleteLayer->scale(), 1.0f);

    const std::size_t before = run.ads().calls().size();
    run.game().tap(button);
    EXPECT_EQ(hud.pressedButton, GetParam().button);
    run.game().advance(1.0);
    EXPECT_TRUE(GetParam().landedOn(run));
    EXPECT_EQ(WhichLevel, GetParam().levelAfter);
    // More apps is the one button that may log this ad call; the others must add none.
    EXPECT_EQ(countOf(run.adCalls(before), "moreApps"), GetParam().button == Setting::kMoreAppsButton ? 1 : 0);
}

// Only the next button changes the level: 3 becomes 4, while 8, the last room, wraps round to 1.
// The others leave it at 1.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelButton,
    testing::Values(PanelCase{"HomeOpensTheMainScreen", 1, 1, 1, &onMainScreen},
                    PanelCase{"RoomsOpensTheLevelSelection", 2, 1, 1, &onLevelScreen},
                    PanelCase{"MoreAppsStaysInTheRoom", 3, 1, 1, &stillInTheRoom},
                    PanelCase{"NextOpensTheNextRoomsLoadingScreen", 4, 3, 4, &onLoadingScreen},
                    PanelCase{"NextAfterTheGarageIsTheBathroom", 4, 8, 1, &onLoadingScreen}),
    [](const testing::TestParamInfo<PanelCase>& param) { return param.param.name; });

TEST(PanelButton, APulsingButtonSchedulesOneAction) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);
    Setting& hud = *room->hudLayer;
    // Sets the final scale directly, which skips the opening animation and its wait.
    hud.levelCompleteLayer->setScale(1.0f);  // open
    const Vec2 more = hud.completeButton(Setting::kMoreAppsButton)->position();
    const std::size_t before = run.ads().calls().size();
    run.game().tap(more);
    run.game().step();
    run.game().tap(more);  // still pulsing
    // Long enough for the action of a second tap to show up too, so a count of one means that the
    // tap was dropped and not just late.
    run.game().advance(1.2);
    EXPECT_EQ(countOf(run.adCalls(before), "moreApps"), 1);
}

// Found by the monkey (seed 2): the menu button, then a panel button before the popup came.
// The panel's action replaced the room with the popup open; the flag stayed set, so every
// later room ignored touches and its menu and back key opened no popup.
TEST(PanelButton, APopupLeftUnansweredDoesNotLockTheNextRoom) {
    // Counted from the room's opening, the menu tap at about 1.2 s makes the popup due at 2.1 s,
    // and the panel tap at 1.7 s acts at 2.2 s. The popup is thus open for only about a tenth of a
    // second before its room is replaced.
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    auto* room = run.layer<BathRoomCleaning>();
    ASSERT_NE(room, nullptr);
    Setting& hud = *room->hudLayer;
    hud.levelCompleteLayer->setScale(1.0f);  // open
    run.game().advance(1.2);                 // the menu button and the back key answer
    run.game().tap(hud.menuButton->position());  // the popup comes 0.9 s later
    run.game().advance(0.5);
    run.game().tap(hud.completeButton(Setting::kRoomsButton)->position());  // acts 0.5 s later
    run.game().advance(1.0);
    ASSERT_NE(run.layer<LevelScreen>(), nullptr) << "the panel's rooms button left the room";
    EXPECT_FALSE(isRectAdopen) << "no popup shows, so none is open";

    // Opened in the same run, so the global flag carries over from the room just left; a flag
    // still set would block this popup.
    run.open(BathRoomCleaning::createScene());
    run.game().advance(1.2);
    run.game().pressBack();
    run.game().step();
    EXPECT_NE(run.layer<Exitpopup>(), nullptr) << "the next room's back key opens its popup";
}

// --- HUD progress bar -----------------------------------------------------------------------------------

TEST(HudProgressBar, SetProgressValueAddsAndCapsAtAHundred) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    Setting& hud = *run.layer<BathRoomCleaning>()->hudLayer;
    hud.SetProgressValue(10);
    // Lets the 0.2 s fill animation finish before the next value is added, so the bar goes cleanly
    // from 10 to 20.
    run.game().advance(0.3);
    hud.SetProgressValue(10);
    run.game().advance(0.3);
    EXPECT_FLOAT_EQ(hud.progressBar->percentage(), 20.0f);

    // Close enough to the end that adding 10 would make 105; the bar has to stop at 100.
    hud.progressBar->setPercentage(95);
    hud.SetProgressValue(10);
    run.game().advance(0.1);
    // Halfway through the animation the bar lies strictly between the two values, which shows that
    // it moves and does not jump.
    EXPECT_GT(hud.progressBar->percentage(), 95.0f);
    EXPECT_LT(hud.progressBar->percentage(), 100.0f) << "it takes 0.2 s";
    run.game().advance(0.2);
    EXPECT_FLOAT_EQ(hud.progressBar->percentage(), 100.0f);
}

// Follows the order of hiding: at 0.85 s the frame has not moved, at 1.35 s it is leaving with its
// fill intact, and by 1.45 s it is parked and empty. Emptying it earlier would show the bar
// dropping to zero on screen.
TEST(HudProgressBar, HideWaitsThenLeavesThenEmpties) {
    RoomRun run;
    run.open(BathRoomCleaning::createScene());
    Setting& hud = *run.layer<BathRoomCleaning>()->hudLayer;
    hud.ShowProgressBar(Vec2(731, 641));
    run.game().advance(0.6);
    ASSERT_EQ(hud.progressFrame->position(), Vec2(731, 641));
    // A level other than zero is needed, or the emptying at the end could not be seen.
    hud.progressBar->setPercentage(60);
    hud.HideProgressBar();
    run.game().advance(0.85);
    EXPECT_EQ(hud.progressFrame->position(), Vec2(731, 641)) << "waits 0.9 s";
    run.game().advance(0.5);
    EXPECT_FLOAT_EQ(hud.progressBar->percentage(), 60.0f) << "still full while it leaves";
    run.game().advance(0.1);
    EXPECT_EQ(hud.progressFrame->position(), Setting::kProgressParking);
    EXPECT_FLOAT_EQ(hud.progressBar->percentage(), 0.0f);
}

}  // namespace
