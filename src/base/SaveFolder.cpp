#include "base/SaveFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <regex>

#include "base/SavedData.h"
#include "qor/json/JSON.h"
#include "qor/json/JSONParseError.h"
#include "qor/tools/Base64.h"

namespace base {

namespace {

constexpr std::string_view kPlain = "json/";
constexpr std::string_view kPacked = "jsnc/";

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

std::shared_ptr<SavedData> SaveFolder::decode(const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "the file is empty";
        return nullptr;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string_view body = text;
    while (body.starts_with(kPlain)) body.remove_prefix(kPlain.size());
    const bool packed = body.starts_with(kPacked);
    if (packed && !wholeStream(body.substr(kPacked.size()))) {
        why = "its packed text is cut short or holds bytes that do not belong";
        return nullptr;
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
    if (data->fix()) why = "captains or items of kinds this version does not know were left out";
    return data;
}

SaveFolder::Generation& SaveFolder::generation(const char* name) {
    return std::strcmp(name, SavedData::FILE_NAME) == 0 ? file_ : previous_;
}

SaveFolder::Found SaveFolder::examine(const char* name, bool keep) {
    const auto reading = platform::Files::readSaved(name, MOST_BYTES);
    Generation& known = generation(name);
    Found found;
    found.path = reading.path;
    if (reading.absent()) {
        known = {Generation::Absent, {}, ""};
        return found;
    }
    if (!reading.bytes && !reading.tooLarge) {
        found.kind = Found::Unreadable;
        found.why = reading.reason;
        known = {Generation::Protected, reading.stamp, "cannot be read: " + reading.reason};
        return found;
    }
    std::string why = reading.tooLarge ? "it is larger than any saved game (" + reading.reason + ")" : "";
    found.data = reading.bytes ? decode(*reading.bytes, why) : nullptr;
    found.why = why;
    if (found.data && why.empty()) {
        found.kind = Found::Whole;
        known = {Generation::Good, reading.stamp, ""};
        return found;
    }
    found.kind = found.data ? Found::Partial : Found::Damaged;
    if (reading.bytes && reading.bytes->empty()) {
        found.empty = true;
        known = {Generation::Spare, reading.stamp, ""};
        return found;
    }
    known = {Generation::Protected, reading.stamp, "is damaged (" + why + ") and could not be kept aside"};
    if (!keep) return found;
    const auto kept = platform::Files::keepAside(name, copyNameOf(name), MOST_BYTES);
    found.keptAs = kept.path;
    found.copied = !kept.path.empty() && !kept.moved;
    if (kept.path.empty()) {
        found.keptWhy = platform::Files::lastReason();
        known.why += ": " + found.keptWhy;
    } else {
        known = {kept.moved ? Generation::Absent : Generation::Spare, platform::Files::stampOf(name), ""};
    }
    std::fprintf(stderr, "The saved game %s is damaged (%s). %s%s\n", found.path.c_str(), why.c_str(),
                 kept.path.empty() ? "It could not be kept aside: " : "It was kept as ",
                 kept.path.empty() ? platform::Files::lastError().c_str() : kept.path.c_str());
    return found;
}

bool SaveFolder::keepStranger(const char* name) {
    const auto kept = platform::Files::keepAside(name, copyNameOf(name), MOST_BYTES);
    Generation& known = generation(name);
    if (kept.path.empty()) {
        known = {Generation::Protected, {},
                 "changed while the game ran and could not be kept aside: " + platform::Files::lastReason()};
        return false;
    }
    known = {kept.moved ? Generation::Absent : Generation::Spare, platform::Files::stampOf(name), ""};
    return true;
}

std::string SaveFolder::setPreviousAside(std::string& reason, const std::string& copy) {
    if (!copy.empty()) previousCopy_ = copy;
    const std::string aside = previousCopy_.empty() ? movePreviousAside(reason) : dropCopiedPrevious(reason);
    previousStranded_ = aside.empty();
    if (!previousStranded_) previous_ = {Generation::Absent, {}, ""};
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

SaveFolder::Ready SaveFolder::prepare() {
    Ready ready;
    if (std::string reason; previousStranded_ && setPreviousAside(reason).empty()) {
        ready.problem = "the save before it, " + platform::Files::saveDir() + "/" + SavedData::PREVIOUS_FILE_NAME +
                        ", which this game did not come from, could not be moved aside (" + reason +
                        "); a later game could take it for this one's, so move it away.";
        return ready;
    }
    const auto now = platform::Files::stampOf(SavedData::FILE_NAME);
    const bool known = (file_.kind == Generation::Good || file_.kind == Generation::Spare) && now == file_.stamp;
    if (!now.present) {
        file_ = {Generation::Absent, {}, ""};
        ready.write = true;
    } else if (known) {
        ready.write = true;
        ready.keepPrevious = file_.kind == Generation::Good;
    } else {
        // Not what this run last saw there: looked at afresh, and what it holds kept aside
        // before anything writes over it.
        const Found found = examine(SavedData::FILE_NAME, true);
        ready.write = found.kind == Found::Whole ? keepStranger(SavedData::FILE_NAME)
                                                 : file_.kind != Generation::Protected;
    }
    if (!ready.write) {
        const bool unreadable = file_.why.starts_with("cannot be read");
        ready.problem = "the saved game " + platform::Files::saveDir() + "/" + SavedData::FILE_NAME + " " + file_.why +
                        "; a save would replace it, so " +
                        (unreadable ? "make it readable or move it away." : "move it away or make room.");
    }
    if (ready.keepPrevious) ready.keepPrevious = previousMayGo();
    return ready;
}

bool SaveFolder::previousMayGo() {
    const auto now = platform::Files::stampOf(SavedData::PREVIOUS_FILE_NAME);
    if (!now.present) return true;
    const bool wasKnown = previous_.kind == Generation::Good;
    if (wasKnown && now == previous_.stamp) return true;
    const Found found = examine(SavedData::PREVIOUS_FILE_NAME, true);
    // Unknown to this run, a whole one is the file's earlier generation; one that changed
    // since this run saw it is not, and is kept aside.
    if (found.kind == Found::Whole) return !wasKnown || keepStranger(SavedData::PREVIOUS_FILE_NAME);
    return previous_.kind != Generation::Protected;
}

void SaveFolder::written(bool previousKept) {
    file_ = {Generation::Good, platform::Files::stampOf(SavedData::FILE_NAME), ""};
    if (previousKept) previous_ = {Generation::Good, platform::Files::stampOf(SavedData::PREVIOUS_FILE_NAME), ""};
}

std::vector<SaveFolder::Unplayable> SaveFolder::unplayable(bool previousNeeded) const {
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
    for (const std::string& name : kept) {
        const auto reading = platform::Files::readSaved(name, MOST_BYTES);
        std::string why;
        if (reading.tooLarge) why = "is damaged: it is larger than any saved game";
        else if (!reading.bytes) why = "cannot be read: " + reading.reason;
        else if (!decode(*reading.bytes, why)) why = "is damaged: " + why;
        else if (why.empty()) why = "was kept aside: put it in place of save.dat to play it";
        else why = "was kept aside: " + why;
        list.push_back({(folder / name).string(), why});
    }
    return list;
}

}  // namespace base
