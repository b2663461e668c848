// SceneDump (see SceneDump.h).
#include "automation/SceneDump.h"

#include <cxxabi.h>  // abi::__cxa_demangle: the class names of the game's own types

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/RoomLayer.h"

namespace automation {

namespace {

// JSON has no NaN or infinity, so those become null and the dump still parses. The rest keep six
// significant digits: 1234.5678 comes out as 1234.57, and 1234567 as 1.23457e+06, which JSON also
// accepts.
std::string number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string pair(double a, double b) {
    // Appended piece by piece: "[" + number(a) trips a false -Wrestrict of g++ 12 at -O3.
    std::string out = "[";
    out += number(a);
    out += ",";
    out += number(b);
    out += "]";
    return out;
}

// The running layer: the scene's first child (every screen and room is one layer in a scene).
const engine::Node* runningLayer(const engine::Scene* scene) {
    // No scene, or one without children, gives null, which dumpScene writes as a null layer.
    if (!scene || scene->children().empty()) return nullptr;
    return scene->children().front();
}

// Depth first, a node before its children and the children in their order: the first room met
// wins, and a room nested inside it is not reached. Null is accepted, so dumpScene can pass its
// scene unchecked.
const RoomLayer* findRoom(const engine::Node* node) {
    if (!node) return nullptr;
    if (const auto* room = dynamic_cast<const RoomLayer*>(node)) return room;
    for (const engine::Node* child : node->children()) {
        if (const RoomLayer* room = findRoom(child)) return room;
    }
    return nullptr;
}

// Appends one JSON object for the node and recurses into its children. "class" has to stay the
// first key: it is written without a comma, while each later key brings its own in front.
void appendNode(std::string& out, const engine::Node& node) {
    // A node's position is in its parent's space, so the parent converts it; a node without a
    // parent keeps its own as it is.
    const engine::Vec2 world =
        node.parent() ? node.parent()->convertToWorldSpace(node.position()) : node.position();
    out += "{\"class\":" + jsonString(className(node));
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        out += ",\"picture\":" + jsonString(sprite->pictureName());
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        out += ",\"text\":" + jsonString(label->string());
    }
    if (const auto* room = dynamic_cast<const RoomLayer*>(&node)) {
        const rooms::RoomProgress progress = room->progress();
        // An empty field name means there is no count to write. The name goes out unescaped as a
        // key, so it must hold no quote or backslash, and the pointer must not be null.
        if (*progress.field) out += ",\"" + std::string(progress.field) + "\":" + std::to_string(progress.number);
    }
    out += ",\"position\":" + pair(world.x, world.y);
    const engine::Size size = node.contentSize();
    // A node whose width and height are both zero gets no "box" key, so a reader has to allow for
    // its absence.
    if (size.width > 0 || size.height > 0) {
        // Where it is drawn (world box), so that a script knows where to put the finger.
        const engine::Rect box = engine::apply(node.nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
        out += ",\"box\":[" + number(box.origin.x) + "," + number(box.origin.y) + "," + number(box.size.width) +
               "," + number(box.size.height) + "]";
    }
    out += ",\"anchor\":" + pair(node.anchorPoint().x, node.anchorPoint().y);
    out += ",\"scale\":" + pair(node.scaleX(), node.scaleY());
    out += ",\"rotation\":" + number(node.rotation());
    out += ",\"opacity\":" + std::to_string(node.opacity());
    out += std::string(",\"visible\":") + (node.isVisible() ? "true" : "false");
    out += ",\"tag\":" + std::to_string(node.tag());
    out += ",\"z\":" + std::to_string(node.localZOrder());
    out += ",\"actions\":" + std::to_string(node.numberOfRunningActions());
    // A leaf has no "children" key at all, rather than an empty list.
    if (!node.children().empty()) {
        out += ",\"children\":[";
        bool first = true;
        for (const engine::Node* child : node.children()) {
            if (!first) out += ",";
            first = false;
            appendNode(out, *child);
        }
        out += "]";
    }
    out += "}";
}

}  // namespace

std::string className(const engine::Node& node) {
    // Demangled once per class: the bot asks for the running layer's class every frame.
    thread_local std::unordered_map<const std::type_info*, std::string> known;
    // typeid on a reference to a polymorphic node gives its actual class, not Node. The type_info
    // objects last as long as the program, so their addresses can serve as keys.
    const std::type_info* type = &typeid(node);
    auto found = known.find(type);
    if (found != known.end()) return found->second;
    const char* mangled = type->name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // When demangling fails the mangled name stands in. The text is copied here because the
    // buffer, which __cxa_demangle allocates with malloc, is freed next; freeing null is harmless.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // "engine::Sprite" -> "Sprite"; template arguments are not expected on node classes.
    const std::size_t colon = name.rfind("::");
    // For "engine::Sprite" the last "::" is at 6, so the name starts at 8. Classes of the same
    // name in different namespaces come out alike.
    return known.emplace(type, colon == std::string::npos ? name : name.substr(colon + 2)).first->second;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character below 0x20; unsigned, it is copied through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Without a running scene "layer" and "scene" are null and "room" is left out. A room's progress
// is written twice, here at the top and again in its own node.
std::string dumpScene(engine::Runner& runner) {
    const engine::Scene* scene = runner.runningScene();
    std::string out = "{\"time\":" + number(runner.totalTime());
    const engine::Node* layer = runningLayer(scene);
    out += ",\"layer\":" + (layer ? jsonString(className(*layer)) : std::string("null"));
    if (const RoomLayer* room = findRoom(scene)) {
        const rooms::RoomProgress progress = room->progress();
        out += ",\"room\":" + jsonString(className(*room));
        if (*progress.field) out += ",\"" + std::string(progress.field) + "\":" + std::to_string(progress.number);
    }
    out += ",\"scene\":";
    if (scene) {
        appendNode(out, *scene);
    } else {
        out += "null";
    }
    return out + "}";
}

}  // namespace automation
