/*
 * Declares the result dialog that SetData fills from a run's PlayerData.
 */
#pragma once

#include "match/quick_fire/quick_fire_player.h"
#include "shell/dialogs/base_dialog.h"

/// The figures of a finished run of quick fire.
class GameResultQuickFire : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/WinnerDialog/GameOverQuickFire";

    // SetData writes to these labels without a null check, so the layout must provide each of
    // them.
    WIRED(Label, m_Accuracy)
    WIRED(Label, m_Combo)
    WIRED(Label, m_Score)
    WIRED(Label, m_HighScore)
    WIRED(Label, m_ShotCount)
    WIRED(Label, m_PottedCount)
    WIRED(Label, m_PlayTime)
    WIRED(Label, m_Round)

    void SetData(const QuickFirePlayer::PlayerData& run);
    // Invokable, so that the QML buttons can call it.
    Q_INVOKABLE void ClickPlayAgain();
    Q_INVOKABLE void ClickMainMenu();
};
