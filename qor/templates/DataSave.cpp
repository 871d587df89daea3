/*
 * Runs the requests that store a new item as a chain, each step started from the completion of the
 * one before. The keys taken from the first reply address the later steps. The chain ends in
 * saveDone or fail, which set done and call the callback. If the object is released while a
 * request runs, its reply finds nothing to lock and the chain stops without calling back.
 */
#include "qor/templates/DataSave.h"

#include "core/Text.h"
#include "core/Trace.h"
#include "qor/Config.h"
#include "qor/templates/LoggedIn.h"
#include "qor/tools/SafeRequest.h"

namespace qor::templates {

std::shared_ptr<DataSave> DataSave::save(const std::string& type, const tools::Net::Fields& args,
                                         DoneCallback doneCallback) {
    auto saving = std::make_shared<DataSave>();
    saving->construct(type, args, std::move(doneCallback));
    return saving;
}

void DataSave::construct(const std::string& itemType, const tools::Net::Fields& fields, DoneCallback callback) {
    done = false;
    type = itemType;
    args = fields;
    doneCallback = std::move(callback);
    // The steps hold the save weakly: the caller keeps it while it runs.
    std::weak_ptr<DataSave> weak = self<DataSave>();
    createRequest = tools::SafeRequest::create(createAddress(type), [weak] {
        if (auto saving = weak.lock()) saving->createDone();
    });
}

std::string DataSave::createAddress(const std::string& itemType) {
    return Config::levelServiceUrl + "/gamedata/create/" + Config::levelGameId + "/" + itemType + "/";
}

std::string DataSave::chownAddress(const std::string& publicKey, const std::string& privateKey,
                                   const std::string& loginKey) {
    return Config::levelServiceUrl + "/gamedata/chown/" + publicKey + "/" + privateKey + "/" + loginKey + "/";
}

std::string DataSave::setAddress(const std::string& publicKey, const std::string& privateKey) {
    return Config::levelServiceUrl + "/gamedata/set/" + publicKey + "/" + privateKey + "/";
}

// A reply "abc,def" gives "abc" as the public key and "def" as the private one; further pieces are
// kept but not used.
void DataSave::createDone() {
    if (createRequest->failed) return fail();
    const auto pieces = core::split(createRequest->data, ",");
    // Without both keys there is nothing to store the item under.
    if (pieces.size() < 2) return fail();
    keys = std::make_shared<std::vector<std::string>>(pieces.begin(), pieces.end());
    // Going straight on leaves chownRequest null, which chownDone takes as a step that was not
    // needed.
    if (!LoggedIn::loggedIn()) return chownDone();
    std::weak_ptr<DataSave> weak = self<DataSave>();
    chownRequest = tools::SafeRequest::create(chownAddress((*keys)[0], (*keys)[1], LoggedIn::loggedInKey()), [weak] {
        if (auto saving = weak.lock()) saving->chownDone();
    });
}

// Reached from the owner request or directly from createDone, so the request is tested for null
// before its result.
void DataSave::chownDone() {
    if (chownRequest && chownRequest->failed) return fail();
    std::weak_ptr<DataSave> weak = self<DataSave>();
    tools::Net::postURL(
        setAddress((*keys)[0], (*keys)[1]), args,
        [weak](const std::string& reply) {
            if (auto saving = weak.lock()) saving->saveDone(reply);
        },
        [weak](const std::string&) {
            if (auto saving = weak.lock()) saving->fail();
        });
}

// The match is exact after trimming: "OK" or "ok 1" counts as a failure.
bool DataSave::stored(const std::string& reply) { return core::trim(reply) == "ok"; }

// The lambda that calls this holds a locked pointer, so the object outlives the callback even if
// the callback drops the caller's reference.
void DataSave::saveDone(const std::string& reply) {
    if (!stored(reply)) return fail();
    if (doneCallback) doneCallback(keys);
    done = true;
}

void DataSave::fail() {
    CORE_TRACE("the item was not stored on the game-data service");
    done = true;
    if (doneCallback) doneCallback(nullptr);
}

CORE_REGISTER(DataSave) {}

}  // namespace qor::templates
