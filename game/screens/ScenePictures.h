// ScenePictures: the pictures and particle files each room and the front-end screens may show,
// for the picture preloader (engine/picture_preloader.h): the screens before a room read its
// pictures ahead while they run, so that the room's first frame does not decode them all.
// The lists are written when the game is built, from the string literals of each room's own
// sources and of what every room shares (screens/scene_pictures.py), so they never need
// keeping by hand; a name may be on a list and not shown (a superset costs a little memory).
// Does not load anything itself.
#pragma once

#include <string>
#include <vector>

namespace screens {

/// The title, the level selection and the room loading screen: the screens a button opens at
/// once, read at start-up and kept for the run (the exit popup opens over a room: on its list).
const std::vector<std::string>& frontEndPictures();

/// Everything room `number` (1..8) may show, its close-ups, HUD, hints, panel and popup
/// included; an empty list for another number.
const std::vector<std::string>& roomPictures(int number);

}  // namespace screens
