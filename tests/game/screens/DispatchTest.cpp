// The room-number table and the two room dispatchers: their ad calls in order, and a number
// outside 1 to 8 that opens nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppRun.h"
#include "app/Globals.h"
#include "app/RoomStandIn.h"
#include "app/RoomTable.h"
#include "engine/engine.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/GarageCleaning.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/common/RoomLayer.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"

TEST(RoomTable, NumbersOneToEightNameTheirRoomsCaptionsAndFamilies) {
    struct Row {
        int number;
        const char* sceneClass;
        const char* caption;
        RoomFamily family;
    };
    const Row expected[] = {
        {1, "BathRoomCleaning", "BATHROOM", RoomFamily::A}, {2, "BedRoomCleaning", "BEDROOM", RoomFamily::B},
        {3, "OfficeCleaning", "OFFICE", RoomFamily::A},     {4, "KitchenCleaning", "KITCHEN", RoomFamily::A},
        {5, "PoolCleaning", "POOL", RoomFamily::A},         {6, "KidsRoomCleaning", "PLAYROOM", RoomFamily::B},
        {7, "GardenCleaning", "GARDEN", RoomFamily::B},     {8, "GarageCleaning", "GARAGE", RoomFamily::A},
    };
    for (const Row& row : expected) {
        SCOPED_TRACE(row.number);
        const RoomEntry* room = findRoom(row.number);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->number, row.number);
        EXPECT_STREQ(room->sceneClass, row.sceneClass);
        EXPECT_STREQ(room->caption, row.caption);
        EXPECT_EQ(room->family, row.family);
        // The factory is only checked for presence here; scenes are created in the dispatch tests.
        EXPECT_NE(room->createScene, nullptr);
    }
    // The numbers next to both ends of the range, and a negative one. The caption look-up answers
    // with an empty string rather than null, so its result can be used as text without a check.
    for (int outside : {-1, 0, 9}) {
        EXPECT_EQ(findRoom(outside), nullptr);
        EXPECT_STREQ(roomCaption(outside), "");
    }
}

TEST(RoomDispatch, EachDispatcherMakesItsAdCallsInOrderThenOpensTheRoomOrNothing) {
    struct Case {
        const char* dispatcher;
        int room;
        std::vector<std::string> calls;
        bool opens;
    };
    // The same list serves valid and invalid numbers, because the ad calls are expected even when
    // no room opens.
    const std::vector<std::string> levelCalls = {"showIconAd", "rectangleBannerHide", "interstitialAd",
                                                 "bannerAdTop"};
    const std::vector<std::string> loadingCalls = {"showIconAd", "bannerAdTop"};
    const Case cases[] = {
        {"LevelScreen", 3, levelCalls, true},   {"LevelScreen", 0, levelCalls, false},
        {"LevelScreen", 9, levelCalls, false},  {"LoadingScreen", 8, loadingCalls, true},
        {"LoadingScreen", 0, loadingCalls, false}, {"LoadingScreen", 9, loadingCalls, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dispatcher) + " room " + std::to_string(c.room));
        AppRunOptions options;
        // Without AppDelegate no other screen starts, so the screen under test is the one put up
        // below.
        options.startApp = false;
        AppRun app(options);
        const bool level = std::string(c.dispatcher) == "LevelScreen";
        app.game().runner().runWithScene(level ? LevelScreen::createScene() : LoadingScreen::createScene());
        app.game().step();
        WhichLevel = c.room;
        // Counted after the screen has opened, so the ad calls it made while opening stay out of
        // the comparison with the dispatcher's own list.
        const std::size_t from = app.callCount();
        if (level) {
            app.game().runningLayer<LevelScreen>()->func_RedirectLvls();
        } else {
            app.game().runningLayer<LoadingScreen>()->func_RedirectLvls();
        }
        EXPECT_EQ(app.callNames(from), c.calls);
        EXPECT_EQ(app.callsOf("showIconAd", from).front().call.args,
                  (std::vector<std::int32_t>{0, 768, 0, 0}));  // the icon ad hidden
        // The dispatcher's scene change is looked for one frame later, not straight after the
        // call.
        app.game().step();
        // The row's scene: the stand-in until the room lands, then the room itself.
        auto* standIn = app.game().runningLayer<RoomStandIn>();
        auto* room = app.game().runningLayer<RoomLayer>();
        if (c.opens) {
            ASSERT_TRUE(standIn != nullptr || room != nullptr);
            if (standIn) {
                EXPECT_EQ(standIn->roomNumber, c.room);
                EXPECT_EQ(standIn->captionLabel->string(), roomCaption(c.room));
            }
        } else {
            EXPECT_EQ(standIn, nullptr);
            EXPECT_EQ(room, nullptr);
            // For 0 and 9 the dispatching screen itself must still be running, which rules out a
            // switch to some other scene as well as to a room.
            EXPECT_TRUE(level ? app.game().runningLayer<LevelScreen>() != nullptr
                              : app.game().runningLayer<LoadingScreen>() != nullptr);
        }
    }
}

TEST(RoomDispatch, RoomsThatHaveLandedOpenTheirOwnScene) {
    AppRunOptions options;
    options.startApp = false;
    AppRun app(options);
    app.game().runner().runWithScene(LevelScreen::createScene());
    app.game().step();
    WhichLevel = 1;
    app.game().runningLayer<LevelScreen>()->func_RedirectLvls();
    app.game().step();
    EXPECT_NE(app.game().runningLayer<BathRoomCleaning>(), nullptr);
    // Each landed room by the level selection's dispatch, as a tapped house opens it.
    const auto opens = [&](int number) {
        WhichLevel = number;
        // The previous call left a room running, so a new LevelScreen has to replace it first;
        // otherwise runningLayer<LevelScreen>() would have nothing to return for the dispatch
        // below.
        app.game().runner().replaceScene(LevelScreen::createScene());
        app.game().step();
        app.game().runningLayer<LevelScreen>()->func_RedirectLvls();
        app.game().step();
    };
    opens(2);
    EXPECT_NE(app.game().runningLayer<BedRoomCleaning>(), nullptr);
    opens(6);
    EXPECT_NE(app.game().runningLayer<KidsRoomCleaning>(), nullptr);

    // Room 8 goes through the loading screen instead, so both dispatchers are seen to reach a
    // room's own scene.
    app.game().runner().runWithScene(LoadingScreen::createScene());
    app.game().step();
    WhichLevel = 8;
    app.game().runningLayer<LoadingScreen>()->func_RedirectLvls();
    app.game().step();
    EXPECT_NE(app.game().runningLayer<GarageCleaning>(), nullptr);
}

#if __has_include("rooms/common/Setting.h") && __has_include("screens/Exitpopup.h")
#include "screens/Exitpopup.h"

TEST(RoomStandIn, CarriesTheHudSoTheExitPopupLeadsBackToTheLevelSelection) {
    AppRunOptions options;
    options.startApp = false;
    AppRun app(options);
    // Opened directly: the stand-in no longer depends on which rooms have landed.
    app.game().runner().runWithScene(LevelScreen::createScene());
    app.game().step();
    app.game().runner().replaceScene(RoomStandIn::createScene(6));
    app.game().step();
    auto* room = app.game().runningLayer<RoomStandIn>();
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room->hudLayer, nullptr);

    // 1.1 s leaves a margin of 0.1 s past the moment the key becomes live.
    app.game().advance(1.1);  // the HUD's back key is live after 1 s
    app.game().pressBack();
    app.game().step();
    auto* popup = app.game().runningLayer<Exitpopup>();
    ASSERT_NE(popup, nullptr);
    app.game().tap(popup->yesButton->position());
    EXPECT_NE(app.waitFor<LevelScreen>(2.0), nullptr);
    // The flag is a global that outlives this run, so it is put back to false for tests that
    // follow.
    isRectAdopen = false;
}
#endif
