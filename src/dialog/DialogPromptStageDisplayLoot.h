#pragma once
// Draws the loot of a won battle inside the prompt's big box: one row per reward, each an
// icon and a text, the credits last. The rows come up one after another, 50 ticks apart,
// and the amount of a commodity or of the credits counts up from nothing to its total over
// 40 ticks as its row comes up. A click shows every row at once with its full amount.

#include <memory>
#include <string>
#include <vector>

#include "dialog/DialogPromptStageDisplayTalk.h"

namespace definitions {
class TradeableDefinition;
}

namespace dialog {

class DialogPromptStageDisplayLoot : public DialogPromptStageDisplayTalk {
public:
    CORE_CLASS(DialogPromptStageDisplayLoot, "dialog.DialogPromptStageDisplayLoot", DialogPromptStageDisplayTalk)

    static constexpr int ROW_TICKS = 50;    // one more row every ROW_TICKS
    static constexpr int COUNT_TICKS = 40;  // the newest row's count reaches its total in these
    static constexpr int WAIT_TICKS = 50;   // nothing shows before
    static constexpr int ROW_HEIGHT = 35;
    // The first row's middle stands this far below the box's caption strip; a picture taller
    // than its row is shrunk to ICON_HEIGHT, so that rows do not cover one another.
    static constexpr int FIRST_ROW_DROP = 24;
    static constexpr double ICON_HEIGHT = 32;
    static constexpr int ICON_X = -160;  // the column the icons' visible parts are centred on
    static constexpr int TEXT_X = -130;
    static constexpr int ROW_TEXT_SIZE = 12;
    static constexpr double BRIDGE_ITEM_SCALE = 0.75;
    static constexpr const char* CREDITS = "Credits";

    static std::shared_ptr<DialogPromptStageDisplayLoot> create(const std::shared_ptr<DialogPromptCharacterTalk>& item);

    // The rewards, with one empty entry for the credits.
    std::vector<std::shared_ptr<definitions::TradeableDefinition>> items;
    int cash = 0;
    // Parallel per row: the name counted up ("Credits" for the cash, "" for a row that does
    // not count), its total, its icon and its text.
    std::vector<std::string> countUpNames;
    std::vector<int> countUpNumbers;
    std::vector<Ptr> icons;
    std::vector<Ptr> iconTexts;
    int revealTicks = 0;
    int revealTime = 0;
    bool speedingThrough = false;

    void setup(const std::shared_ptr<DialogPromptCharacterTalk>& item) override;
    void _update() override;

    // How many rows show after that many reveal ticks (one past the last once all are up).
    static int rowsShown(int revealTicks);
    // The amount a counting row shows: the newest row counts up, earlier rows hold their total.
    static int countedValue(int total, bool newest, int revealTicks);

private:
    std::vector<int> shownValues;  // the amount each row's text shows, -1 for its first text
    double firstRowY = 0;          // the first row's middle, below the caption strip

    void addRow(const std::shared_ptr<definitions::TradeableDefinition>& reward, int row);
    void showCount(std::size_t row, int value);
};

}  // namespace dialog
