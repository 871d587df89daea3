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

    // A kept file's verdict and the stamp it was given for, by the file's name.
    struct Entry {
        platform::Files::Stamp stamp;
        std::string verdict;
        bool operator==(const Entry&) const = default;
    };
    using List = std::map<std::string, Entry>;
    // The list in the text of the file; a line that does not read is left out.
    static List read(const std::string& text);
    // The text of the file for the list: one line a file. A name or verdict that would break
    // its line is not written.
    static std::string text(const List& list);

private:
    static bool parse(const std::string& line, std::string& name, Entry& entry);

    List listed_;  // as loaded
    List asked_;   // the files asked for, with their verdicts now
    bool changed_ = false;
};

}  // namespace base
