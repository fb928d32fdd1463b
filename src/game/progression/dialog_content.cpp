/*
 * Reads conversations in several languages from written content and finds them again by name or
 * index. Loading goes from the Codec through ReadSheet to ReadRow and keeps the written order,
 * since positions carry meaning. A name is resolved to an index in the first sheet, and
 * ConversationAt applies that index to the sheet of the saved language. This holds only while the
 * sheets list the same conversations in the same order, which CheckContent verifies.
 */
#include "game/progression/dialog_content.h"

#include "engine/base/text.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kFallbackLanguage = "English";

// Compares exactly, letter case included, and gives the first of several equal names. The result
// points into the vector, so it is good only until the vector changes.
template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string Entry::*name, std::string_view wanted) {
    const auto found = std::ranges::find(entries, wanted, name);
    return found == entries.end() ? nullptr : &*found;
}

/// A line alone, or braces in which the key of an interaction holds its value.
DialogRow ReadRow(const Value& written, Reader& reader) {
    // A plain line becomes the text. In braces, a key that names an interaction sets both type and
    // value: text "Hi", target "Gate" and sendMessage "Open" give a row that says "Hi" and sends
    // "Open" to "Gate".
    DialogRow row;
    if (!written.IsMap()) ReadValue(row.text, written, reader);
    for (const auto& [key, value] : written.Members()) {
        const auto type = EnumNamed<InteractionType>(key);
        if (key == "text") {
            ReadValue(row.text, value, reader);
        } else if (key == "name") {
            ReadValue(row.name, value, reader);
        } else if (key == "target") {
            ReadValue(row.target, value, reader);
        } else if (!type) {
            reader.Report(value, fmt::format("'{}' is neither a field of a row nor an interaction.", key));
        } else if (row.type != InteractionType::none) {
            // The first interaction stays, as a row has room for just one type and value.
            reader.Report(value, "A row can have only one interaction.");
        } else {
            row.type = *type;
            row.value = value.AsString();
        }
    }
    return row;
}

DialogSheet ReadSheet(const std::string& language, const Value& written, Reader& reader) {
    DialogSheet sheet{language};
    if (!written.IsMap()) reader.Expected(written, "conversations in braces");
    for (const auto& [name, rows] : written.Members()) {
        if (!rows.IsList()) reader.Expected(rows, "a list of rows");
        DialogConvo conversation{name};
        for (const Value& row : rows.Items()) conversation.rows.push_back(ReadRow(row, reader));
        // Appended in written order, because a conversation's position here is the index by which
        // it is played.
        sheet.conversations.push_back(std::move(conversation));
    }
    return sheet;
}

}  // namespace

const DialogRow* DialogConvo::GetRowByName(std::string_view rowName) const {
    return Named(rows, &DialogRow::name, rowName);
}

int DialogConvo::GetRowIndexByName(std::string_view rowName) const {
    const DialogRow* row = GetRowByName(rowName);
    // GetRowByName points into rows itself, so the distance from its start is the index: 2 for the
    // third row.
    return row ? static_cast<int>(row - rows.data()) : -1;
}

void DialogContent::Describe(Description<DialogContent>& self) {
    self.Field("sheets", &DialogContent::sheets);
}

const DialogSheet* DialogContent::GetDefaultSheet() const {
    return sheets.empty() ? nullptr : &sheets.front();
}

const DialogSheet* DialogContent::GetSheetByName(std::string_view language) const {
    // The language asked for is tried first, then English.
    for (const std::string_view wanted : {language, kFallbackLanguage}) {
        if (const DialogSheet* sheet = Named(sheets, &DialogSheet::sheetName, wanted)) return sheet;
    }
    Log::Error("GetSheetByName for {} on DialogContent not found!", language);
    return nullptr;
}

int DialogContent::GetConversationByName(std::string_view matchName) const {
    const DialogSheet* sheet = GetDefaultSheet();
    // Without a sheet the loop ends at once and the warning follows. Among names that differ only
    // in letter case, the first is taken.
    for (int index = 0; sheet && HasIndex(sheet->conversations, index); ++index) {
        if (Lowercase(sheet->conversations[index].convoName) == Lowercase(matchName)) return index;
    }
    Log::Warning("DialogContent {} doesn't contain a conversation called {}", name, matchName);
    return -1;
}

// Falls back to the first sheet, unlike GetSheetByName, which falls back to English. With German
// and English sheets and French saved, this gives 0, the German one.
int DialogContent::GetSheetIndex() const {
    const DialogSheet* sheet = Named(sheets, &DialogSheet::sheetName, LiveSave().lang);
    return sheet ? static_cast<int>(sheet - sheets.data()) : 0;
}

const DialogSheet* DialogContent::GetSheet() const {
    // The check for empty sheets matters because GetSheetIndex answers 0 even when there are none.
    return PlayerManager::Instance() && !sheets.empty() ? &sheets[GetSheetIndex()] : nullptr;
}

const DialogConvo* DialogContent::ConversationAt(int index) const {
    const DialogSheet* sheet = GetSheetByName(LiveSave().lang);
    // An index outside the sheet gives null, which PlayDialog reports as having nothing to say.
    return sheet && HasIndex(sheet->conversations, index) ? &sheet->conversations[index] : nullptr;
}

void DialogContent::CheckContent(std::vector<std::string>& faults) const {
    for (const DialogSheet& sheet : sheets) {
        // Names must agree in number, order and letter case. The first sheet is compared with
        // itself and passes.
        if (!std::ranges::equal(sheet.conversations, sheets.front().conversations, {}, &DialogConvo::convoName,
                                &DialogConvo::convoName)) {
            faults.push_back(fmt::format("{} doesn't list the conversations of the first sheet.", sheet.sheetName));
        }
        for (const DialogConvo& conversation : sheet.conversations) {
            if (conversation.rows.empty()) {
                // ConversationBookmark::PlayDialog refuses a conversation without rows.
                faults.push_back(fmt::format("{} has no rows.", conversation.convoName));
            } else if (conversation.rows.front().type != InteractionType::none) {
                // ConversationBookmark::Converse shows only the text of the first row and performs
                // interactions from the second on.
                faults.push_back(fmt::format("The first row of {} can have no interaction.", conversation.convoName));
            }
        }
    }
}

}  // namespace Tarnwick

void Engine::Codec<std::vector<Tarnwick::DialogSheet>>::Read(std::vector<Tarnwick::DialogSheet>& sheets,
                                                             const Value& value, Reader& reader) {
    if (!value.IsMap()) return reader.Expected(value, "languages in braces");
    // Cleared only once the value is known to be a map, so a wrong value leaves the old sheets in
    // place. The language written first becomes the default sheet.
    sheets.clear();
    for (const auto& [language, sheet] : value.Members())
        sheets.push_back(Tarnwick::ReadSheet(language, sheet, reader));
}

template class Registered<Tarnwick::DialogContent>;
