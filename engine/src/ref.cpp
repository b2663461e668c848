// Ref and AutoreleasePool.
#include "engine/ref.h"

#include "engine/log.h"
#include "engine/runner.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++references_; }

void Ref::release() {
    if (references_ == 0) {
        logLine("engine: release of an object with no references (ignored)");
        return;
    }
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    Runner* runner = Runner::instance();
    if (!runner) {
        // Without a runner there is no frame to end; the creator keeps its reference.
        logLine("engine: autorelease with no Runner: the object is never released");
        return this;
    }
    runner->autoreleasePool().add(this);
    return this;
}

AutoreleasePool::~AutoreleasePool() { drain(); }

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: loop until empty.
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (Ref* object : draining_) object->release();
        draining_.clear();
    }
}

}  // namespace engine
