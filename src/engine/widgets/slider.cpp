/*
 * Keeps a number within a range and maps it to and from a share between 0 and 1. Stick and pointer
 * both end in `SetValue`, which clamps, updates the fill and handle, and then notifies.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"

namespace Engine {

void Slider::Describe(Description<Slider>& slider) {
    slider.Base<Selectable>();
    slider.Field("direction", &Slider::direction);
    slider.Field("wholeNumbers", &Slider::wholeNumbers);
    slider.Field("steps", &Slider::steps);
    slider.Field("minValue", &Slider::minValue);
    slider.Field("maxValue", &Slider::maxValue);
    slider.Field("value", &Slider::value);
    slider.Field("fill", &Slider::fill);
    slider.Field("handle", &Slider::handle);
    slider.Field("onValueChanged", &Slider::onValueChanged);
    slider.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    // The inner maximum keeps the range valid when the upper limit is below the lower one; the
    // value is then the lower.
    value = Clamp(wholeNumbers ? Round(wanted) : wanted, minValue, std::max(minValue, maxValue));
    ShowValue();
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    // Even an unchanged value must be shown again, since its share of the range is different now.
    SetValue(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnMove(MoveDirection move) {
    // 1 along the direction, -1 against it and 0 across it.
    const float way = dot(ToVector(move), ToVector(direction));
    if (way == 0 || !IsUsable()) return Selectable::OnMove(move);
    if (wholeNumbers) return SetValue(value + way);
    // Counting steps, not adding them up, ends exactly on the limits and on the middle.
    const auto count = static_cast<float>(std::max(steps, 1));
    // With 10 steps from 0 to 1, a value of 0.34 rounds to step 3 and moves to 0.4. A step beyond
    // either end is clamped by `SetValue`.
    const float step = Round(InverseLerp(minValue, maxValue, value) * count) + way;
    SetValue(std::lerp(minValue, maxValue, step / count));
}

void Slider::OnDrag(Vec2 pixel) {
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    const std::optional<Vec2> onCanvas = canvas && handle ? canvas->PointAt(pixel) : std::nullopt;
    if (!onCanvas) return;
    const Layout::Place track = Layout::PlaceOf(*handle->Object().Parent());
    const std::optional<Vec2> local = track.FromCanvas(*onCanvas);
    // The handle's margins at both ends are not part of the way. On a length of 200, a local
    // position of 50 gives 0.75, or 0.25 if the value rises to the left.
    const float length = track.size[Axis()] - 2 * handle->margin[Axis()];
    if (local && length > 0) SetValue(Lerp(minValue, maxValue, Oriented((*local)[Axis()] / length + 0.5f)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchor[Axis()] = Oriented(share);
}

}  // namespace Engine

template class Registered<Engine::Slider>;
