#pragma once

#include <string>
#include <string_view>

namespace sv {

// The game's texts by term ("Buttons/watch_ad"), read once from the English table
// "Localization/en" of the assets. The table is a JSON object of term → text; nested
// objects add their key as a prefix ("Buttons": {"watch_ad": …} is "Buttons/watch_ad").
// A broken table is reported and leaves every term untranslated.
class LocalizationManager {
public:
    static constexpr std::string_view kTablePath = "Localization/en";

    // False (and `translation` untouched) for a term the table does not have.
    static bool TryGetTranslation(std::string_view term, std::string& translation);
    // The text of a term, or empty text.
    static std::string GetTranslation(std::string_view term);
    // Reads the table again on the next lookup (after the assets changed).
    static void Reload();

private:
    struct State;
    static State& state();
    static void Load(State& s);
};

}  // namespace sv
