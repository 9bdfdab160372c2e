#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "shell/UIScreen.h"
#include "telemetry/StatisticsTexts.h"

namespace yr {

class Label;

// The drawer's statistics: every statistic the game keeps, this run and all time where both
// are known, the time played, the resets and the best item, in the game's number formats.
// Redrawn when it opens and every second while it is open.
class StatisticsScreen : public UIScreen, public SceneInstance<StatisticsScreen> {
  public:
    // One line: a name and what shows in the two columns (empty: not kept).
    struct Row {
        std::string name;
        std::function<std::string()> thisRun;
        std::function<std::string()> allTime;
        bool tall = false;  // lines enough for an item and its level
        Label* runText = nullptr;
        Label* allText = nullptr;
    };

    void Awake() override { RegisterInstance(this); }
    void Open() override;
    void Refresh();

    // "2h 05m": the time played in the texts' forms.
    static std::string FormatTime(double seconds, const StatisticsTexts& texts);

    std::vector<Row> rows;
    StatisticsTexts texts;

  private:
    Routine RefreshWhileOpen();
};

}  // namespace yr
