#pragma once
// The notice with a title, a text and at most two buttons, "OK" and one other, on which the
// game builds its notices and simple questions. A subclass names its wording (getTitle, text,
// okName, otherName) and its effects (_okHit, _otherHit); the notice builds the stage, calls
// the handler of the button hit, and closes.
//
// getTitle is asked once while the notice is being made, before its creator can set any field
// of the subclass; the rest is asked on the first update, after the creator has.

#include <memory>
#include <string>
#include <vector>

#include "dialog/DialogPrompt.h"

namespace dialog {

class Notify : public DialogPrompt {
public:
    // Registered under its first package's name, which saved games and tools know it by.
    // Registered as "gui.Notify", its name before it moved here: the port finds notices by it
    // (docs/architecture.md, names registered under another package).
    CORE_CLASS(Notify, "gui.Notify", DialogPrompt)

    static std::shared_ptr<Notify> create();
    void construct();

    OptionDisplay ok;
    OptionDisplay other;
    int windowOffsetY = 0;
    int titleOffsetY = 0;
    bool shipFlyOff = false;  // closing it at a port makes the ship take off

    void _init() override;
    void _update() override;
    void _remove() override;

    virtual std::string getLayer() const { return "gui6"; }
    virtual std::string getTitle() { return ""; }
    virtual std::vector<std::string> getLines();
    virtual std::string text() { return ""; }
    virtual std::string okName() { return "OK"; }
    virtual std::string otherName() { return ""; }
    virtual void _okHit() {}
    virtual void _otherHit() {}
};

}  // namespace dialog
