#pragma once
// The scenes as the prompts, notices and panels below them see them: the port, the maps, the
// battle and the full-screen dialog each answer for themselves (dialog::PortView, PromptMapView,
// PromptBattleView, DialogView). install gives those floors these views once at start-up.

namespace scenes {

class SceneViews {
public:
    static void install();
};

}  // namespace scenes
