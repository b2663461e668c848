// Tour (see tour.h).
#include "tour.h"

#include "app/Globals.h"
#include "app/RoomTable.h"
#include "automation/FindNode.h"
#include "automation/FrontEnd.h"
#include "automation/RoomPlayer.h"
#include "automation/SceneDump.h"
#include "automation/ToolOffsets.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/Exitpopup.h"
#include "screens/LevelScreen.h"
#include "screens/LoadingScreen.h"

namespace bench {

namespace {

constexpr double kPopupSeconds = 2.0;
constexpr double kRoomLoadingSeconds = 9.0;  // the room loading screen opens its room after 7.2 s

using automation::findNode;

void tapMiddle(automation::HeadlessSession& session, const engine::Node& node) {
    const engine::Size size = node.contentSize();
    const engine::Rect box = engine::apply(node.nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
    session.touchDown(engine::Vec2(box.midX(), box.midY()));
    session.step();
    session.touchUp(engine::Vec2(box.midX(), box.midY()));
    session.step();
}

bool frontEndTour(automation::HeadlessSession& session, std::string& error) {
    automation::FrontEnd frontEnd(session);
    if (!frontEnd.reachLevelSelection(error)) return false;
    // The second page of houses, and back.
    for (int page = 0; page < 2 && !session.hasEnded(); ++page) {
        auto* levels = findNode<LevelScreen>(session.runner().runningScene());
        engine::Sprite* arrow = levels ? (page == 0 ? levels->rightArrow : levels->leftArrow) : nullptr;
        if (!arrow) break;
        tapMiddle(session, *arrow);
        session.advance(1.0);
    }
    if (session.hasEnded()) return true;
    if (frontEnd.openRoom(1, error) == automation::FrontEnd::Opened::Failed) return false;
    // The back key in a room opens the exit popup; NO closes it.
    session.advance(1.5);
    session.pressBack();
    session.advance(kPopupSeconds);
    if (auto* popup = findNode<Exitpopup>(session.runner().runningScene()); popup && popup->noButton) {
        tapMiddle(session, *popup->noButton);
    }
    session.advance(0.5);
    if (session.hasEnded()) return true;
    // The room loading screen, as the panel's next button opens it (for room 2).
    WhichLevel = 2;
    session.runner().replaceScene(LoadingScreen::createScene());
    session.advance(kRoomLoadingSeconds);
    return true;
}

bool roomTour(automation::HeadlessSession& session, int room, std::string& error) {
    automation::FrontEnd frontEnd(session);
    if (!frontEnd.reachLevelSelection(error)) return false;
    const automation::FrontEnd::Opened opened = frontEnd.openRoom(room, error);
    if (opened != automation::FrontEnd::Opened::Room) {
        if (opened == automation::FrontEnd::Opened::StandIn) error = kNotBuilt;
        return false;
    }
    automation::ToolOffsets offsets;
    automation::RoomPlayer player(session, offsets, "room " + std::to_string(room));
    const automation::RoomPlay play = player.play();
    if (!play.finished && !session.hasEnded()) {
        error = "the bot did not finish the room: " + play.finding;
        return false;
    }
    session.advance(1.0);  // the panel opens
    return true;
}

}  // namespace

std::vector<TourPlan> allTours() {
    std::vector<TourPlan> tours{{"front end", 0}};
    for (int n = 1; n <= kRoomCount; ++n) tours.push_back({"room " + std::to_string(n), n});
    return tours;
}

std::string placeOf(engine::Runner& runner) {
    engine::Scene* scene = runner.runningScene();
    if (!scene || scene->children().empty()) return "";
    const std::string layer = automation::className(*scene->children().front());
    if (findNode<Exitpopup>(scene)) return "exit popup";
    if (layer == "Loding_Screen_funGame") return "start-up loading";
    if (layer == "MainScreen") return "title";
    if (layer == "LevelScreen") return "level selection";
    if (layer == "LoadingScreen") return "room loading";
    for (int n = 1; n <= kRoomCount; ++n) {
        const RoomEntry* entry = findRoom(n);
        if (entry && layer == entry->sceneClass) return "room " + std::to_string(n) + " " + layer;
    }
    return layer;
}

bool runTour(automation::HeadlessSession& session, const TourPlan& plan, std::string& error) {
    return plan.room == 0 ? frontEndTour(session, error) : roomTour(session, plan.room, error);
}

}  // namespace bench
