#pragma once
// A battle indicator: a picture "usebattleN.png" whose nearest copy to a fight on the map
// chooses the battle's backdrop (N - 1).

struct BattleMark {
    int backdrop = 1;  // N of usebattleN.png, 1 to 9
    double x = 0, y = 0;
};
