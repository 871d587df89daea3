/*
 * Checks that generated keys keep to their alphabet and that the statistics calls write no trace
 * output. Keys draw on a shared random source, which the test seeds and scripts and then resets.
 */
#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "qor/tools/Logging.h"

using qor::tools::Logging;

TEST(Logging, KeysUseLettersAndDigitsWithoutZero) {
    core::PlainRandom::seed(3);
    std::string key = Logging::generateKey(16);
    ASSERT_EQ(key.size(), 16u);
    for (char c : key) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || (c >= '1' && c <= '9')) << c;
    // A draw of exactly 1 must still pick the last character, not run past it.
    core::PlainRandom::script({0, 1});  // the two ends of the alphabet
    EXPECT_EQ(Logging::generateKey(2), "a9");
    EXPECT_EQ(Logging::generateKey(0), "");
    EXPECT_EQ(Logging::generateKey(-4), "");
    core::PlainRandom::reset();
}

TEST(Logging, StatisticsAndTracesGoNowhere) {
    core::TraceCapture trace;
    Logging::doLog({{"event", "battlewin"}, {"enemylevel", "3"}});
    Logging::doLog({});
    Logging::flashTrace("");
    Logging::update();
    EXPECT_TRUE(trace.messages().empty());
}
