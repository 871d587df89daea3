#include "base/SaveFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <regex>
#include <string_view>

#include "base/SaveFolderVerdicts.h"
#include "base/SavedData.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/tools/Base64.h"

namespace base {

namespace {

constexpr std::string_view kPlain = "json/";
constexpr std::string_view kPacked = "jsnc/";
constexpr const char* kTrailingSpace = " \t\n\r\f\v";
constexpr const char* kUnknownKinds = "captains or items of kinds this version does not know were left out";

std::uint64_t digestOfBytes(const std::vector<std::uint8_t>& bytes) {
    return SaveFolder::digestOf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Packed text is whole groups of four letters of the alphabet, "=" only filling the last,
// that unpack to one stream and nothing after it: anything else in it, or after it, is
// damage the unpacking would pass over.
bool wholeStream(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    std::size_t filled = 0;
    while (filled < 2 && filled < text.size() && text[text.size() - 1 - filled] == '=') ++filled;
    const std::string_view letters = text.substr(0, text.size() - filled);
    const std::string_view alphabet(qor::tools::Base64::BASE64_CHARS, 64);
    if (letters.find_first_not_of(alphabet) != std::string_view::npos) return false;
    try {
        qor::tools::Base64::decodeToByteArray(text)->uncompress(true);
    } catch (const platform::CompressionError&) {
        return false;
    }
    return true;
}

const char* copyNameOf(const char* name) {
    return std::strcmp(name, SavedData::FILE_NAME) == 0 ? SavedData::BAD_FILE_NAME : SavedData::PREVIOUS_BAD_FILE_NAME;
}

// The names the game keeps damaged files under: "save.dat.bad", "save.dat.bad.2", ...,
// "save.dat.bak.bad", ...
bool keptAsideName(const std::string& name) {
    static const std::regex kept(R"(save\.dat(\.bak)?\.bad(\.[0-9]+)?)");
    return std::regex_match(name, kept);
}

}  // namespace

std::shared_ptr<SavedData> SaveFolder::decode(const std::vector<std::uint8_t>& bytes, std::string& why,
                                              bool* captainsLeftOut) {
    if (bytes.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    std::string text(bytes.begin(), bytes.end());
    // A line end or blanks after the text (an editor adds them) are not part of the save.
    text.erase(text.find_last_not_of(kTrailingSpace) + 1);
    std::string_view body = text;
    while (body.starts_with(kPlain)) body.remove_prefix(kPlain.size());
    std::string leftOut;
    if (body.starts_with(kPacked)) {
        const std::string_view packed = body.substr(kPacked.size());
        // Other bytes after whole packed text: what comes before them is played, and the
        // file is kept aside with them.
        const std::size_t letters = std::min(packed.find_first_not_of(qor::tools::Base64::BASE64_CHARS), packed.size());
        if (!wholeStream(packed.substr(0, letters))) {
            why = "its packed text is cut short or holds bytes that do not belong";
            return nullptr;
        }
        if (letters < packed.size()) {
            leftOut = "the " + std::to_string(packed.size() - letters) + " bytes after its saved game were left out";
            text.resize(text.size() - (packed.size() - letters));
        }
    }
    std::shared_ptr<SavedData> data;
    try {
        data = qor::json::JSON::decode(text).as<SavedData>();
    } catch (const qor::json::JSONParseError& e) {
        why = "its text is broken at position " + std::to_string(e.location());
        return nullptr;
    } catch (const std::exception& e) {
        why = std::string("its text is broken (") + e.what() + ")";
        return nullptr;
    }
    if (!data) {
        why = "it holds no saved captains";
        return nullptr;
    }
    if (captainsLeftOut) *captainsLeftOut = std::ranges::find(data->profiles, nullptr) != data->profiles.end();
    if (data->fix()) leftOut += (leftOut.empty() ? "" : "; ") + std::string(kUnknownKinds);
    why = leftOut;
    return data;
}

std::uint64_t SaveFolder::digestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

SaveFolder::Generation& SaveFolder::generation(const char* name) {
    return std::strcmp(name, SavedData::FILE_NAME) == 0 ? file_ : previous_;
}

SaveFolder::Found SaveFolder::examine(const char* name, bool keep) {
    return examine(name, platform::Files::readSaved(name, MOST_BYTES), keep);
}

SaveFolder::Found SaveFolder::examine(const char* name, const platform::Files::Reading& reading, bool keep) {
    Generation& known = generation(name);
    Found found;
    found.path = reading.path;
    if (reading.absent()) {
        known = {Generation::Absent, 0, ""};
        return found;
    }
    if (!reading.bytes && !reading.tooLarge) {
        found.kind = Found::Unreadable;
        found.why = reading.reason;
        known = {Generation::Protected, 0, "cannot be read: " + reading.reason};
        return found;
    }
    std::string why = reading.tooLarge ? "it is larger than any saved game (" + reading.reason + ")" : "";
    found.data = reading.bytes ? decode(*reading.bytes, why, &found.captainsLeftOut) : nullptr;
    found.why = why;
    const std::uint64_t digest = reading.bytes ? digestOfBytes(*reading.bytes) : 0;
    if (found.data && why.empty()) {
        found.kind = Found::Whole;
        known = {Generation::Good, digest, ""};
        return found;
    }
    found.kind = found.data ? Found::Partial : Found::Damaged;
    if (reading.bytes && reading.bytes->empty()) {
        found.empty = true;
        known = {Generation::Spare, digest, ""};
        return found;
    }
    known = {Generation::Protected, 0, "is damaged (" + why + ") and could not be kept aside"};
    if (!keep) return found;
    const auto kept = platform::Files::keepAside(name, copyNameOf(name), MOST_BYTES);
    found.keptAs = kept.path;
    found.copied = !kept.path.empty() && !kept.moved;
    if (kept.path.empty()) {
        found.keptWhy = platform::Files::lastReason();
        known.why += ": " + found.keptWhy;
    } else {
        known = {kept.moved ? Generation::Absent : Generation::Spare, digest, ""};
    }
    return found;
}

bool SaveFolder::keepStranger(const char* name) {
    const auto kept = platform::Files::keepAside(name, copyNameOf(name), MOST_BYTES);
    Generation& known = generation(name);
    if (kept.path.empty()) {
        known = {Generation::Protected, 0,
                 "changed while the game ran and could not be kept aside: " + platform::Files::lastReason()};
        return false;
    }
    // A copy leaves the bytes examine read standing under the name, now spare.
    known.kind = kept.moved ? Generation::Absent : Generation::Spare;
    strangerKeptAs_ = kept.path;
    return true;
}

std::string SaveFolder::setPreviousAside(std::string& reason, const std::string& copy) {
    if (!copy.empty()) previousCopy_ = copy;
    const std::string aside = previousCopy_.empty() ? movePreviousAside(reason) : dropCopiedPrevious(reason);
    previousStranded_ = aside.empty();
    if (!previousStranded_) previous_ = {Generation::Absent, 0, ""};
    return aside;
}

// Only moved: a file that cannot be read cannot be copied, and a copy would leave it standing.
std::string SaveFolder::movePreviousAside(std::string& reason) {
    const auto kept = platform::Files::keepAside(SavedData::PREVIOUS_FILE_NAME, SavedData::PREVIOUS_BAD_FILE_NAME, 0);
    if (!kept.moved) reason = platform::Files::lastReason();
    return kept.moved ? kept.path : "";
}

// One copied aside already goes while it holds what its copy holds; changed since, or with its
// copy gone, it is moved aside whole.
std::string SaveFolder::dropCopiedPrevious(std::string& reason) {
    const auto now = platform::Files::readSaved(SavedData::PREVIOUS_FILE_NAME, MOST_BYTES);
    if (now.absent()) return previousCopy_;
    const auto copy = platform::Files::readSaved(std::filesystem::path(previousCopy_).filename().string(), MOST_BYTES);
    if (!now.bytes || !copy.bytes || *now.bytes != *copy.bytes) {
        previousCopy_.clear();
        return movePreviousAside(reason);
    }
    if (platform::Files::removeFile(SavedData::PREVIOUS_FILE_NAME)) return previousCopy_;
    reason = std::strerror(errno);
    return "";
}

bool SaveFolder::holdsAsKnown(const Generation& known, const platform::Files::Reading& now) {
    return (known.kind == Generation::Good || known.kind == Generation::Spare) && now.bytes &&
           digestOfBytes(*now.bytes) == known.digest;
}

// What the player is told of a generation this save found changed and kept aside.
std::string SaveFolder::changedNote(const char* name, const std::string& keptAs) {
    const std::string path = platform::Files::saveDir() + "/" + name;
    const std::string which = std::strcmp(name, SavedData::FILE_NAME) == 0 ? "Your saved game " + path
                                                                            : "The save before it, " + path + ",";
    return which + " was changed by something other than this game while it ran; what it held was kept as " + keptAs +
           ", where no save writes over it.";
}

SaveFolder::Ready SaveFolder::prepare() {
    Ready ready;
    if (std::string reason; previousStranded_ && setPreviousAside(reason).empty()) {
        ready.problem = "the save before it, " + platform::Files::saveDir() + "/" + SavedData::PREVIOUS_FILE_NAME +
                        ", which this game did not come from, could not be moved aside (" + reason +
                        "); a later game could take it for this one's, so move it away.";
        return ready;
    }
    // What the file holds now, by its bytes: a change that keeps its size and time, or a time
    // changed alone, says nothing of what it holds.
    const auto now = platform::Files::readSaved(SavedData::FILE_NAME, MOST_BYTES);
    if (now.absent()) {
        file_ = {Generation::Absent, 0, ""};
        ready.write = true;
    } else if (holdsAsKnown(file_, now)) {
        ready.write = true;
        ready.keepPrevious = file_.kind == Generation::Good;
    } else {
        // Not what this run last saw there: looked at afresh, and what it holds kept aside
        // before anything writes over it.
        strangerKeptAs_.clear();
        const Found found = examine(SavedData::FILE_NAME, now, true);
        ready.write = found.kind == Found::Whole ? keepStranger(SavedData::FILE_NAME)
                                                 : file_.kind != Generation::Protected;
        const std::string keptAs = found.kind == Found::Whole ? strangerKeptAs_ : found.keptAs;
        if (!keptAs.empty()) ready.note = changedNote(SavedData::FILE_NAME, keptAs);
    }
    if (!ready.write) {
        const bool unreadable = file_.why.starts_with("cannot be read");
        ready.problem = "the saved game " + platform::Files::saveDir() + "/" + SavedData::FILE_NAME + " " + file_.why +
                        "; a save would replace it, so " +
                        (unreadable ? "make it readable or move it away." : "move it away or make room.");
    }
    if (ready.keepPrevious) ready.keepPrevious = previousMayGo(ready.note);
    return ready;
}

bool SaveFolder::previousMayGo(std::string& note) {
    const auto now = platform::Files::readSaved(SavedData::PREVIOUS_FILE_NAME, MOST_BYTES);
    if (now.absent()) return true;
    const bool wasKnown = previous_.kind == Generation::Good;
    if (wasKnown && holdsAsKnown(previous_, now)) return true;
    strangerKeptAs_.clear();
    const Found found = examine(SavedData::PREVIOUS_FILE_NAME, now, true);
    // Unknown to this run, a whole one is the file's earlier generation; one that changed
    // since this run saw it is not, and is kept aside.
    bool mayGo = previous_.kind != Generation::Protected;
    if (found.kind == Found::Whole) mayGo = !wasKnown || keepStranger(SavedData::PREVIOUS_FILE_NAME);
    const std::string keptAs = found.kind == Found::Whole ? strangerKeptAs_ : found.keptAs;
    if (!keptAs.empty()) note += (note.empty() ? "" : " ") + changedNote(SavedData::PREVIOUS_FILE_NAME, keptAs);
    return mayGo;
}

void SaveFolder::written(std::uint64_t digest, bool previousKept) {
    // The save before now holds what the file held, which this run read whole or wrote.
    if (previousKept) previous_ = {Generation::Good, file_.digest, ""};
    file_ = {Generation::Good, digest, ""};
}

std::vector<SaveFolder::Unplayable> SaveFolder::unplayable(bool previousNeeded, bool mayWrite) const {
    namespace fs = std::filesystem;
    const fs::path folder = platform::Files::saveDir();
    std::vector<Unplayable> list;
    if (file_.kind == Generation::Protected) list.push_back({(folder / SavedData::FILE_NAME).string(), file_.why});
    if (previousNeeded && previous_.kind == Generation::Protected)
        list.push_back({(folder / SavedData::PREVIOUS_FILE_NAME).string(), previous_.why});
    std::vector<std::string> kept;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (keptAsideName(it->path().filename().string())) kept.push_back(it->path().filename().string());
    std::sort(kept.begin(), kept.end());
    SaveFolderVerdicts verdicts;
    verdicts.load();
    for (const std::string& name : kept)
        list.push_back({(folder / name).string(), verdicts.verdictOn(name, [&] { return verdictOn(name); })});
    if (mayWrite) verdicts.store();
    return list;
}

std::string SaveFolder::verdictOn(const std::string& name) {
    const auto reading = platform::Files::readSaved(name, MOST_BYTES);
    std::string why;
    if (reading.tooLarge) return "is damaged: it is larger than any saved game";
    if (!reading.bytes) return "cannot be read: " + reading.reason;
    if (!decode(*reading.bytes, why)) return "is damaged: " + why;
    if (why.empty()) return "was kept aside: put it in place of save.dat to play it";
    return "was kept aside: " + why;
}

}  // namespace base
