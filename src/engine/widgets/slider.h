#pragma once

#include "engine/widgets/picture.h"
#include "engine/widgets/selectable.h"

namespace Engine {

/// A control for a number. The stick moves it along its direction, and moves the selection across it.
class Slider : public Selectable {
public:
    MoveDirection direction = MoveDirection::Right;  ///< In which the value rises.
    bool wholeNumbers = false;
    int steps = 10;      ///< Pushes from end to end, unless it takes whole numbers.
    Ref<Picture> fill;   ///< Its fill amount follows the value.
    Ref<Widget> handle;  ///< Its anchor follows the value. The pointer drags along its parent.
    SceneEventOf<float> onValueChanged;

    static void Describe(Description<Slider>& slider);

    float GetValue() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These keep the value within the range, and notify only if it changes.
    void SetValue(float wanted);
    void SetMaxValue(float limit);

    void OnEnable() override;
    void OnMove(MoveDirection move) override;
    void OnDrag(Vec2 pixel) override;
    bool SubmitsOnClick() const override { return false; }

private:
    int Axis() const { return ToVector(direction).x != 0 ? 0 : 1; }
    /// Between a share of the range and a share of the track from its left or bottom, either way.
    float Oriented(float share) const { return ToVector(direction)[Axis()] > 0 ? share : 1 - share; }
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace Engine
