/*
 * Fills one seat with a player or with an empty picture. Both ways end in ShowParts, which resets
 * the tint, the name's visibility and the border, so those of the last occupant do not linger.
 */
#include "competition/tournament/tournament_avatar_v2.h"

#include "platform/engine/tween.h"

namespace {

constexpr QColor kBeatenTint(102, 102, 102);

}  // namespace

void TournamentAvatarV2::Parse(const PlayerModel& model, bool isDark, bool isHaveBorder) {
    imgAva->ShowAvatar(model.avatar);
    txtName->SetPlainText(model.nickname);
    txtLvl->SetText(QString::number(model.Level));
    ShowParts(true, isDark, isHaveBorder);
}

void TournamentAvatarV2::ParseEmpty(const Sprite& sprEmpty) {
    imgAva->SetSprite(sprEmpty);
    ShowParts(false, false, false);
}

void TournamentAvatarV2::BlinkBorder(float cycle) {
    Tween::Fade(imgBorder, 0, cycle).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void TournamentAvatarV2::ShowParts(bool isTaken, bool isDark, bool isHaveBorder) {
    imgAva->SetColor(isDark ? kBeatenTint : Qt::white);
    txtName->SetActive(isTaken);
    // The blink loops for ever, so it has to be stopped before the alpha is restored, or it would
    // go on fading the border.
    Tween::Kill(imgBorder);
    imgBorder->SetAlpha(1);
    imgBorder->SetActive(isHaveBorder);
}
