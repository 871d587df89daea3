#include "qor/tools/SplitTest.h"

#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "qor/livestore/NativeStore.h"

namespace qor::tools {

std::vector<std::shared_ptr<SplitTest>> SplitTest::allTests;
int SplitTest::lockValue = 2;
bool SplitTest::release = true;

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
    for (const auto& test : allTests) keys.push_back(keyOf(test->name));
    std::vector<std::string> stored = livestore::NativeStore::getValues(keys);
    std::vector<std::string> saveKeys, saveValues;
    for (std::size_t i = 0; i < allTests.size(); ++i) {
        SplitTest& test = *allTests[i];
        if (i < stored.size() && stored[i].empty()) {
            test.value = core::PlainRandom::next() < 0.5;
            saveKeys.push_back(keys[i]);
            saveValues.push_back(test.value ? "true" : "false");
        } else {
            test.value = i < stored.size() && stored[i] == "true";
        }
    }
    livestore::NativeStore::setValues(saveKeys, saveValues);
}

bool SplitTest::splitTestActive(const std::string& testName) {
    auto test = getSplitTest(testName);
    if (!release) {
        if (!test) CORE_TRACE("Looking for null split test:" + testName);
        if (lockValue == 1) return false;
        if (lockValue == 2) return true;
    }
    return test && test->value;
}

void SplitTest::reset() {
    allTests.clear();
    lockValue = 2;
    release = true;
}
CORE_RESET(SplitTest::reset);

CORE_FIELDS(SplitTest, name, value)

}  // namespace qor::tools
