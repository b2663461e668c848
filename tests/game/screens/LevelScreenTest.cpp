// The level selection: both pages and their captions, the dimmed arrow, picks during a page
// switch, two picks within a second, the corner buttons, the back key and the icon-ad frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "state/Globals.h"
#include "rooms/BedRoomCleaning.h"
#include "engine/engine.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"

namespace {

// Plays the level selection in the running app with taps at fixed screen points, then reads
// scales, opacities, ad calls and the global `WhichLevel`. Each test starts with a
// `LevelScreenRun`, which walks there through the main screen; `screen` stays null if that times
// out, so it is checked before use. Rooms 1 to 4 and 5 to 8 share four slots, and a page switch
// scales one set of houses down and the other up. A tapped house sets `WhichLevel` at once, but
// its room opens a second later.
constexpr engine::Vec2 kRightArrow{1296, 341};
constexpr engine::Vec2 kLeftArrow{80, 341};
constexpr engine::Vec2 kHomeButton{70, 621};
constexpr engine::Vec2 kMoreAppsButton{1290, 621};
// A point inside each slot's house, away from its centre.
constexpr engine::Vec2 kSlotPoints[4] = {{420, 540}, {990, 540}, {420, 200}, {990, 200}};

// The real app from its start to the level selection, through the main screen's play button.
struct LevelScreenRun {
    explicit LevelScreenRun(AppRunOptions options = quickStart()) : app(options) {
        // Leaves `screen` null, which the tests' first assertion reports.
        if (!app.waitFor<MainScreen>(10.0)) return;
        app.game().advance(2.0);
        callsAtOpening = app.callCount();  // the level selection makes every call from here on
        app.game().tap(engine::Vec2(682, 215));
        screen = app.waitFor<LevelScreen>(1.0);
    }
    // The rooms whose houses are shown at full size.
    std::vector<int> shownRooms() const {
        std::vector<int> rooms;
        for (int room = 1; room <= kRoomCount; ++room) {
            // The limit just under 1 allows for float rounding yet leaves out houses still growing
            // or shrinking in a page switch.
            if (screen->houses[room]->scale() > 0.99f) rooms.push_back(room);
        }
        return rooms;
    }
    std::vector<std::string> shownCaptions() const {
        std::vector<std::string> captions;
        for (int room : shownRooms()) captions.push_back(screen->captionLabels[room]->string());
        return captions;
    }
    AppRun app;
    LevelScreen* screen = nullptr;
    std::size_t callsAtOpening = 0;
};

}  // namespace

TEST(LevelScreen, ArrowsSwitchBetweenThePagesOfRoomsOneToFourAndFiveToEight) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    EXPECT_EQ(run.shownRooms(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.shownCaptions(), (std::vector<std::string>{"BATHROOM", "BEDROOM", "OFFICE", "KITCHEN"}));
    // The left arrow opens at 150, but an arrow dimmed by a page switch goes to 100, as the checks
    // below show.
    EXPECT_EQ(run.screen->leftArrow->opacity(), 150);

    run.app.game().tap(kRightArrow);
    run.app.game().advance(0.6);
    EXPECT_EQ(run.shownRooms(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(run.shownCaptions(), (std::vector<std::string>{"POOL", "PLAYROOM", "GARDEN", "GARAGE"}));
    for (int room = 1; room <= 4; ++room) EXPECT_EQ(run.screen->houses[room]->scale(), 0.0f);
    EXPECT_EQ(run.screen->rightArrow->opacity(), 100);
    EXPECT_EQ(run.screen->leftArrow->opacity(), 255);
    // The slots are the same on both pages.
    EXPECT_EQ(run.screen->houses[5]->position(), run.screen->houses[1]->position());
    // Room n + 4 takes the slot of room n: 5 sits where 1 does, and shadow 8 where shadow 4 does.
    EXPECT_EQ(run.screen->houseShadows[8]->position(), run.screen->houseShadows[4]->position());

    run.app.game().advance(0.5);  // the arrow's pulse is over
    run.app.game().tap(kLeftArrow);
    run.app.game().advance(0.6);
    EXPECT_EQ(run.shownRooms(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.screen->leftArrow->opacity(), 100);
    EXPECT_EQ(run.screen->rightArrow->opacity(), 255);
}

TEST(LevelScreen, TheDimmedArrowDoesNothing) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    const double before = run.app.game().now();
    run.app.game().tap(kLeftArrow);
    run.app.game().advance(0.6);
    EXPECT_EQ(run.shownRooms(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.screen->leftArrow->opacity(), 150);
    // No pulse and no sound: the tap is ignored altogether, not merely kept from switching the
    // page.
    EXPECT_EQ(run.screen->leftArrow->numberOfRunningActions(), 0u);
    EXPECT_TRUE(run.app.game().effectsPlayedSince(before).empty());
}

TEST(LevelScreen, AHouseTappedDuringThePageSwitchDoesNothing) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().tap(kRightArrow);
    run.app.game().advance(0.25);  // house 1 shrinking, house 5 growing in the same slot
    run.app.game().tap(kSlotPoints[0]);
    // Longer than the one second between a pick and its room, so a pick that was wrongly accepted
    // would show up by now.
    run.app.game().advance(1.5);
    EXPECT_EQ(WhichLevel, 0);
    EXPECT_NE(run.app.game().runningLayer<LevelScreen>(), nullptr);
    // The level dispatcher asks for an interstitial, so an empty list means that it never ran.
    EXPECT_TRUE(run.app.callsOf("interstitialAd", run.callsAtOpening).empty());
}

TEST(LevelScreen, TwoHousesTappedWithinASecondOpenTheLastOnceOneSecondAfterTheFirst) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().tap(kSlotPoints[0]);
    const double firstTap = run.app.game().now();
    EXPECT_EQ(WhichLevel, 1);
    run.app.game().advance(0.5);
    run.app.game().tap(kSlotPoints[1]);
    // The second tap replaces the number but does not restart the wait: the room opens 1.0 s after
    // the first tap, only 0.5 s after this one.
    EXPECT_EQ(WhichLevel, 2);

    // House 2 is the bedroom.
    auto* room = run.app.waitFor<BedRoomCleaning>(2.0);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(WhichLevel, 2);
    // Three frames of slack at 60 frames a second, 0.05 s.
    EXPECT_NEAR(run.app.game().now() - firstTap, 1.0, 3.0 / 60);
    // A separate wait started by the second tap would end 1.5 s after the first. Running on to
    // about 2 s would reveal it as a second interstitial.
    run.app.game().advance(1.0);
    EXPECT_EQ(run.app.callsOf("interstitialAd", run.callsAtOpening).size(), 1u);
}

TEST(LevelScreen, TheHouseAtTheCentreOfItsSlotOnPageTwoIsTheOneOpened) {
    // A shrunk-away house of page 1 has a zero-size box at the same point: it must not win.
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().tap(kRightArrow);
    run.app.game().advance(0.6);
    run.app.game().tap(engine::Vec2(402, 518));
    // Slot 1 on page two holds room 5; a result of 1 would mean the hidden house took the tap.
    EXPECT_EQ(WhichLevel, 5);
}

TEST(LevelScreen, PickingAHouseWobblesItSparklesAndPlaysTheClick) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    const double before = run.app.game().now();
    run.app.game().tap(kSlotPoints[3]);
    EXPECT_EQ(WhichLevel, 4);
    EXPECT_EQ(run.app.game().effectsPlayedSince(before).size(), 1u);
    engine::ParticleEmitter* sparkle = nullptr;
    run.app.game().visit([&](engine::Node* node) {
        // Keeps the last emitter visited, so the checks below rely on the pick's sparkle being the
        // one found.
        if (auto* emitter = dynamic_cast<engine::ParticleEmitter*>(node)) sparkle = emitter;
    });
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->definitionFileName(), "baby_playSparkle.plist");
    EXPECT_EQ(sparkle->position(), run.screen->houses[4]->position());
    EXPECT_EQ(sparkle->localZOrder(), 70);
    // Some way into the wobble, when house and shadow must both be turned the same way.
    run.app.game().advance(0.35);
    EXPECT_LT(run.screen->houses[4]->rotation(), -1.0f);
    EXPECT_LT(run.screen->houseShadows[4]->rotation(), -1.0f);
}

TEST(LevelScreen, HomeButtonReturnsToTheMainScreenAfterItsPulseAndMoreAppsOpensThePage) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().tap(kMoreAppsButton);
    EXPECT_EQ(run.app.callsOf("moreApps").size(), 1u);

    run.app.game().tap(kHomeButton);
    const double pressed = run.app.game().now();
    ASSERT_NE(run.app.waitFor<MainScreen>(2.0), nullptr);
    // The screen changes about a second after the press, not at once.
    EXPECT_NEAR(run.app.game().now() - pressed, 1.0, 3.0 / 60);
}

TEST(LevelScreen, BackKeyReturnsToTheMainScreenFromOneSecondOn) {
    LevelScreenRun run;
    ASSERT_NE(run.screen, nullptr);
    run.app.game().advance(0.9);
    run.app.game().pressBack();
    run.app.game().step();
    EXPECT_NE(run.app.game().runningLayer<LevelScreen>(), nullptr);

    // Brings the time since opening from 0.9 s to about 1.1 s, past the point where the key starts
    // to work.
    run.app.game().advance(0.2);
    run.app.game().pressBack();
    run.app.game().step();
    EXPECT_NE(run.app.game().runningLayer<MainScreen>(), nullptr);
}

TEST(LevelScreen, IconAdFrameIsMadeAfterAThirdOfASecondAndShownOnlyWithAnIconAd) {
    for (bool iconAd : {false, true}) {
        SCOPED_TRACE(iconAd ? "icon ad" : "no icon ad");
        AppRunOptions options = quickStart();
        options.ads.iconAd = iconAd;
        LevelScreenRun run(options);
        ASSERT_NE(run.screen, nullptr);
        // Not made yet on opening; 0.35 s later, just over a third of a second, it exists in both
        // cases and only its visibility differs.
        EXPECT_EQ(run.screen->iconAdFrame, nullptr);
        run.app.game().advance(0.35);
        ASSERT_NE(run.screen->iconAdFrame, nullptr);
        EXPECT_EQ(run.screen->iconAdFrame->isVisible(), iconAd);
        EXPECT_EQ(run.screen->iconAdFrame->position(), engine::Vec2(1250, 165));

        // Every screen hides an earlier icon ad when it opens; the show is (1250, 180) 100 x 100.
        std::vector<std::vector<std::int32_t>> expected = {{0, 768, 0, 0}};
        if (iconAd) {
            expected.push_back({0, 768, 0, 0});
            // Left and top come from the centre, with top measured downwards from the 768 high
            // screen: 1250 - 50 = 1200 and 768 - 180 - 50 = 538. Another hide comes before this
            // show.
            expected.push_back({1200, 538, 100, 100});
        }
        std::vector<std::vector<std::int32_t>> made;
        for (const auto& call : run.app.callsOf("showIconAd", run.callsAtOpening)) {
            made.push_back(call.call.args);
        }
        // Compares the whole list in order, so an extra, missing or misplaced call fails too.
        EXPECT_EQ(made, expected);
    }
}
