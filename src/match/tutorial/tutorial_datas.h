#pragma once

/// How far a new player has come. It lives in the preference store, beside the saved game rather than in it.
namespace TutorialDatas {

inline constexpr int TUT_PHASE_FRESH = 0;
inline constexpr int TUT_PHASE_TABLE = 1;
inline constexpr int TUT_PHASE_MATCH_DUE = 2;
inline constexpr int TUT_PHASE_MATCH = 3;
/// The home screen points at the first box, and then at the first room.
inline constexpr int TUT_PHASE_BOX = 4;
inline constexpr int TUT_PHASE_ROOM = 5;
inline constexpr int TUT_PHASE_FINAL = 6;

int TUTORIAL_PHASE();
void SetTutorialPhase(int phase);
bool IsTutorialCompleted();
/// The number of runs that have asked this, the present one included.
int TIMES_LOGIN_TO_GAME();

/// The free card is pointed out once, in a later run than the one that finished the tutorial.
bool CheckNeedShowTutorialFreeCard();
void DoneTutorialFreeCard();
/// The lesson on buying and upgrading cues is switched off.
inline bool CheckNeedShowTUtorialBuyOrUpgradeCue() {
    return false;
}
void DoneTutorialBuyOrUpgradeCue();

}  // namespace TutorialDatas
