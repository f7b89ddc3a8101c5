#pragma once

#include "competition/tournament/tournament_match_item_v2.h"
#include "shell/dialogs/base_dialog.h"

struct TournamentRoomConfig;

/// The bracket between the user's matches. It carries each winner on to the next round.
class TournamentBracketDialogV2 : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/TournamentBracketDialog/TournamentBracketDialogV2";
    WIRED(Label, txtConclusion)
    WIRED(Label, txtPrizePool)
    WIRED_LIST(TournamentMatchItemV2, quaterItems)
    WIRED_LIST(TournamentMatchItemV2, semiItems)
    WIRED_LIST(TournamentMatchItemV2, finalItems)
    /// The way home after a loss.
    WIRED(Node, imgBtnLost)

    void OnShow(Callback<> callback) override;
    /// Shows the bracket and gets the round `playerFraction` going. The bracket and the room must outlive the dialog.
    void ParseData(TournamentBracket& bracket, const TournamentRoomConfig& config, TourPairFraction playerFraction);
    /// The user has gone out in `round`, which the others play to its end.
    void LostTour(TourPairFraction round);
    Q_INVOKABLE void OnClickHome();

protected:
    void AnimationShow() override;
    void AnimationHide() override;

private:
    const QList<TournamentMatchItemV2*>& Cells(TourPairFraction round) const;
    void StartFirstRound();
    void FinishRound(TourPairFraction round);
    void OnAPairFinished(const TournamentMatchModelV2& match);
};
