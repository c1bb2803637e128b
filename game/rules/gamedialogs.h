#pragma once

namespace tarso::game {

// The game's modal dialogs as the rules open them. Each reads and leaves its values in the
// game state; the window answers with the real dialogs, tests and the level tool with scripts.
class GameDialogs {
public:
    virtual ~GameDialogs() = default;

    // Keeps the main window's position in DialogLeft and DialogTop for the dialogs to come.
    virtual void saveDialogPosition() = 0;

    // Leaves the start level in LevelNo and the answer in PasswordCancelled.
    virtual void showPassword() = 0;
    // Says why the worm died (DeathReason).
    virtual void showDeathReason() = 0;
    // The points of the level just completed (LevelStartScore) and the password of LevelNo.
    virtual void showLevelResult() = 0;
    // Takes the name for a final score above the tenth place, which LowestHighScore carries in.
    virtual void showHighScoreEntry() = 0;
};

} // namespace tarso::game
