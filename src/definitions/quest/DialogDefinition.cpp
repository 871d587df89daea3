/*
 * Caches dialog files by name: the first request loads the file, and later ones share the same
 * object until reset() empties the map.
 */
#include "definitions/quest/DialogDefinition.h"

#include "core/StaticReset.h"
#include "qor/data/DataFile.h"
#include "qor/resource/FilePackage.h"

namespace definitions::quest {

std::map<std::string, DialogDefinition::Ptr> DialogDefinition::allDialogFiles;
CORE_RESET(DialogDefinition::reset);

void DialogDefinition::load(const std::string& fileName) {
    df = qor::data::DataFile::create(qor::resource::FilePackage::getFile(fileName));
}

DialogDefinition::Ptr DialogDefinition::getFile(const std::string& fileName) {
    if (const auto found = allDialogFiles.find(fileName); found != allDialogFiles.end()) return found->second;
    auto definition = std::make_shared<DialogDefinition>();
    definition->load(fileName);
    // Stored after load() returns, so a load that throws leaves no entry and the next call tries
    // again.
    allDialogFiles[fileName] = definition;
    return definition;
}

CORE_FIELDS(DialogDefinition, df)

}  // namespace definitions::quest
