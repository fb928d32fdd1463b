#pragma once

#include "game/core/prelude.h"

namespace Engine {
class AnimatorGraph;
}

namespace Tarnwick {

class DialogContent;
struct DialogRow;

/// Where the camera or the bubble goes when a conversation starts.
enum class AnchorTo {
    SpreadsheetDriven,  ///< To what `PlayDialog` is given.
    Self,
    Player,
    DoNotAnchor,
};

/// Another way to give a bookmark its content.
struct ConversationSet {
    Asset<DialogContent> dialogContent;

    static void Describe(Description<ConversationSet>& self);
};

/// A place where a conversation is played. It holds the players and the camera meanwhile, and goes on a row for each
/// press of Action.
class ConversationBookmark : public Component {
public:
    Asset<DialogContent> myDialogContent;
    Asset<AnimatorGraph> dialogStyle;  ///< The bubble's skin; the plain one if none.
    AnchorTo anchorDialogTo = AnchorTo::SpreadsheetDriven;
    AnchorTo anchorCameraTo = AnchorTo::SpreadsheetDriven;
    SceneEvent onDialogStarted;
    SceneEvent onDialogFinished;  ///< It still counts as playing meanwhile. Not raised for one that is cut off.
    int currentConvoIndex = 0;
    std::string conversation;  ///< Lets content give `currentConvoIndex` by name.
    ConversationSet myConversationSet;
    Vec3 cameraLockPositionOffset;
    float cameraRotationAngle = 25;
    float cameraDistance = 4;

    bool isPlayingDialog = false;

    static void Describe(Description<ConversationBookmark>& self);

    /// Does nothing while it plays, and only warns if the conversation is missing or empty.
    void PlayDialog(Ref<SceneObject> anchor);
    void PlayDialog() { PlayDialog(&Object()); }
    void PlayConversationNow() { PlayDialog(); }

    /// Selects a conversation. An unknown name leaves the selection as it is.
    void SetCurrentRowByName(const std::string& byEnglishConvoName);
    void ChangeIndex(int newIndex) { currentConvoIndex = newIndex; }
    void WhatsMyIndex();

    void LockCamera(Ref<SceneObject> target);
    void UnlockCamera(bool unfreeze);
    void LockDialog(Ref<SceneObject> target) { dialogAnchor = target; }
    /// "player" is the closest one, an empty name this object, and any other the active object of that name.
    Ref<SceneObject> GetTargetObject(const std::string& target) const;

    void OnLoaded() override;
    void CheckContent(std::vector<std::string>& faults) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    virtual void ConversationEnded();

private:
    Ref<SceneObject> AnchorFor(AnchorTo choice, Ref<SceneObject> given) const;
    Ref<SceneObject> ClosestPlayer() const;
    Sequence Converse(std::vector<DialogRow> rows);
    Sequence AwaitGoingOn();
    void Perform(const DialogRow& row);
    void SendMessage(SceneObject& receiver, const std::string& message);
    void LetGo();

    bool buttonDown = false;  ///< A press that the conversation has yet to handle.
    int openingFrame = 0;
    SequenceHandle conversing;
    bool lockCamera = false;
    Vec3 cameraLockPosition;
    Ref<SceneObject> dialogAnchor;
};

}  // namespace Tarnwick
