// ScreenLook (see ScreenLook.h).
#include "automation/ScreenLook.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>
#include <unordered_map>

#include "automation/SceneDump.h"
#include "engine/layer.h"
#include "engine/progress_bar.h"
#include "engine/runner.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "rooms/common/CommonHint.h"
#include "rooms/common/RoomLayer.h"
#include "rooms/common/Setting.h"
#include "screens/Exitpopup.h"

namespace automation {

namespace {

// Arrows bob from their point up by 20 and back: the middle of the bob is the best guess.
constexpr engine::Vec2 kHalfBob{0, 10};
constexpr float kSameHintReach = 30.0f;
constexpr float kEdgeSlack = 2.0f;  // a backdrop of the screen's size may round a point short

// Whether a sprite as drawn hides everything drawn before it: fully opaque and filling the
// screen. Only the node's opacity is known, not its pixels' (the engine holds none): a
// see-through picture filling the screen would count too, and no room draws one above its
// things.
bool hidesTheScreen(const SeenSprite& seen) {
    return seen.shown && seen.opacity >= 255 && seen.box.minX() <= kEdgeSlack && seen.box.minY() <= kEdgeSlack &&
           seen.box.maxX() >= 1366 - kEdgeSlack && seen.box.maxY() >= 768 - kEdgeSlack;
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return engine::apply(node.nodeToWorldTransform(), engine::Rect(0, 0, size.width, size.height));
}

// What a look needs to know of a node's class, worked out once per class: a dynamic_cast walks
// the class tree comparing type names at each step, and the bot looks at every node of the
// scene every frame.
constexpr unsigned kHint = 1, kHud = 2, kPopup = 4, kRoom = 8, kBar = 16, kSprite = 32;

unsigned kindOf(engine::Node* node) {
    thread_local std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(*node);
    auto found = known.find(type);
    if (found != known.end()) return found->second;
    const unsigned kind = (dynamic_cast<CommonHint*>(node) ? kHint : 0u) | (dynamic_cast<Setting*>(node) ? kHud : 0u) |
                          (dynamic_cast<Exitpopup*>(node) ? kPopup : 0u) | (dynamic_cast<RoomLayer*>(node) ? kRoom : 0u) |
                          (dynamic_cast<engine::ProgressBar*>(node) ? kBar : 0u) |
                          (dynamic_cast<engine::Sprite*>(node) ? kSprite : 0u);
    known.emplace(type, kind);
    return kind;
}

struct Reader {
    ScreenLook& look;
    int order = 0;
    const CommonHint* hints = nullptr;
    const Setting* hud = nullptr;

    // Draw order: children below z 0, the node, the others (the engine's order). World
    // transforms are composed on the way down, as the engine draws, once per node.
    void walk(engine::Node* node, bool overlay, const engine::AffineTransform& parentWorld, bool parentShown) {
        const engine::AffineTransform world = engine::concat(node->nodeToParentTransform(), parentWorld);
        const bool shown = parentShown && node->isVisible();
        // The kind says what the node is, so static_cast is exact (single, non-virtual bases).
        const unsigned kind = kindOf(node);
        if ((kind & kHint) && !hints) hints = static_cast<CommonHint*>(node);
        if ((kind & kHud) && !hud) hud = static_cast<Setting*>(node);
        if (kind & kPopup) {
            auto* popup = static_cast<Exitpopup*>(node);
            look.exitPopupOpen = true;
            if (popup->noButton) look.exitPopupNo = worldBox(*popup->noButton);
        }
        if ((kind & kRoom) && !look.inRoom) {
            auto* room = static_cast<RoomLayer*>(node);
            look.inRoom = true;
            look.roomClass = className(*room);
            const rooms::RoomProgress progress = room->progress();
            look.progressField = progress.field;
            look.progress = progress.number;
        }
        if (kind & kBar) look.progressBars.push_back(static_cast<engine::ProgressBar*>(node)->percentage());
        overlay = overlay || (kind & (kHint | kHud));

        const std::vector<engine::Node*>& children = node->children();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->localZOrder() < 0; ++i) walk(children[i], overlay, world, shown);
        if ((kind & kSprite) && !overlay) visitSprite(static_cast<engine::Sprite*>(node), world, parentWorld, shown);
        for (; i < children.size(); ++i) walk(children[i], overlay, world, shown);
    }

    void visitSprite(engine::Sprite* sprite, const engine::AffineTransform& world,
                     const engine::AffineTransform& parentWorld, bool shown) {
        SeenSprite seen;
        seen.sprite = sprite;
        const engine::Size size = sprite->contentSize();
        seen.box = engine::apply(world, engine::Rect(0, 0, size.width, size.height));
        seen.position = engine::apply(parentWorld, sprite->position());
        seen.picture = sprite->pictureName();
        seen.opacity = sprite->displayedOpacity();
        seen.shown = shown;
        seen.order = order++;
        seen.scaleX = sprite->scaleX();
        seen.scaleY = sprite->scaleY();
        look.sprites.push_back(seen);
    }
};

engine::Vec2 hintPoint(const CommonHint& layer, const engine::Node* sprite, engine::Vec2 offset = {}) {
    return layer.convertToWorldSpace(sprite->position()) - offset;
}

HintView readHints(const CommonHint& layer) {
    HintView view;
    if (layer.roundHint && onScreen(layer.roundHint->position())) {
        view.ring = true;
        view.ringAt = hintPoint(layer, layer.roundHint);
    }
    if (layer.arrowHint && onScreen(layer.arrowHint->position())) {
        view.arrow = true;
        view.arrowAt = hintPoint(layer, layer.arrowHint, kHalfBob);
    }
    for (int n = 1; n <= CommonHint::kArrowCount; ++n) {
        const engine::Sprite* arrow = layer.multiArrow(n);
        if (arrow && onScreen(arrow->position())) view.arrows.push_back({n, hintPoint(layer, arrow, kHalfBob)});
    }
    if (layer.handHint && onScreen(layer.handHint->position()) && onScreen(layer.handFrom())) {
        view.hand = true;
        view.handFrom = layer.convertToWorldSpace(layer.handFrom());
        view.handTo = layer.convertToWorldSpace(layer.handTo());
    }
    return view;
}

bool close(engine::Vec2 a, engine::Vec2 b) { return engine::distance(a, b) <= kSameHintReach; }

}  // namespace

bool onScreen(engine::Vec2 p) { return p.x >= -50 && p.x <= 1416 && p.y >= -50 && p.y <= 818; }

std::string describePoint(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f,%.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

bool HintView::sameAs(const HintView& other) const {
    if (ring != other.ring || arrow != other.arrow || hand != other.hand) return false;
    if (ring && !close(ringAt, other.ringAt)) return false;
    if (arrow && !close(arrowAt, other.arrowAt)) return false;
    if (hand && (!close(handFrom, other.handFrom) || !close(handTo, other.handTo))) return false;
    if (arrows.size() != other.arrows.size()) return false;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (arrows[i].number != other.arrows[i].number || !close(arrows[i].at, other.arrows[i].at)) return false;
    }
    return true;
}

bool HintView::showsArrow(int n) const {
    for (const MarkedPoint& a : arrows) {
        if (a.number == n) return true;
    }
    return false;
}

std::string HintView::describe() const {
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    if (ring) add("ring at " + describePoint(ringAt));
    if (arrow) add("arrow at " + describePoint(arrowAt));
    if (hand) add("hand from " + describePoint(handFrom) + " to " + describePoint(handTo));
    if (!arrows.empty()) {
        std::string list = "numbered arrows";
        for (const MarkedPoint& a : arrows) {
            list += " ";  // piece by piece: " " + std::to_string(...) trips a false -Wrestrict of g++ 12
            list += std::to_string(a.number);
            list += " ";
            list += describePoint(a.at);
        }
        add(list);
    }
    return text.empty() ? "no hint" : text;
}

ScreenLook ScreenLook::of(engine::Runner& runner) {
    ScreenLook look;
    engine::Scene* scene = runner.runningScene();
    if (!scene) return look;
    if (!scene->children().empty()) look.layerClass = className(*scene->children().front());
    // About as many sprites as the last look had.
    thread_local std::size_t lastCount = 0;
    look.sprites.reserve(lastCount);
    Reader reader{look};
    reader.walk(scene, false, engine::AffineTransform::Identity, true);
    lastCount = look.sprites.size();
    if (reader.hints) look.hints = readHints(*reader.hints);
    for (auto seen = look.sprites.rbegin(); seen != look.sprites.rend(); ++seen) {
        if (hidesTheScreen(*seen)) {
            look.coveredBelow = seen->order;
            break;
        }
    }
    if (reader.hud) {
        if (reader.hud->menuButton) look.menuButton = worldBox(*reader.hud->menuButton);
        look.panelOpen = reader.hud->levelCompleteLayer && reader.hud->levelCompleteLayer->scale() == 1.0f;
    }
    return look;
}

const SeenSprite* ScreenLook::find(const engine::Sprite* sprite) const {
    for (const SeenSprite& seen : sprites) {
        if (seen.sprite == sprite) return &seen;
    }
    return nullptr;
}

std::vector<const SeenSprite*> ScreenLook::near(engine::Vec2 point, float reach) const {
    std::vector<const SeenSprite*> found;
    for (const SeenSprite& seen : sprites) {
        if (engine::contains(seen.box, point) || engine::distance(seen.position, point) <= reach) found.push_back(&seen);
    }
    return found;
}

const SeenSprite* ScreenLook::topmostAt(engine::Vec2 point) const {
    const SeenSprite* top = nullptr;
    for (const SeenSprite& seen : sprites) {
        if (seen.shown && seen.opacity > 0 && seen.area() > 0 && engine::contains(seen.box, point)) top = &seen;
    }
    return top;
}

}  // namespace automation
