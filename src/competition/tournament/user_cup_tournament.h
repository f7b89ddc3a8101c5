#pragma once

#include "platform/ui/label.h"
#include "player_data/statistics/user_statistics.h"

/// Shows how many tournaments the user had won when it was made.
class UserCupTournament : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtCups)

protected:
    void Awake() override { txtCups->SetText(QString::number(UserStatistics::Instance().TournamentWon())); }
};
