/*
 * Moves one match of the bracket through its states and redraws the cell as it goes. A waiting
 * match that is full counts down and is then under way; the user's is entered, while one between
 * bots stays under way until RequireFinishRound has a winner drawn and tells the dialog. The state
 * lives in the shared match model, not in the cell, so it carries over when the scene and its
 * cells are replaced.
 */
#include "competition/tournament/tournament_match_item_v2.h"

#include "match/entry/join_game_helper.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/core/invoker.h"

namespace {

constexpr float kDimHeaderAlpha = 0.5f;

}  // namespace

void TournamentMatchItemV2::ParseData(TournamentMatchModelV2& model, const GameRoomConfig& roomConfig) {
    model_ = &model;
    roomConfig_ = &roomConfig;
    UpdateDisplay();
}

void TournamentMatchItemV2::StartingGame() {
    // Makes repeated calls harmless: a match gets one countdown, even when the bracket is shown
    // again.
    if (model_->status != TourPairStatus::Matching) return;
    model_->status = TourPairStatus::STARTING;
    Tween::Fade(txtHeader, kDimHeaderAlpha, CYCLE_HEADER_FLASHING).Loops(Tween::kForever, Tween::Loop::Yoyo);
    UpdateDisplay();
    Invoker::Invoke({this, &TournamentMatchItemV2::TrulyStartGame}, DELAY_START_NEW_GAME);
}

void TournamentMatchItemV2::TrulyStartGame() {
    Tween::Kill(txtHeader);
    Tween::Fade(txtHeader, 1, CYCLE_HEADER_FLASHING);
    model_->status = TourPairStatus::Playing;
    if (model_->HoldsUser())
        JoinGameHelper::Instance().JoinGame(roomConfig_, model_->ToListWithPlayerFirst(), GameType::Tounament);
    UpdateDisplay();
}

void TournamentMatchItemV2::AddModel(const PlayerModel& player, int seat) {
    if (model_->status != TourPairStatus::Matching) return;
    model_->PlacePlayer(player, seat);
    if (model_->IsFull())
        StartingGame();
    else
        UpdateDisplay();
}

void TournamentMatchItemV2::RequireFinishRound(Callback<const TournamentMatchModelV2&> callbackFinished) {
    if (model_->status == TourPairStatus::MATCHEND) return callbackFinished(*model_);
    // Stored first, because FinishRound may run at once: a draw of -0.5 settles the match now, one
    // of 1.5 after 1.5 seconds.
    callbackFinishedRound_ = std::move(callbackFinished);
    // About half of the matches are over already when the bracket comes back.
    const float delay = Brelin::Random::Next(-DELAY_MAX_FINISH_MATCH, DELAY_MAX_FINISH_MATCH);
    if (delay <= 0)
        FinishRound();
    else
        Invoker::Invoke({this, &TournamentMatchItemV2::FinishRound}, delay);
}

void TournamentMatchItemV2::FinishRound() {
    // A match decided in the meantime, or not yet under way, is left as it is, and its callback
    // does not run.
    if (model_->status != TourPairStatus::Playing) return;
    model_->RandomWin();
    callbackFinishedRound_.RunOnce(*model_);
    UpdateDisplay();
}

// By then the other matches of the round are full: those of the round before are settled within 2
// seconds, while the user's countdown takes 3.
void TournamentMatchItemV2::OnDestroy() {
    // The user's match has taken the scene away. This one must be under way, or it could never be settled.
    if (model_ && model_->status == TourPairStatus::STARTING) model_->status = TourPairStatus::Playing;
}

void TournamentMatchItemV2::UpdateDisplay() {
    const TourPairStatus status = model_->status;
    for (int seat = 0; seat < TournamentMatchModelV2::COUNT_PLAYER_EACH_MATCH; ++seat) {
        const std::optional<PlayerModel>& player = model_->playerModels[seat];
        // Without the user playerIndex is -1, which matches no seat.
        const bool isUser = seat == model_->playerIndex;
        if (player)
            avas[seat]->Parse(*player, status == TourPairStatus::MATCHEND && seat != model_->winIndex, isUser);
        else
            avas[seat]->ParseEmpty(sprNoAva);
        // Has to follow Parse, which stops the blinking and makes the border opaque again.
        if (isUser && status == TourPairStatus::STARTING) avas[seat]->BlinkBorder(CYCLE_HEADER_FLASHING);
    }
    goVersus->SetActive(status == TourPairStatus::STARTING || status == TourPairStatus::Playing);
    imgBorder->SetActive(model_->HoldsUser());
    txtHeader->SetPlainText(HeaderText());
}

QString TournamentMatchItemV2::HeaderText() const {
    const auto term = [](const char* key) { return LanguageManager::GetString(key, LanguageCategory::Games); };
    if (const PlayerModel* winner = model_->GetWinner())
        return Embedded(winner->nickname) + ' ' + term("TOUR_BRACKET_END");
    switch (model_->status) {
        case TourPairStatus::Matching: return term("TOUR_BRACKET_WAITING");
        case TourPairStatus::STARTING: return term("TOUR_BRACKET_STARTING");
        case TourPairStatus::Playing: return term("TOUR_BRACKET_PLAYING");
        default: return {};
    }
}
