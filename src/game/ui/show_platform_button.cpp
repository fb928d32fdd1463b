/*
 * Looks up the icon of one button in a sprite set and puts it on the picture, the sprite renderer
 * or both. The set comes from the attached player, or from the default while there is none. With
 * useLastInputDevice, a check in each frame swaps the set when the last active device changes.
 * RefsConnected has to find the widgets before Display can reach them.
 */
#include "game/ui/show_platform_button.h"

#include "engine/effects/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/widgets/picture.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/button_sprite_set.h"

namespace Tarnwick {

void ShowPlatformButton::Describe(Description<ShowPlatformButton>& self) {
    self.Field("defaultSpriteSet", &ShowPlatformButton::defaultSpriteSet);
    self.Field("thisButtonType", &ShowPlatformButton::thisButtonType);
    self.Field("usePlayerOne", &ShowPlatformButton::usePlayerOne);
    self.Field("useLastInputDevice", &ShowPlatformButton::useLastInputDevice);
    self.Field("standaloneOnly", &ShowPlatformButton::standaloneOnly);
    self.Field("keyboardSet", &ShowPlatformButton::keyboardSet);
    self.Field("defaultGamepad", &ShowPlatformButton::defaultGamepad);
    self.Operation("SetGraphic", &ShowPlatformButton::SetGraphic);
    self.Operation("ApplySpriteSet", &ShowPlatformButton::ApplySpriteSet);
    self.Operation("MatchYPos", &ShowPlatformButton::MatchYPos);
    self.Operation("RefsConnected", &ShowPlatformButton::RefsConnected);
}

void ShowPlatformButton::OnCreate() {
    RefsConnected();
    // Empties and disables the widgets once; ApplySpriteSet then refuses every set, so nothing
    // brings them back.
    if (standaloneOnly) Display({});
}

void ShowPlatformButton::OnEnable() {
    // Tried before listening: if the first player is already there, SetPlayer clears usePlayerOne
    // and the listener below is not added.
    AttachPlayerOne();
    if (const auto players = PlayerManager::Instance(); players && usePlayerOne)
        Listen(players->OnPlayerAdded, &ShowPlatformButton::AttachPlayerOne);
    SetGraphic();
}

void ShowPlatformButton::OnFrame() {
    if (!useLastInputDevice) return;
    const std::optional<ControllerType> device = Input().LastActiveControllerType();
    // After SetGraphic lastController is empty, which differs from any device, so the next frame
    // with a known device applies its set even if the device is the same as before.
    if (!device || device == lastController) return;
    lastController = device;
    ApplySpriteSet(device == ControllerType::Keyboard ? keyboardSet : defaultGamepad);
}

void ShowPlatformButton::AttachPlayerOne() {
    if (const auto first = PlayerManager::FirstPlayer(); first && usePlayerOne) SetPlayer(first);
}

void ShowPlatformButton::SetPlayer(Ref<PlayerBehaviour> player) {
    // A player once attached stays: players added later, or enabling the object again, no longer
    // replace it with the first one.
    usePlayerOne = false;
    attachedPlayer = player;
    SetGraphic();
}

void ShowPlatformButton::SetGraphic() {
    ApplySpriteSet(attachedPlayer ? attachedPlayer->buttonSpriteSet : defaultSpriteSet);
    // One that follows the last device puts its own set back in the next frame.
    lastController.reset();
}

void ShowPlatformButton::ApplySpriteSet(Asset<ButtonSpriteSet> newSpriteSet) {
    // A missing set leaves the present icon, whereas a set without an icon for this button hides
    // the widgets through Display.
    if (newSpriteSet && !standaloneOnly) Display(newSpriteSet->GetSpriteByButtonName(thisButtonType));
}

void ShowPlatformButton::Display(Asset<Texture> icon) {
    if (image) {
        image->texture = icon;
        image->SetEnabled(static_cast<bool>(icon));
    }
    if (spriteRenderer) {
        spriteRenderer->sprite = icon;
        spriteRenderer->SetEnabled(static_cast<bool>(icon));
    }
}

void ShowPlatformButton::MatchYPos(Ref<SceneObject> refThis) {
    Object().SetPosition(WithY(Position(), refThis->Position().y));
}

bool ShowPlatformButton::RefsConnected() {
    image = Get<Picture>();
    spriteRenderer = Get<SpriteRenderer>();
    return image || spriteRenderer;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ShowPlatformButton>;
