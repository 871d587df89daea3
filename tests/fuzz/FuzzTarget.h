#pragma once
// The entry of a fuzz target: VELLUMAR_FUZZ_TARGET(fuzz_json) { ...data, size... }.
// Built for libFuzzer (tools/fuzz.sh) it is the fuzzer's LLVMFuzzerTestOneInput. Built into
// the replay test (tests_fuzz, every other build) it is a function registered under the
// target's name, so the test feeds the committed corpus and the saved crash inputs through
// exactly the code the fuzzer runs, under the test build's sanitizers.

#include <cstddef>
#include <cstdint>

#ifdef VELLUMAR_FUZZ_REPLAY

#include "FuzzTargets.h"

#define VELLUMAR_FUZZ_TARGET(name)                                                                      \
    static int name##OneInput(const std::uint8_t* data, std::size_t size);                             \
    [[maybe_unused]] static const bool name##Registered = fuzz::FuzzTargets::add(#name, &name##OneInput); \
    static int name##OneInput(const std::uint8_t* data, std::size_t size)

#else

#include "init/Main.h"

// The fuzzer's set-up, once before the first input: the game's interfaces, as its start-up
// and the replay test's main give them. Each fuzz program is one target's source.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    init::Main::installInterfaces();
    return 0;
}

#define VELLUMAR_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)

#endif
