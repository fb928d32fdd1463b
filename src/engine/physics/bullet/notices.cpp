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

}  // namespace

void Notices::NoteContact(const Solid& a, const Solid& b, Vec3 point, Vec3 normal, Vec3 velocity) {
    Note(a, b, {{&a.collider, &b.collider, point, normal, velocity}, false});
}

void Notices::NoteOverlap(const Solid& a, const Solid& b) {
    Note(a, b, {{&a.collider, &b.collider}, true});
}

void Notices::Note(const Solid& a, const Solid& b, const Pair& pair) {
    const Contact contact = a.serial < b.serial ? pair.contact : Reversed(pair.contact);
    current.try_emplace(std::minmax(a.serial, b.serial), Pair{contact, pair.isOverlap});
}

bool Notices::StillExists(Serials serials, const Pair& pair) {
    const Solid* own = SolidOf(pair.contact.own);
    const Solid* other = SolidOf(pair.contact.other);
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
    static constexpr std::array kOverlapHooks{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                              &ContactListener::OnTriggerExit};
    static constexpr std::array kContactHooks{&ContactListener::OnContactBegin, &ContactListener::OnContactStay,
                                              &ContactListener::OnContactEnd};

    const Solid* own = SolidOf(contact.own);
    if (!own) return;
    std::vector<Ref<ContactListener>> listeners = own->collider.Object().GetAll<ContactListener>();
    if (own->body && &own->body->owner.Object() != &own->collider.Object()) {
        std::ranges::copy(own->body->owner.Object().GetAll<ContactListener>(), std::back_inserter(listeners));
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
