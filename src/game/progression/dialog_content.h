#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// What a conversation does when it reaches a row.
enum class InteractionType {
    none,
    sendMessage,
    animatorTrigger,
    setCameraTarget,
    resetCamera,
    pauseForSeconds,  ///< Has no effect.
    setDialogTarget,
    setCameraAndDialog,
};

/// One line of a conversation.
struct DialogRow {
    std::string name;
    std::string text;    ///< Empty hides the bubble.
    std::string target;  ///< Who gets a message or a trigger.
    InteractionType type = InteractionType::none;
    std::string value;  ///< The message, the trigger, or the object for the camera or the bubble.
};

/// A named run of lines.
struct DialogConvo {
    std::string convoName;
    std::vector<DialogRow> rows;

    const DialogRow* GetRowByName(std::string_view rowName) const;
    /// -1 if there is none.
    int GetRowIndexByName(std::string_view rowName) const;
};

/// The conversations in one language. A conversation has the same index in every language.
struct DialogSheet {
    std::string sheetName;
    std::vector<DialogConvo> conversations;
};

/// What somebody has to say, in each language. docs/dialog.md shows how it is written.
class DialogContent : public Resource {
public:
    std::vector<DialogSheet> sheets;

    static void Describe(Description<DialogContent>& self);

    /// The first, by which conversations are named. Null if there are none.
    const DialogSheet* GetDefaultSheet() const;
    /// The English one for a language that it lacks; null, with an error, if it lacks that too.
    const DialogSheet* GetSheetByName(std::string_view language) const;
    /// In any letter case. -1, with a warning, if there is none.
    int GetConversationByName(std::string_view matchName) const;
    /// That of the saved language, or 0.
    int GetSheetIndex() const;
    /// Null while there is no player manager.
    const DialogSheet* GetSheet() const;
    /// In the saved language. Null if there is no such conversation.
    const DialogConvo* ConversationAt(int index) const;
    void ResetSheets() { sheets.clear(); }

    void CheckContent(std::vector<std::string>& faults) const override;
};

}  // namespace Tarnwick

/// Languages by name, each with its conversations by name, each a list of rows.
template <>
struct Engine::Codec<std::vector<Tarnwick::DialogSheet>> {
    static void Read(std::vector<Tarnwick::DialogSheet>& sheets, const Value& value, Reader& reader);
};
