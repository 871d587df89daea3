#pragma once
// The dialog files, each read and parsed once, at its first use, and kept for the run: the
// dialog player reads its dialogs from the tree stored here under the file's name.

#include <map>
#include <memory>
#include <string>

#include "core/Object.h"

namespace qor::data {
class DataFile;
}

namespace definitions::quest {

class DialogDefinition : public core::Object {
public:
    CORE_CLASS(DialogDefinition, "definitions.quest.DialogDefinition", core::Object)

    using Ptr = std::shared_ptr<DialogDefinition>;

    std::shared_ptr<qor::data::DataFile> df;  // the parsed file

    static std::map<std::string, Ptr> allDialogFiles;

    // Reads and parses the named file; a missing file gives an empty tree.
    virtual void load(const std::string& fileName);
    // The file's definition, read on the first call for that name.
    static Ptr getFile(const std::string& fileName);
    static void reset() { allDialogFiles.clear(); }
};

}  // namespace definitions::quest
