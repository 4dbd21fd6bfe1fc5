#pragma once

#include <map>
#include <string>

namespace sv {

// The game's addresses outside itself: its store page, privacy policy, web site and social
// pages, from "Settings/links".
struct GameLinks {
    static constexpr const char* kPath = "Settings/links";

    std::string storePage;
    std::string privacyPolicy;
    std::string webSite;
    std::map<std::string, std::string> socials;

    template <class V>
    void Visit(V& v) {
        v("storePage", storePage);
        v("privacyPolicy", privacyPolicy);
        v("webSite", webSite);
        v("socials", socials);
    }

    // Read once; a missing or broken file is logged and gives empty addresses.
    static const GameLinks& Get();
};

}  // namespace sv
