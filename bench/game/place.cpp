// Places (see place.h).
#include "place.h"

#include "app/RoomTable.h"
#include "automation/FindNode.h"
#include "automation/SceneDump.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "screens/Exitpopup.h"

namespace bench {

using automation::findNode;

// The class of the scene's first child names the place. The popup is looked for in the whole scene
// and tested before the layer names, so it wins over the layer that is still there.
std::string placeOf(engine::Runner& runner) {
    engine::Scene* scene = runner.runningScene();
    if (!scene || scene->children().empty()) return "";
    const std::string layer = automation::className(*scene->children().front());
    if (findNode<Exitpopup>(scene)) return "exit popup";
    if (layer == "Loding_Screen_funGame") return "start-up loading";
    if (layer == "MainScreen") return "title";
    if (layer == "LevelScreen") return "level selection";
    if (layer == "LoadingScreen") return "room loading";
    // Room numbers start at 1. A layer that matches no table entry falls through and is returned
    // as its bare class name.
    for (int n = 1; n <= kRoomCount; ++n) {
        const RoomEntry* entry = findRoom(n);
        if (entry && layer == entry->sceneClass) return "room " + std::to_string(n) + " " + layer;
    }
    return layer;
}

}  // namespace bench
