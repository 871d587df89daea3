#pragma once
// Stores an item that the game-data service does not know yet: create it (the reply is
// its public and private key, joined by ","), give it to the logged-in user (skipped when
// nobody is), then post its fields under the new keys. Each step starts when the previous
// reply is complete. At the end the callback gets the key pair; when a step fails (the
// store's reply not saying "ok" included) the sequence stops there and the callback gets
// null, so the caller learns the item was not stored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Net.h"

namespace qor::tools {
class SafeRequest;
}

namespace qor::templates {

class DataSave : public core::Object {
public:
    CORE_CLASS(DataSave, "qor.templates.DataSave", core::Object)

    using Keys = std::shared_ptr<std::vector<std::string>>;
    using DoneCallback = std::function<void(const Keys&)>;

    // Starts the sequence; the caller keeps the result while it runs.
    static std::shared_ptr<DataSave> save(const std::string& type, const tools::Net::Fields& args,
                                          DoneCallback doneCallback);
    void construct(const std::string& type, const tools::Net::Fields& args, DoneCallback doneCallback);

    bool done = false;
    std::string type;
    tools::Net::Fields args;
    DoneCallback doneCallback;
    std::shared_ptr<tools::SafeRequest> createRequest;
    std::shared_ptr<tools::SafeRequest> chownRequest;  // none while nobody is logged in
    Keys keys;                                         // public key first, private second

    virtual void createDone();
    virtual void chownDone();
    virtual void saveDone(const std::string& reply);

    // The service's addresses for the steps.
    static std::string createAddress(const std::string& type);
    static std::string chownAddress(const std::string& publicKey, const std::string& privateKey,
                                    const std::string& loginKey);
    static std::string setAddress(const std::string& publicKey, const std::string& privateKey);
    // Whether the reply to a store says the item was stored: the service answers "ok". Any
    // other text (a proxy's page, an error the service words itself) is a failed store.
    static bool stored(const std::string& reply);

private:
    void fail();
};

}  // namespace qor::templates
