#include "game/progression/dialog_content.h"

namespace Tarnwick {

/// A designer's note of which conversation belongs to an object. It does nothing in the game.
class DialogDelivery : public Component {
public:
    Asset<DialogContent> dialogContent;
    int selectedConversation = 0;
    bool previewThis = false;

    static void Describe(Description<DialogDelivery>& self) {
        self.Field("dialogContent", &DialogDelivery::dialogContent);
        self.Field("selectedConversation", &DialogDelivery::selectedConversation);
        self.Field("previewThis", &DialogDelivery::previewThis);
    }
};

}  // namespace Tarnwick

template class Registered<Tarnwick::DialogDelivery>;
