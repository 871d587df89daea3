// Feeds arbitrary text to the reader of the save folder's list of what the kept files are
// ("vellumar.kept"). Whatever it holds, the list read must write out as text that reads back
// the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTarget.h"
#include "base/SaveFolderVerdicts.h"

VELLUMAR_FUZZ_TARGET(fuzz_kept_verdicts) {
    using base::SaveFolderVerdicts;
    const SaveFolderVerdicts::List list = SaveFolderVerdicts::read(std::string(reinterpret_cast<const char*>(data), size));
    if (SaveFolderVerdicts::read(SaveFolderVerdicts::text(list)) != list) {
        std::fprintf(stderr, "a list read from %zu bytes does not read back the same\n", size);
        std::abort();
    }
    return 0;
}
