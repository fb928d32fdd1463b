/*
 * Collects the pairs that touch in a step and turns the difference from the step before into
 * begin, stay and end calls. Contacts and overlaps are noted into `current` first;
 * KeepOverlapsAtRest then carries over resting overlaps from `last`, and Deliver compares the two
 * maps and makes `current` the new `last`. Pairs are keyed by serial, so a solid that takes a new
 * serial counts as a different one.
 */
#include "engine/physics/bullet/notices.h"

#include "engine/physics/bullet/body.h"

namespace Engine::Bullet {
namespace {

Contact Reversed(const Contact& contact) {
    return {contact.other, contact.own, contact.point, -contact.normal, -contact.relativeVelocity};
}

const Solid* SolidOf(const Ref<Collider>& collider) {
    return collider ? Solid::Of(*collider) : nullptr;
}

/// Whether a component hears of contacts, and where in it the listener lies, depend on its class alone. A cast that
/// searched the class's bases for every touch of every resting body was the largest cost of a busy step, so the answer
/// is worked out once for each class.
ContactListener* AsListener(Component& component) {
    struct Known {
        const std::type_info* type;
        std::optional<std::ptrdiff_t> offset;  ///< Of the listener from the start of the whole object.
    };
    static std::vector<Known> known;
    // A cast to void* gives the start of the complete object, from which the listener lies equally
    // far in each object of the class.
    char* const whole = static_cast<char*>(dynamic_cast<void*>(&component));
    const std::type_info* const type = &typeid(component);
    auto found = std::ranges::find(known, type, &Known::type);
    if (found == known.end()) {
        ContactListener* const listener = dynamic_cast<ContactListener*>(&component);
        known.push_back({type, listener ? std::optional(reinterpret_cast<char*>(listener) - whole) : std::nullopt});
        return listener;
    }
    // An empty offset records a class that was searched and doesn't listen.
    return found->offset ? reinterpret_cast<ContactListener*>(whole + *found->offset) : nullptr;
}

void AddListeners(const SceneObject& object, std::vector<Ref<ContactListener>>& listeners) {
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        if (ContactListener* const listener = AsListener(*component)) listeners.emplace_back(listener);
    }
}

}  // namespace

void Notices::NoteContact(const Solid& a, const Solid& b, Vec3 point, Vec3 normal, Vec3 velocity) {
    Note(a, b, {{&a.collider, &b.collider, point, normal, velocity}, false});
}

void Notices::NoteOverlap(const Solid& a, const Solid& b) {
    Note(a, b, {{&a.collider, &b.collider}, true});
}

void Notices::Note(const Solid& a, const Solid& b, const Pair& pair) {
    const Contact contact = a.serial < b.serial ? pair.contact : Reversed(pair.contact);
    // Serials 7 and 3 make the key (3, 7), with the contact seen from 3. try_emplace leaves an
    // earlier point of the pair in place.
    current.try_emplace(std::minmax(a.serial, b.serial), Pair{contact, pair.isOverlap});
}

bool Notices::StillExists(Serials serials, const Pair& pair) {
    const Solid* own = SolidOf(pair.contact.own);
    const Solid* other = SolidOf(pair.contact.other);
    // A side may still exist but have taken a new serial, as when it lost its body; the old pair
    // is then void.
    return own && other && serials == Serials(own->serial, other->serial);
}

void Notices::KeepOverlapsAtRest() {
    for (const auto& [serials, pair] : last) {
        if (!pair.isOverlap || !StillExists(serials, pair)) continue;
        if (!SolidOf(pair.contact.own)->movedSinceStep && !SolidOf(pair.contact.other)->movedSinceStep)
            current.emplace(serials, pair);
    }
}

void Notices::Deliver() {
    const auto tellBoth = [](Serials serials, const Pair& pair, Moment moment) {
        // An earlier listener may have removed either side.
        if (!StillExists(serials, pair)) return;
        Tell(pair.contact, pair.isOverlap, moment);
        Tell(Reversed(pair.contact), pair.isOverlap, moment);
    };
    // Say `last` holds (1, 2) and (1, 3), and `current` (1, 3) and (2, 3): (1, 2) ends, (1, 3)
    // stays, and (2, 3) begins and stays in the same step.
    for (const auto& [serials, pair] : last) {
        if (!current.contains(serials)) tellBoth(serials, pair, Moment::End);
    }
    for (const auto& [serials, pair] : current) {
        if (!last.contains(serials)) tellBoth(serials, pair, Moment::Begin);
        tellBoth(serials, pair, Moment::Stay);
    }
    last = std::exchange(current, {});
}

void Notices::Tell(const Contact& contact, bool isOverlap, Moment moment) {
    // Indexed by Moment, so both arrays must keep the order begin, stay, end.
    static constexpr std::array kOverlapHooks{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                              &ContactListener::OnTriggerExit};
    static constexpr std::array kContactHooks{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                                              &ContactListener::OnContactEnd};

    const Solid* own = SolidOf(contact.own);
    if (!own) return;
    // Gathered before any is called, since a hook may change the components being walked; the loop
    // tests each reference again for the same reason.
    std::vector<Ref<ContactListener>> listeners;
    AddListeners(own->collider.Object(), listeners);
    // A body's object hears for its colliders too, but only once when the collider sits on that
    // same object.
    if (own->body && &own->body->owner.Object() != &own->collider.Object()) {
        AddListeners(own->body->owner.Object(), listeners);
    }
    for (const Ref<ContactListener>& listener : listeners) {
        if (!listener || !contact.own || !contact.other) continue;
        Guarded(Referent::WithId(listener.Id()), [&] {
            const size_t hook = static_cast<size_t>(moment);
            isOverlap ? (*listener.*kOverlapHooks[hook])(*contact.other) : (*listener.*kContactHooks[hook])(contact);
        });
    }
}

}  // namespace Engine::Bullet
