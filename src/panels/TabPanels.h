#pragma once
// The panels the heads-up display's tabs open, as the prompts and the display below them see
// them (dialog::PanelView): what is a panel, closing the open ones and opening a tab by name,
// and whether the port has its information page. install gives them this once at start-up.

namespace panels {

class TabPanels {
public:
    static void install();
};

}  // namespace panels
