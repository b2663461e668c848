// SceneDump: the running scene as one line of JSON, for the script's `dump` and for anyone who
// wants to see what a run shows: every node (its class, picture, text, world position in design
// points, world box where it has a size, anchor, scale, rotation, opacity, visibility, tag,
// z-order, running actions, children), the running layer's class and the room's progress
// (`stage` or `toolNumber`) where there is one.
// Reads the scene only; never changes it.
#pragma once

#include <string>

namespace engine {
class Node;
class Runner;
}

namespace automation {

/// The class name of a node's dynamic type without namespaces ("Sprite", "BathRoomCleaning").
std::string className(const engine::Node& node);

/// One line of JSON (no line end): {"time":..,"layer":..,"stage":..,"scene":{node tree}}.
/// `{"time":..,"layer":null,"scene":null}` when nothing runs.
std::string dumpScene(engine::Runner& runner);

/// A JSON string literal of `text` (quotes, backslashes and control characters escaped).
std::string jsonString(const std::string& text);

}  // namespace automation
