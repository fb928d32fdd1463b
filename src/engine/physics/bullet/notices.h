#pragma once

#include <map>

#include "engine/physics/bullet/solid.h"
#include "engine/physics/contact_listener.h"

namespace Engine::Bullet {

/// Compares the pairs that touch in this step with those of the last, and tells the listeners.
class Notices {
public:
    /// `normal` points at `a`, and `velocity` is that of `b` as `a` sees it. The first point of a pair counts.
    void NoteContact(const Solid& a, const Solid& b, Vec3 point, Vec3 normal, Vec3 velocity);
    void NoteOverlap(const Solid& a, const Solid& b);
    /// Pairs of which neither side has moved are not looked at again.
    void KeepOverlapsAtRest();
    void Deliver();

private:
    enum class Moment { Begin, Stay, End };
    using Serials = std::pair<uint64_t, uint64_t>;

    struct Pair {
        Contact contact;  ///< As the side with the lower serial sees it.
        bool isOverlap;
    };

    void Note(const Solid& a, const Solid& b, const Pair& pair);
    static bool StillExists(Serials serials, const Pair& pair);
    static void Tell(const Contact& contact, bool isOverlap, Moment moment);

    std::map<Serials, Pair> last;
    std::map<Serials, Pair> current;
};

}  // namespace Engine::Bullet
