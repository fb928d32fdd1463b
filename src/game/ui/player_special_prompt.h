#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class Picture;
class Widget;
class TextLabel;
class Texture;
}  // namespace Engine

namespace Tarnwick {

/// One player's own bubbles on the screen: a hold bar with a text, and a message with an icon.
class PlayerSpecialPrompt : public Component {
public:
    Asset<Texture> actionButtonIcon;  ///< These two give way to the icons of the player's own controller.
    Asset<Texture> grabButtonIcon;
    Ref<Widget> specialPrompt;  ///< As large as the screen, with the bubble in its middle.
    AnimatorRef specialPromptAnimator;
    Ref<Picture> specialLoading;
    Ref<TextLabel> specialText;
    Vec3 specialAnchorOffset;  ///< From an anchor, for either bubble.
    Vec3 messageAnchorOffset;  ///< From the player.
    Ref<TextLabel> messageText;
    Ref<Picture> messageImage;
    AnimatorRef messageAnimator;
    Ref<Widget> messagePrompt;

    Ref<PlayerBehaviour> myPlayer;

    static void Describe(Description<PlayerSpecialPrompt>& self);

    void SetSpecialPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage);
    void SetSpecialPrompt(float fill);
    /// Follows the player.
    void SetMessage(Asset<Texture> image, const std::string& message, float duration);
    /// While it is shown it keeps its anchor and text.
    void SetActionPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage);
    void SetGrabPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage);
    Sequence ChangePromptAndWait(std::string triggerName, float duration);
    Vec2 ScreenToUIPosition(Vec3 worldCoord) const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlay() override;

    void ShowMessageAt(Vec3 anchor, const std::string& message);

    Vec3 specialAnchor;  ///< Zero for none.
    Vec3 messageAnchor;  ///< Zero to follow the player.
    bool fadingIn = false;
    bool fadingOut = false;
};

}  // namespace Tarnwick
