// The room-number table and the two room dispatchers: their ad calls in order, every room
// number opening its own room class and nothing else, and a number outside 1 to 8 that opens
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppRun.h"
#include "state/Globals.h"
#include "app/RoomTable.h"
#include "engine/engine.h"
#include "rooms/BathRoomCleaning.h"
#include "rooms/BedRoomCleaning.h"
#include "rooms/GarageCleaning.h"
#include "rooms/GardenCleaning.h"
#include "rooms/KidsRoomCleaning.h"
#include "rooms/KitchenCleaning.h"
#include "rooms/OfficeCleaning.h"
#include "rooms/PoolCleaning.h"
#include "rooms/common/RoomLayer.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"

namespace {

// Checks the room table row by row, then drives both dispatchers on an engine without the app
// delegate. The room number travels through the global `WhichLevel`, since `func_RedirectLvls()`
// takes no argument. Each dispatch follows the same order: put the screen up, step a frame, set
// the number, dispatch, step again, and look at the running layer. `is` turns a class into a plain
// function so that the rooms fit in an array indexed by room number.
template <class Room>
bool is(engine::Node* layer) {
    return dynamic_cast<Room*>(layer) != nullptr;
}

// Room number -> "the running layer is that room's class", written out here so that a row of
// the table that opened another room would be caught.
bool (*const kIsRoom[kRoomCount + 1])(engine::Node*) = {
    nullptr,
    is<BathRoomCleaning>, is<BedRoomCleaning>, is<OfficeCleaning>, is<KitchenCleaning>,
    is<PoolCleaning>, is<KidsRoomCleaning>, is<GardenCleaning>, is<GarageCleaning>,
};

// Gives the scene's first child, or null without a scene or children. Null is fine for the `is`
// checks: `dynamic_cast` of a null pointer yields null, so an empty scene fails the expectation
// instead of crashing.
engine::Node* runningLayer(AppRun& app) {
    engine::Scene* scene = app.game().runner().runningScene();
    return scene && !scene->children().empty() ? scene->children().front() : nullptr;
}

}  // namespace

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
        // Stops the test here on a missing row, because the lines below dereference `room`.
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->number, row.number);
        EXPECT_STREQ(room->sceneClass, row.sceneClass);
        EXPECT_STREQ(roomCaption(row.number), row.caption);
        EXPECT_EQ(room->family, row.family);
        EXPECT_NE(room->createScene, nullptr);
    }
    // Just below, at and just above the edges of 1 to 8. The caption is an empty string, not null,
    // so it can still be compared as text.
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
    // The two lists differ: only the level selection's dispatcher hides the rectangle banner and
    // asks for an interstitial.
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
        options.startApp = false;
        // A new app for each case, so no scene or recorded call carries over from the one before.
        AppRun app(options);
        const bool level = std::string(c.dispatcher) == "LevelScreen";
        app.game().runner().runWithScene(level ? LevelScreen::createScene() : LoadingScreen::createScene());
        app.game().step();
        WhichLevel = c.room;
        // Counted after the screen has opened, so that its own opening calls stay out of the exact
        // comparison below.
        const std::size_t from = app.callCount();
        if (level) {
            app.game().runningLayer<LevelScreen>()->func_RedirectLvls();
        } else {
            app.game().runningLayer<LoadingScreen>()->func_RedirectLvls();
        }
        EXPECT_EQ(app.callNames(from), c.calls);
        EXPECT_EQ(app.callsOf("showIconAd", from).front().call.args,
                  (std::vector<std::int32_t>{0, 768, 0, 0}));  // the icon ad hidden
        // The dispatched scene is looked for one frame later, not straight after the call.
        app.game().step();
        if (c.opens) {
            // `kIsRoom` is indexed only for rooms that open: entry 0 is null and 9 lies past its
            // end.
            EXPECT_TRUE(kIsRoom[c.room](runningLayer(app)));
        } else {
            EXPECT_EQ(app.game().runningLayer<RoomLayer>(), nullptr);
            // The dispatching screen must still be running, which also rules out a switch to some
            // scene that is not a room.
            EXPECT_TRUE(level ? app.game().runningLayer<LevelScreen>() != nullptr
                              : app.game().runningLayer<LoadingScreen>() != nullptr);
        }
    }
}

TEST(RoomDispatch, EveryRoomNumberOpensItsOwnRoomThroughBothDispatchers) {
    AppRunOptions options;
    options.startApp = false;
    AppRun app(options);
    for (int number = 1; number <= kRoomCount; ++number) {
        for (const bool level : {true, false}) {
            SCOPED_TRACE(std::string(level ? "LevelScreen" : "LoadingScreen") + " room " + std::to_string(number));
            // From the second pass on this replaces the room opened just before. A dispatcher that
            // did nothing would therefore leave the selection or loading screen running and fail
            // the check, rather than pass on an old room.
            app.game().runner().replaceScene(level ? LevelScreen::createScene() : LoadingScreen::createScene());
            app.game().step();
            WhichLevel = number;
            if (level) {
                app.game().runningLayer<LevelScreen>()->func_RedirectLvls();
            } else {
                app.game().runningLayer<LoadingScreen>()->func_RedirectLvls();
            }
            app.game().step();
            EXPECT_TRUE(kIsRoom[number](runningLayer(app)));
        }
    }
}
