#pragma once
// What each file kept aside in the save folder was found to be ("is damaged: ...", "was kept
// aside: ..."), listed by the file's stamp in "vellumar.kept" beside it, so that a start
// lists the kept files without decoding them again: a large damaged file would cost every
// start seconds and hundreds of megabytes. A verdict stands while the file's stamp does; the
// time of the file's last change is part of the stamp, and no one can put that back. The list
// is only an aid: one that is missing, damaged or cannot be written costs a decode, nothing
// more.

#include <functional>
#include <map>
#include <string>

#include "platform/Files.h"

namespace base {

class SaveFolderVerdicts {
public:
    static constexpr const char* FILE_NAME = "vellumar.kept";

    // Reads the list from the save folder; what does not read is left out.
    void load();
    // The verdict on the kept file of that name as it stands now: the listed one while its
    // stamp is as listed, else what `judge` finds, listed from then on.
    std::string verdictOn(const std::string& name, const std::function<std::string()>& judge);
    // Writes the list, of the files asked for since it was loaded, when it changed.
    void store();

private:
    struct Entry {
        platform::Files::Stamp stamp;
        std::string verdict;
    };
    static std::string line(const std::string& name, const Entry& entry);
    static bool parse(const std::string& line, std::string& name, Entry& entry);

    std::map<std::string, Entry> listed_;  // as loaded
    std::map<std::string, Entry> asked_;   // the files asked for, with their verdicts now
    bool changed_ = false;
};

}  // namespace base
