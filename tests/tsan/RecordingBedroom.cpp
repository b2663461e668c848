// RecordingBedroom (see RecordingBedroom.h).
#include "RecordingBedroom.h"

#include "state/Globals.h"  // adHarborRewardListener
#include "bridge/AdHarbor.h"
#include "engine/scene.h"

engine::Scene* RecordingBedroom::createScene(RewardCallRecord& record) {
    engine::Scene* scene = engine::Scene::create();
    auto* room = new RecordingBedroom(record);
    if (!room->init()) {
        // Not yet autoreleased at this point, so a room whose init failed is deleted by hand; the
        // caller still gets a scene, but an empty one.
        delete room;
        return scene;
    }
    room->autorelease();
    scene->addChild(room);
    return scene;
}

RecordingBedroom::~RecordingBedroom() {
    // Tested before the base destructor runs, so the count shows the registration as destruction
    // began.
    if (adHarborRewardListener == this) {
        ++record_.destroyedWhileListening;
        AdHarbor::removeAdHarborRewardListener();  // so the rest of the run stays defined
    }
    alive_ = 0;
}

void RecordingBedroom::onEnter() {
    BedRoomCleaning::onEnter();
    ++record_.bedroomsEntered;
}

void RecordingBedroom::pressWatch() {
    OnButtonClickVideoAd(watchButton, engine::Button::TouchEventType::Ended);
    // Read after the handler has run: a press that leaves another listener, or none, registered is
    // not counted.
    if (adHarborRewardListener == this) ++record_.watchPresses;
}

void RecordingBedroom::onRewardAdLoaded() {
    // Recorded before the base handler, which could change the state that note() samples.
    note();
    BedRoomCleaning::onRewardAdLoaded();
}

void RecordingBedroom::onRewardAdFailedToLoad() {
    note();
    BedRoomCleaning::onRewardAdFailedToLoad();
}

void RecordingBedroom::onUserEarnedReward() {
    note();
    ++record_.rewards;
    BedRoomCleaning::onUserEarnedReward();
}

void RecordingBedroom::note() {
    // The checks are independent: one off-thread call to a room outside the scene raises
    // delivered, offMainThread and whileNotInScene by 1 each.
    ++record_.delivered;
    if (std::this_thread::get_id() != record_.mainThread) ++record_.offMainThread;
    if (alive_ != kAlive) ++record_.toDestroyedLayer;
    if (!isRunning()) ++record_.whileNotInScene;
}
