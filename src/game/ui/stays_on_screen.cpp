/*
 * Shifts a card just far enough to bring it inside the screen's margins, and slides its tail back
 * along the card so that it still points at its old spot. Place converts the card to screen units,
 * lets ScreenPlacement::Of work out both shifts and hands them to Apply in canvas units. cardMoved
 * and tailMoved hold the shifts now in force, so a new pass replaces them and does not add to
 * them.
 */
#include "game/ui/stays_on_screen.h"

#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace Tarnwick {
namespace {

/// Of the screen's height, kept free along every edge, where a television may cut the picture off.
constexpr float kSafeShare = 0.04f;
/// Canvas units at each end of a card's foot where its rounded corner leaves no room for a tail.
constexpr float kCornerRoom = 20;

// In a range of 0 to 200, a card from -10 to 90 moves by 10 and one from 150 to 250 by -50. One
// from 0 to 300 cannot fit, so it is centred by -50 and sticks out by 50 at both ends.
float ShiftInto(float low, float high, float safeLow, float safeHigh) {
    if (high - low > safeHigh - safeLow) return (safeLow + safeHigh - low - high) / 2;
    if (low < safeLow) return safeLow - low;
    if (high > safeHigh) return safeHigh - high;
    return 0;
}

}  // namespace

ScreenPlacement ScreenPlacement::Of(Rect card, Vec2 screen, float tailReach) {
    // Measured from the screen's middle, with the margin taken from the height on both axes: 1920
    // by 1080 leaves 43.2 free, so x runs from -916.8 to 916.8.
    const Rect safe = Rect::Around({}, screen).Grown(Vec2(-kSafeShare * screen.y));
    const Vec2 shift(ShiftInto(card.min.x, card.max.x, safe.min.x, safe.max.x),
                     ShiftInto(card.min.y, card.max.y, safe.min.y, safe.max.y));
    // A card too narrow for its tail gives a negative reach; zero keeps the clamp's limits in
    // order and the tail still.
    const float reach = std::max(tailReach, 0.0f);
    // With a card shift of 50 and a reach of 30 the tail moves by -30, and ends 20 away from its
    // old spot.
    return {shift, Clamp(-shift.x, -reach, reach)};
}

void StaysOnScreen::Describe(Description<StaysOnScreen>& self) {
    self.Field("card", &StaysOnScreen::card);
    self.Field("tail", &StaysOnScreen::tail);
}

void StaysOnScreen::OnEnable() {
    canvas = Get<Canvas>();
    if (!canvas) canvas = Object().GetInParents<Canvas>();
}

void StaysOnScreen::OnOverlay() {
    if (!placer || !placer->IsActiveAndEnabled()) Place();
}

void StaysOnScreen::Place() {
    const std::optional<std::pair<float, Vec2>> toScreen = ToScreen();
    // When there is no conversion to the screen, the last shift stays in force.
    if (!toScreen || !card) return;
    const auto [scale, middle] = *toScreen;
    // The card as it would stand unmoved, in screen units.
    const Layout::Place cardPlace = Layout::PlaceOf(card->Object());
    // Without taking cardMoved off, a card already pushed in by 30 would seem to fit, get a shift
    // of 0 and jump back out, then be pushed in again on the next pass.
    const Rect own = Rect::Around(cardPlace.Center() - cardMoved, cardPlace.size);
    const Rect onScreen{middle + own.min * scale, middle + own.max * scale};
    float tailReach = 0;
    if (tail) {
        const bool onCard = tail->Object().Parent().Get() == &card->Object();
        const Vec2 tailSize = onCard ? Layout::PlaceChild(cardPlace, tail->Object()).size : tail->Size();
        // How far the tail may slide from the card's middle: a card 300 wide with a tail of 40
        // gives 130, less 20 for the corner, so 110.
        tailReach = (own.Size().x - tailSize.x) / 2 - kCornerRoom;
    }
    const ScreenPlacement placement = ScreenPlacement::Of(onScreen, Canvas::ScreenSize(), tailReach * scale);
    // Local positions are in canvas units, so at a scale of 2 a shift of 50 on the screen becomes
    // 25 here.
    Apply(placement.card / scale, placement.tail / scale);
}

std::optional<std::pair<float, Vec2>> StaysOnScreen::ToScreen() const {
    if (!canvas) return std::nullopt;
    if (canvas->space == Canvas::Space::Screen) return std::pair(1.0f, Vec2(0));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 at = canvas->Position();
    const Vec3 viewport = camera->WorldToViewport(at);
    // A point at or behind the camera has no usable place on the screen.
    if (viewport.z <= 0) return std::nullopt;
    // A canvas that faces the camera is upright on the screen, so one length holds across it.
    const Vec3 aside =
        camera->WorldToViewport(at + camera->Object().Right() * canvas->unit * canvas->Object().WorldScale().x);
    const Vec2 screen = Canvas::ScreenSize();
    // Screen units per canvas unit, found by projecting a second point one unit to the camera's
    // right.
    const float scale = Length((Vec2(aside) - Vec2(viewport)) * screen);
    if (scale <= 0) return std::nullopt;
    // Moves the origin from the viewport's corner to its middle: (0.75, 0.5) on 1920 by 1080
    // becomes (480, 0).
    return std::pair(scale, (Vec2(viewport) - 0.5f) * screen);
}

void StaysOnScreen::Apply(Vec2 cardShift, float tailShift) {
    // Adds just the difference: with 10 in force and 25 wanted, the card moves by 15, and movement
    // from elsewhere is kept.
    card->Object().SetLocalPosition(card->Object().LocalPosition() + Vec3(cardShift - cardMoved, 0));
    cardMoved = cardShift;
    if (!tail) return;
    tail->Object().SetLocalPosition(tail->Object().LocalPosition() + Vec3(tailShift - tailMoved, 0, 0));
    tailMoved = tailShift;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::StaysOnScreen>;
