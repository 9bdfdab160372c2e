#pragma once
#include <string>
#include <vector>

#include "board/SaveTextTexts.h"
#include "platform/Bytes.h"
#include "platform/SaveText.h"
#include "platform/Singleton.h"
#include "shell/UIScreen.h"

namespace yr {

class CurrencyController;
class Label;
class MergeManager;
class Store;

// The options' "Save as text": the save as one line to copy to the clipboard or keep in a
// file, and a line from elsewhere read back, which replaces the game only after the player
// has seen what it holds and confirmed. The replaced save is kept as a copy.
class SaveTextMenu : public UIScreen, public SceneInstance<SaveTextMenu> {
  public:
    // In the data folder: where "Save to file" writes and "From file" reads.
    static constexpr const char* kFileName = "yarrowen-save.txt";

    // The board (none in a scene without one) stores its moments before a line is made.
    SaveTextMenu(Store& store, const CurrencyController& currency, MergeManager* board)
        : store_(store), currency_(currency), board_(board) {}

    void Awake() override { RegisterInstance(this); }
    void Open() override;
    void Copy();
    void SaveToFile();
    void Paste();
    void LoadFromFile();
    // Reads a line as Paste does: a whole one asks before it replaces the game.
    void ImportText(const std::string& text);
    void ConfirmImport();
    void CancelImport();

    Label* status = nullptr;
    UIScreen* confirm = nullptr;
    Label* confirmText = nullptr;
    SaveTextTexts texts;
    std::vector<std::string> smithyIds;

  private:
    // The line of the game as it is now, or nothing (said on the status line) when none.
    std::string ExportLine();
    std::string FilePath() const;
    void Say(const std::string& text, bool problem);
    std::string Refusal(SaveText::Problem problem) const;  // in the player's language
    std::string Amount(double value) const;

    Store& store_;
    const CurrencyController& currency_;
    MergeManager* board_;
    Bytes pending_;
};

}  // namespace yr
