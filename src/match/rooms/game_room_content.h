#pragma once

#include "match/rooms/game_room_item.h"
#include "shell/widgets/tab_base.h"

/// The home screen's page of rooms, cheapest first.
class GameRoomContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, panelRooms)

    void OnInit() override { ParseData(); }
    /// Null past the last card.
    GameRoomItem* GetRoom(int index) const { return rooms_.value(index); }

protected:
    void AnimationShow() override;
    void OnCompleteShow() override;
    void AnimationHide() override;

    virtual void ParseData();
    void ShowRooms(std::vector<const GameRoomConfig*> rooms, const QString& cardTemplate);
    /// Where the page waits while another is shown.
    virtual float ParkedY() const;

private:
    QList<GameRoomItem*> rooms_;
};

/// The page of tournaments. It comes and goes below for the rooms' page, and above for those after it.
class TournamentRoomContent : public GameRoomContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShow(int index, std::any showData) override;
    void OnHide(int index) override;

protected:
    void AnimationShow() override;
    void ParseData() override;
    float ParkedY() const override;

private:
    int otherTab_ = -1;
};
