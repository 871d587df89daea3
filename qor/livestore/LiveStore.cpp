/*
 * Keeps one game-data object in memory and in a local file. The first getSingleton call makes the
 * store and reads the file into objectLocal, from which object is set; write later encodes object,
 * not objectLocal, so changes meant to be saved have to reach object.
 */
#include "qor/livestore/LiveStore.h"

#include <exception>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "platform/ByteArray.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/json/JSON.h"

namespace qor::livestore {

std::shared_ptr<LiveStore> LiveStore::_singleton;
bool LiveStore::delayParsing = false;
const std::string LiveStore::saveUrl = "https://vellumar.example/gamedata/";
bool LiveStore::dataError = false;
int LiveStore::errorCount = 0;

// Dropping the instance makes the next getSingleton build a new store and read the file again.
void LiveStore::reset() {
    _singleton = nullptr;
    delayParsing = false;
    dataError = false;
    errorCount = 0;
}
CORE_RESET(LiveStore::reset);

std::string LiveStore::fileName() { return Config::shortName + "_save.dat"; }

std::shared_ptr<LiveStore> LiveStore::getSingleton() {
    if (!_singleton) {
        _singleton = std::make_shared<LiveStore>();
        // The instance is already in _singleton here, so a getSingleton call made while it loads
        // would return it instead of starting a second load.
        _singleton->construct();
    }
    return _singleton;
}

void LiveStore::construct() {
    getLocal();
    object = objectLocal;
}

void LiveStore::getLocal() {
    const auto bytes = platform::ByteArray::readFile(fileName());
    const std::string text = bytes ? bytes->toString() : std::string();
    // No file and an empty file are treated alike: objectLocal keeps its default value and nothing
    // is traced.
    if (text.empty()) return;
    try {
        objectLocal = json::JSON::decode(text, false);
    } catch (const std::exception& e) {
        CORE_TRACE(std::string("unreadable game data in ") + fileName() + ": " + e.what());
        objectLocal = core::Dynamic();
    }
}

void LiveStore::write() {
    std::string text;
    if (Config::compressGameData) {
        text = json::JSON::encodeAndCompress(object);
        // Empty text is the sign of a failed compression; returning here, before writeFile, keeps
        // the previous save.
        if (text.empty()) {
            CORE_TRACE("Error Compressing Save Game. Game has NOT been saved.");
            return;
        }
    } else {
        text = json::JSON::encode(object);
    }
    CORE_TRACE("atetmping to write: " + text);
    platform::ByteArray bytes;
    bytes.writeUTFBytes(text);
    CORE_TRACE("ba: " + bytes.toString());
    platform::Files::writeFile(fileName(), bytes.bytes());
    CORE_TRACE("wrote: " + text);
}

CORE_REGISTER(LiveStore) {
    CORE_ADD_FIELDS(LiveStore, ready, objectRemote, objectLocal, object, game, hasServerKey, public_key, private_key,
                    delayLocalRemote, requests)
}

}  // namespace qor::livestore
