/*
 * Fills a page with room cards and slides the page in and out. Cards are kept and refilled on
 * init, after each slide in and through the language callback. The tournaments' page reuses this
 * with its own table and card, and chooses its parking side by the other tab's index.
 */
#include "match/rooms/game_room_content.h"

#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "player_data/language/language_manager.h"

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kOutOfSight = 700;

template <class Room>
std::vector<const GameRoomConfig*> RowsOf(const RoomTable<Room>& table) {
    std::vector<const GameRoomConfig*> rows;
    // Pointers keep the rows whole: a copy into GameRoomConfig would cut off the tournament fields
    // that TournamentRoomItem casts back to. The table must outlive the cards, which hold on to
    // these addresses.
    for (const Room& room : table.configs) rows.push_back(&room);
    return rows;
}

}  // namespace

void GameRoomContent::ParseData() {
    ShowRooms(RowsOf(GameRoomConfigs::Instance()), "UI/Home/RoomCard");
}

void GameRoomContent::ShowRooms(std::vector<const GameRoomConfig*> rooms, const QString& cardTemplate) {
    // Stable, so rooms with equal fees keep their order in the table.
    std::ranges::stable_sort(rooms, {}, &GameRoomConfig::fee);
    while (rooms_.size() < std::ssize(rooms)) rooms_.append(World::Instantiate<GameRoomItem>(cardTemplate, panelRooms));
    for (int index = 0; index < std::ssize(rooms); ++index) rooms_[index]->ParseData(*rooms[index]);
}

float GameRoomContent::ParkedY() const {
    return kOutOfSight;
}

void GameRoomContent::AnimationShow() {
    // A slide still under way would pull the same Y towards the other end.
    Tween::Kill(Panel());
    Tween::LocalMoveY(Panel(), 0, kSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &GameRoomContent::OnCompleteShow);
}

void GameRoomContent::OnCompleteShow() {
    ParseData();
    LanguageManager::Instance().callbackReloadLanguege = {this, &GameRoomContent::ParseData};
}

void GameRoomContent::AnimationHide() {
    Tween::Kill(Panel());
    Tween::LocalMoveY(Panel(), ParkedY(), kSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &GameRoomContent::OnCompleteHide);
}

void TournamentRoomContent::OnShow(int index, std::any showData) {
    // ParkedY reads this, so it is set before the base class can start the slide.
    otherTab_ = index;
    GameRoomContent::OnShow(index, std::move(showData));
}

void TournamentRoomContent::OnHide(int index) {
    otherTab_ = index;
    GameRoomContent::OnHide(index);
}

void TournamentRoomContent::AnimationShow() {
    // The last exit may have parked the page on the other side, so it is placed afresh.
    Panel()->SetLocalY(ParkedY());
    GameRoomContent::AnimationShow();
}

void TournamentRoomContent::ParseData() {
    ShowRooms(RowsOf(TournamentRoomConfigs::Instance()), "UI/Home/TournamentCard");
}

float TournamentRoomContent::ParkedY() const {
    // The starting value of -1 counts as the rooms' page.
    return otherTab_ <= 0 ? -kOutOfSight : kOutOfSight;
}
