/*
 * Keeps the list of split tests and settles their values. readySplitTests builds one key per test,
 * asks the store for the remembered texts, lets readyFrom turn them into values and writes back
 * just the fresh draws. splitTestActive then answers by name, with lockValue able to override the
 * value outside release builds.
 */
#include "qor/tools/SplitTest.h"

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/livestore/NativeStore.h"

namespace qor::tools {

std::vector<std::shared_ptr<SplitTest>> SplitTest::allTests;
int SplitTest::lockValue = 2;

namespace {
std::string keyOf(const std::string& name) { return "split_" + name; }
}  // namespace

std::shared_ptr<SplitTest> SplitTest::create(const std::string& testName) {
    auto test = std::make_shared<SplitTest>();
    test->name = testName;
    allTests.push_back(test);
    return test;
}

std::shared_ptr<SplitTest> SplitTest::getSplitTest(const std::string& testName) {
    for (const auto& test : allTests)
        if (test->name == testName) return test;
    return nullptr;
}

void SplitTest::readySplitTests() {
    std::vector<std::string> keys;
    keys.reserve(allTests.size());
    for (const auto& test : allTests) keys.push_back(keyOf(test->name));
    // Texts and tests are matched by index alone, so allTests must keep its order from the
    // collecting of the keys until readyFrom is done.
    const Draws draws = readyFrom(livestore::NativeStore::getValues(keys));
    livestore::NativeStore::setValues(draws.keys, draws.values);
}

SplitTest::Draws SplitTest::readyFrom(const std::vector<std::string>& stored) {
    Draws draws;
    for (std::size_t i = 0; i < allTests.size(); ++i) {
        SplitTest& test = *allTests[i];
        // When the store gives fewer texts than there are tests, the remaining ones become false
        // without a draw, and nothing is remembered for them.
        const bool known = i < stored.size();
        if (known && stored[i].empty()) {
            test.value = core::PlainRandom::next() < 0.5;
            draws.keys.push_back(keyOf(test.name));
            draws.values.push_back(test.value ? "true" : "false");
        } else {
            test.value = known && stored[i] == "true";
        }
    }
    return draws;
}

bool SplitTest::splitTestActive(const std::string& testName) {
    auto test = getSplitTest(testName);
    if (!Config::release) {
        if (!test) CORE_TRACE("Looking for null split test:" + testName);
        if (lockValue == 1) return false;
        // This is the starting lockValue, and it answers true even for a name that has no test.
        if (lockValue == 2) return true;
    }
    return test && test->value;
}

void SplitTest::reset() {
    allTests.clear();
    lockValue = 2;
}
CORE_RESET(SplitTest::reset);

CORE_FIELDS(SplitTest, name, value)

}  // namespace qor::tools
