#include "definitions/quest/QuestScenes.h"

#include <utility>

namespace definitions::quest {

namespace {

// Given once at start-up, like the classes' own registration, so no reset between tests
// takes it away.
std::shared_ptr<QuestScenes>& given() {
    static std::shared_ptr<QuestScenes> scenes;
    return scenes;
}

}  // namespace

std::shared_ptr<QuestScenes> QuestScenes::install(std::shared_ptr<QuestScenes> scenes) {
    return std::exchange(given(), std::move(scenes));
}

QuestScenes& QuestScenes::installed() {
    static QuestScenes none;
    const auto& scenes = given();
    return scenes ? *scenes : none;
}

}  // namespace definitions::quest
