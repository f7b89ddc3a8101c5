/*
 * Takes a player with coins from the home screen into the first room, stopping at the profile, the
 * search, the match or its result. The helpers build on each other: OpenRooms taps from home,
 * EnterRoom waits for the match, and FinishRoom ends it by sinking the black.
 */
#include "support/match_driver.h"
#include "workbench/lab.h"

namespace {

void OpenRooms(Harness& game, const QStringList& buttons) {
    game.StartPlayer({.coins = 48'250, .level = 8, .exp = 120});
    game.GoHome();
    game.TapEach(buttons);
}

void EnterRoom(Harness& game, const QStringList& buttons) {
    OpenRooms(game, {"room0"});
    game.Wait(8);
    MatchDriver(game).WaitForMatch();
    // These buttons belong to the match, so they are tapped once it is ready; an empty list leaves
    // the table as it is.
    game.TapEach(buttons);
}

void FinishRoom(Harness& game, bool won) {
    EnterRoom(game, {});
    MatchDriver(game).SinkBlack(won);
    game.Wait(6);
}

}  // namespace

GALLERY(Profile) {
    OpenRooms(game, {"profile"});
}
GALLERY(ProfileNickname) {
    OpenRooms(game, {"profile", "changeNickname"});
}
GALLERY(RoomSearch) {
    OpenRooms(game, {"room0"});
    game.Wait(1);
}
GALLERY(RoomSearchPot) {
    OpenRooms(game, {"room0"});
    // The sound of the coins marks the moment: the page ends as soon as it has been played once.
    game.WaitUntil([&game] { return game.TimesPlayed("sfx_coins") > 0; });
}
/// Both stakes paid in: the pot is full and the plates stand empty.
GALLERY(RoomSearchPaid) {
    OpenRooms(game, {"room0"});
    game.WaitUntil([&game] { return game.TimesPlayed("sfx_coins") > 0; });
    game.Wait(1.4f);
}
GALLERY(RoomMatch) {
    EnterRoom(game, {"chat", "chatLine"});
}
GALLERY(RoomChat) {
    EnterRoom(game, {"chat"});
}
GALLERY(RoomChatEmojis) {
    EnterRoom(game, {"chat", "emojisTab"});
}
GALLERY(RoomEmoji) {
    EnterRoom(game, {"chat", "emojisTab", "chatEmoji"});
}
GALLERY(RoomOpponent) {
    EnterRoom(game, {"seatAvatar"});
}
GALLERY(RoomWon) {
    FinishRoom(game, true);
}
GALLERY(RoomLost) {
    FinishRoom(game, false);
}
