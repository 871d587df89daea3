#pragma once
// A level pack: the unit the level editor edits, lists, loads and saves on the game-data
// service. Its text form is the JSON codec's ("json/" and the pack with its levels and
// placed entities, each object naming its class); the service stores that text compressed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace qor::editor {

class Level;

class LevelSet : public core::Object {
public:
    CORE_CLASS(LevelSet, "qor.editor.LevelSet", core::Object)

    // A new pack, holding one new level.
    static std::shared_ptr<LevelSet> create();
    void construct();
    // The pack a text holds, or null (traced) when the text is not one: not JSON, another
    // class, or a level or placed entity that is not of the pack's record classes. Only the
    // pack's records and plain values are made from the text.
    static std::shared_ptr<LevelSet> fromText(std::string_view text);

    std::vector<std::shared_ptr<Level>> levels;
    std::string publicKey;   // empty until the service has created the pack
    std::string privateKey;  // empty: never stored, so a save creates it first
    std::string name = "unnamed";

    // The pack's text form; the pack is not changed.
    virtual std::string encode() const;

private:
    bool wellFormed() const;
};

}  // namespace qor::editor
