#pragma once

namespace yr {

// The display options the player sets for the board, as stored ("useScientific", ...).
struct BoardOptions {
    bool useScientific = false;
    bool showModifiedPopoff = true;  // pop-offs show the boosted amount
    bool showBackground = true;
    bool showRunes = true;
    bool syncIncome = false;
    bool powerSaver = false;
};

}  // namespace yr
