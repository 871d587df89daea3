// Replays every fuzz target's committed corpus (corpus/<target>/: valid and near-valid
// inputs) and every input that once made it fail (crashes/<target>/) through the same entry
// the fuzzer calls, under this build's sanitizers: a reader fix that comes undone fails
// here, in every test run, without a fuzzing run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "core/Trace.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFuzzDir = VELLUMAR_FUZZ_DIR;

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : fuzz::FuzzTargets::all()) names.push_back(name);
    return names;
}

class FuzzReplay : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { core::setTraceHook(core::noTrace); }
    void TearDown() override { core::resetTraceHook(); }
};

}  // namespace

TEST_P(FuzzReplay, CorpusAndSavedCrashesReadCleanly) {
    const auto entry = fuzz::FuzzTargets::all().at(GetParam());
    const auto corpus = filesIn(kFuzzDir / "corpus" / GetParam());
    EXPECT_FALSE(corpus.empty()) << "every fuzz target keeps a corpus in tests/fuzz/corpus/" << GetParam();
    auto inputs = corpus;
    const auto crashes = filesIn(kFuzzDir / "crashes" / GetParam());
    inputs.insert(inputs.end(), crashes.begin(), crashes.end());
    for (const auto& file : inputs) {
        SCOPED_TRACE(file.string());
        // A sanitizer or an invariant of the target ends the program: the last name printed
        // is the input that did it.
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        const auto bytes = bytesOf(file);
        EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A corpus or crash folder whose target was renamed or removed would never be replayed.
TEST(FuzzReplayFolders, EachNamesABuiltTarget) {
    for (const char* kind : {"corpus", "crashes"}) {
        if (!fs::is_directory(kFuzzDir / kind)) continue;
        for (const auto& entry : fs::directory_iterator(kFuzzDir / kind)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_directory()) continue;
            EXPECT_TRUE(fuzz::FuzzTargets::all().count(name)) << "tests/fuzz/" << kind << "/" << name << " has no fuzz target";
        }
    }
}
