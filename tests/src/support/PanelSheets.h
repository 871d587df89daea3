#pragma once
// The real strips of the shop rows (the "interface" sheet of data/) for a panel test, so
// that rows stack at their real heights and clicks land where the game puts them; the data
// folder is put back afterwards.

#include <string>

#include "platform/Files.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace support {

class PanelSheets {
public:
    PanelSheets() {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::resource::SpriteSheetCollection::createWith({"interface"});
    }
    ~PanelSheets() { platform::Files::reset(); }
    PanelSheets(const PanelSheets&) = delete;
    PanelSheets& operator=(const PanelSheets&) = delete;
};

}  // namespace support
