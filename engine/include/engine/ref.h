// Ownership: intrusive reference counting and the autorelease pool.
// An object starts with one reference held by its creator; `autorelease()` hands that reference
// to the pool that the runner drains after each frame. Does not know nodes or threads: every
// Ref lives on the main thread.
#pragma once

#include <vector>

namespace engine {

/// Base of every engine object that is shared by reference (nodes, actions, listeners, textures).
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; the object is deleted when the count reaches 0.
    void release();
    /// Hands one reference to the runner's autorelease pool (released after the frame). Returns this.
    Ref* autorelease();
    /// Number of references held now.
    unsigned referenceCount() const { return references_; }

protected:
    Ref() = default;

private:
    unsigned references_ = 1;
};

/// Holds references to release later. The runner drains its pool after each step.
/// Does not own anything beyond the one reference per `add`.
class AutoreleasePool {
public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    /// Takes over one reference of `object`.
    void add(Ref* object);
    /// Releases every held reference (objects released while draining are drained too).
    void drain();
    /// Number of references waiting.
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

/// Allocates a T, runs its `init()` and autoreleases it; deletes it and returns null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
