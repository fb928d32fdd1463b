#include "game/progression/dialog_content.h"

namespace Tarnwick {

/// A designer's note of which conversation belongs to an object. It does nothing in the game; baking sees that it
/// still names one.
class DialogDelivery : public Component {
public:
    Asset<DialogContent> dialogContent;
    int selectedConversation = 0;  ///< In the order of the first sheet.
    bool previewThis = false;

    static void Describe(Description<DialogDelivery>& self) {
        self.Field("dialogContent", &DialogDelivery::dialogContent);
        self.Field("selectedConversation", &DialogDelivery::selectedConversation);
        self.Field("previewThis", &DialogDelivery::previewThis);
    }

private:
    void CheckContent(std::vector<std::string>& faults) const override {
        const DialogSheet* sheet = dialogContent ? dialogContent->GetDefaultSheet() : nullptr;
        if (!sheet) return faults.push_back("It names no lines to talk from.");
        if (!HasIndex(sheet->conversations, selectedConversation)) {
            faults.push_back(fmt::format("It names conversation {} of {}, which has {}, counted from 0.",
                                         selectedConversation, dialogContent->name, sheet->conversations.size()));
        }
    }
};

}  // namespace Tarnwick

template class Registered<Tarnwick::DialogDelivery>;
