/*
 * Finds where the selection can go from a control, tests whether a pixel hits it, and blends its
 * widget towards the look of its state. A move tries the neighbours set by hand first and then
 * searches the canvas by position. Who is selected is known only to the selection service, so
 * every look and marker asks it afresh. Selection notices switch the marker, while the tint and
 * scale catch up in the late frame.
 */
#include "engine/widgets/selectable.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/selection.h"

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressScale = 0.95f;
constexpr float kLookRate = 24;  ///< Per second.
constexpr float kLeastVisibleAlpha = 0.05f;
/// A control that lies off to the side counts as so much farther than one straight ahead.
constexpr float kSidewaysCost = 3;

Rect BoundsOnCanvas(const Selectable& control) {
    const Layout::Place place = Layout::PlaceOf(control.Object());
    return Layout::BoundsOf(place.Area(), place.toCanvas);
}

}  // namespace

void Navigation::Describe(Description<Navigation>& navigation) {
    navigation.Field("up", &Navigation::up);
    navigation.Field("down", &Navigation::down);
    navigation.Field("left", &Navigation::left);
    navigation.Field("right", &Navigation::right);
    navigation.Field("automatic", &Navigation::automatic);
}

Ref<Selectable> Navigation::Towards(MoveDirection direction) const {
    // The order must match that of `MoveDirection`, whose value is the index.
    return std::array{left, right, down, up}[static_cast<size_t>(direction)];
}

void Selectable::Describe(Description<Selectable>& selectable) {
    selectable.Field("interactable", &Selectable::interactable);
    selectable.Field("navigation", &Selectable::navigation);
    selectable.Field("normalTint", &Selectable::normalTint);
    selectable.Field("selectedTint", &Selectable::selectedTint);
    selectable.Field("pressedTint", &Selectable::pressedTint);
    selectable.Field("disabledTint", &Selectable::disabledTint);
    selectable.Field("selectedScale", &Selectable::selectedScale);
    selectable.Field("marker", &Selectable::marker);
    selectable.Field("animator", &Selectable::animator);
    selectable.Operation("Select", &Selectable::Select);
    selectable.Operation("SetInteractable", &Selectable::SetInteractable);
}

std::vector<Ref<Selectable>> Selectable::ReachableFrom(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    if (!canvas || !canvas->IsEnabled()) return {};
    std::vector<Ref<Selectable>> controls = canvas->Object().GetAllInChildren<Selectable>();
    // Controls of a canvas nested in this one are dropped, as are those whose groups have faded
    // them below the least alpha.
    std::erase_if(controls, [&](const Ref<Selectable>& each) {
        return !each->IsUsable() || each->Object().GetInParents<Canvas>() != canvas ||
               CanvasGroup::TintAt(each->Object()).a < kLeastVisibleAlpha;
    });
    return controls;
}

void Selectable::Select() {
    Selection().Select(&Object());
}

bool Selectable::IsSelected() const {
    return Selection().Selected() == &Object();
}

bool Selectable::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractableAt(Object());
}

Ref<Selectable> Selectable::Neighbour(MoveDirection direction) const {
    // Remembers the controls already tried, so unusable neighbours that point at each other end
    // the walk instead of looping forever. If the next control is disabled but leads on to a
    // usable one, that one is returned.
    std::vector<Ref<Selectable>> passed;
    for (Ref<Selectable> next = navigation.Towards(direction); next && AddUnique(passed, next);
         next = next->navigation.Towards(direction)) {
        if (next->IsUsable()) return next;
    }
    return navigation.automatic ? Nearest(direction) : nullptr;
}

Ref<Selectable> Selectable::Nearest(MoveDirection direction) const {
    const Vec2 ahead = ToVector(direction);
    // The index of the axis at right angles to the move: x for up and down, y for left and right.
    // `1 - across` is the axis of the move itself.
    const int across = ahead.x == 0 ? 0 : 1;
    const Rect own = BoundsOnCanvas(*this);
    Ref<Selectable> nearest;
    float leastCost = INFINITY;
    for (const Ref<Selectable>& control : ReachableFrom(Object())) {
        const Rect other = BoundsOnCanvas(*control);
        const Vec2 offset = other.Center() - own.Center();
        // Rows of unequal width are not beside one another, though their middles differ.
        const float halfOfLarger = std::max(own.Size()[1 - across], other.Size()[1 - across]) / 2;
        // The control itself is in the list too, and its offset of zero drops it here.
        if (dot(offset, ahead) <= halfOfLarger) continue;
        const float gap = std::max(std::abs(offset[across]) - (own.Size() + other.Size())[across] / 2, 0.0f);
        // The cost adds the way ahead, three times the sideways gap between the edges, and a sixth
        // of the sideways offset to prefer centred controls. Going right among controls of 100 by
        // 40, one at (300, 0) costs 300, while one at (150, 100) has a gap of 60 and costs 150 +
        // 180 + 17, so the farther one wins.
        const float cost = dot(offset, ahead) + gap * kSidewaysCost + std::abs(offset[across]) / kSidewaysCost / 2;
        if (cost < leastCost) std::tie(nearest, leastCost) = std::pair(control, cost);
    }
    return nearest;
}

// The pixel goes to the canvas and from there into the control's own space, where its plain
// rectangle can be tested. If either step has no answer, nothing is covered.
bool Selectable::Covers(Vec2 pixel) const {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const std::optional<Vec2> onCanvas = canvas ? canvas->PointAt(pixel) : std::nullopt;
    if (!onCanvas) return false;
    const Layout::Place place = Layout::PlaceOf(Object());
    const std::optional<Vec2> local = place.FromCanvas(*onCanvas);
    return local && place.Area().Contains(*local);
}

// Disabled components get no selection notices, so the marker may be out of date by now. A share
// of 1 jumps straight to the right look instead of fading in from an old one.
void Selectable::OnEnable() {
    pressLeft = 0;
    ShowMarker();
    ApproachLook(1);
}

void Selectable::OnLateFrame() {
    // The exponential makes the blend independent of the frame rate: one frame of 1/60 s covers
    // about 33% of the way, and two of 1/120 s cover the same together.
    ApproachLook(1 - std::exp(-kLookRate * Time().RealDelta()));
    pressLeft -= Time().RealDelta();
}

void Selectable::OnMove(MoveDirection direction) {
    if (const Ref<Selectable> next = Neighbour(direction)) next->Select();
}

void Selectable::ShowPress() {
    pressLeft = kPressSeconds;
    if (animator && animator->HasParameter("pressed")) animator.SetTrigger("pressed");
}

void Selectable::ShowMarker() {
    if (marker) marker->SetActive(IsSelected());
    if (animator && animator->HasParameter("selected")) animator.SetBool("selected", IsSelected());
}

void Selectable::ApproachLook(float share) {
    const Ref<Widget> widget = Get<Widget>();
    if (!widget) return;
    // Later states override earlier ones. A press shrinks whatever scale the selection gave, so
    // 1.1 becomes 1.045, while a control that is not interactable changes only its tint.
    Widget::Emphasis look{normalTint, 1};
    if (IsSelected()) look = {selectedTint, selectedScale};
    if (pressLeft > 0) look = {pressedTint, look.scale * kPressScale};
    if (!interactable) look.tint = disabledTint;
    widget->emphasis = {Lerp(widget->emphasis.tint, look.tint, share), Lerp(widget->emphasis.scale, look.scale, share)};
}

}  // namespace Engine

template class Registered<Engine::Selectable>;
