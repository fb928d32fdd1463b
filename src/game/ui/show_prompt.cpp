/*
 * Fills a prompt with the icon, radial picture and label for one button, and shows or hides it
 * through the animator's "Visible" flag. Both SetGraphics calls meet in the one that takes a
 * sprite set, which remembers that set so that SetGraphicsDefault can use it again. Configure
 * changes the button and the label, but the icon follows at the next SetGraphics.
 */
#include "game/ui/show_prompt.h"

#include "engine/effects/sprite_renderer.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "game/players/player_behaviour.h"
#include "game/ui/button_sprite_set.h"

namespace Tarnwick {

void ShowPrompt::Describe(Description<ShowPrompt>& self) {
    self.Field("myButton", &ShowPrompt::myButton);
    self.Field("image", &ShowPrompt::image);
    self.Field("spriteRenderer", &ShowPrompt::spriteRenderer);
    self.Field("radialFill", &ShowPrompt::radialFill);
    self.Field("textGui", &ShowPrompt::textGui);
    self.Field("text", &ShowPrompt::text);
    self.Field("myAnimator", &ShowPrompt::myAnimator);
    self.Operation("Show", &ShowPrompt::Show);
    self.Operation("Hide", &ShowPrompt::Hide);
    self.Operation("SetGraphicsDefault", &ShowPrompt::SetGraphicsDefault);
    self.Operation("SetHeight", &ShowPrompt::SetHeight);
}

void ShowPrompt::Configure(PlayerButtonName buttonName, const std::string& labelText) {
    myButton = buttonName;
    WriteLabel(labelText);
}

void ShowPrompt::Show() {
    Object().SetActive(true);
    myAnimator.SetBool("Visible", true);
}

void ShowPrompt::Hide() {
    // Lowers the flag but leaves the object active, which is why Show can be called again at any
    // time.
    if (Object().IsActive()) myAnimator.SetBool("Visible", false);
}

void ShowPrompt::SetGraphics(Ref<PlayerBehaviour> player, const std::string& message) {
    if (player) SetGraphics(player->buttonSpriteSet, message);
}

void ShowPrompt::SetGraphics(Asset<ButtonSpriteSet> spriteSet, const std::string& message) {
    // Returning here skips the label too, so the old icon and the old text stay together.
    if (!spriteSet) return;
    mySpriteSet = spriteSet;
    const Asset<Texture> icon = spriteSet->GetSpriteByButtonName(myButton);
    if (image) image->texture = icon;
    if (spriteRenderer) spriteRenderer->sprite = icon;
    if (radialFill) radialFill->texture = spriteSet->radialFill;
    WriteLabel(message);
}

void ShowPrompt::SetGraphicsDefault() {
    // Until a set has been given, mySpriteSet is empty and this changes nothing, not even the
    // label.
    SetGraphics(mySpriteSet, std::string(EnumName(myButton)));
}

void ShowPrompt::SetHeight(float y) {
    // Moves the first child and leaves the prompt's own object where it is.
    if (const Ref<SceneObject> bubble = Object().Child(0)) bubble->SetPosition(WithY(bubble->Position(), y));
}

void ShowPrompt::WriteLabel(const std::string& message) {
    for (const Ref<TextLabel>& label : {text, textGui}) {
        if (label) label->text = message;
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ShowPrompt>;
