// ShotsFixture: what a room's screenshot test sets up before each test: the room's run, a
// camera for its pictures and the room itself, opened the room's own way (open()). A test that
// finds no renderer or no room stops there.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "roomkit/Screenshots.h"

namespace roomkit {

template <class RoomRunType, class Room>
class ShotsFixture : public testing::Test {
protected:
    /// `roomName` names the room's screenshot folder.
    explicit ShotsFixture(const std::string& roomName) : camera(roomName) {}

    void SetUp() override {
        ASSERT_TRUE(camera.ok()) << camera.error();
        room = open();
        ASSERT_NE(room, nullptr);
    }
    /// Opens the room on `run` as the room's tests start it.
    virtual Room* open() = 0;
    /// A screenshot of the scene as it is now, checked against it picture by picture.
    void shoot(const std::string& name) { camera.shoot(run.game().runner(), name); }

    RoomRunType run;
    ScreenCamera camera;
    Room* room = nullptr;
};

}  // namespace roomkit
