#pragma once

#include "shell/dialogs/base_dialog.h"

/// The search for a tournament's other players: lamps come on, one a second.
class FindTourDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/TournamentBracketDialog/TourFindPlayerDialog";
    WIRED_LIST(Node, lightProcess)

    /// Opens the dialog for the whole seconds of `time` and then runs `callback`, unless the player cancels.
    static void Search(float time, Callback<> callback);

    void OnShow(Callback<> callback) override;
    void OnHide() override;
    /// Stops the search, in silence; the tournament then never starts.
    Q_INVOKABLE void CancelTour();

private:
    void Process(float time, Callback<> callback);
    void Clear();
};
