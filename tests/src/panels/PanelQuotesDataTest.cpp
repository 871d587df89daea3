// The game's own "quotes.dat": the sections the prompts and the bar read, with a text for
// every faction and for each of the campaign's three acts.

#include <gtest/gtest.h>

#include <string>

#include "definitions/Quotes.h"
#include "platform/Files.h"

TEST(RealPromptQuotes, HonourTitlesVictoriesAndTheBarHaveTheirTexts) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    const auto quotes = definitions::Quotes::getSingleton();
    for (const char* key : {"won", "lost", "beg"})
        EXPECT_NE(quotes->get("honor", key).find("<HONOR>"), std::string::npos) << key;
    EXPECT_FALSE(quotes->get("prompttitles", "won").empty());
    for (const char* faction : {"confederacy", "pirates", "koth", "brotherhood", "tricorp", "traders", "hunters",
                                "rustbackers", "neutral", ""})
        EXPECT_FALSE(quotes->get("won", faction).empty()) << faction;
    for (int act = 1; act <= 3; ++act) {
        const std::string suffix = "_derader_" + std::to_string(act);
        for (const char* section : {"bar_gossip", "bar_drunk", "bar_reallydrunk", "bar_meaningful"})
            EXPECT_FALSE(quotes->get(section + suffix, "").empty()) << section << suffix;
        for (const char* key : {"low", "high"})
            EXPECT_NE(quotes->get("bar_commodity" + suffix, key).find("<COMMODITY>"), std::string::npos) << key;
    }
    platform::Files::reset();
}
