#pragma once

#include "match/rules/pool_rule.h"
#include "platform/ui/button.h"
#include "shell/core/mono_singleton.h"
#include "table/controls/ball_in_hand.h"
#include "table/controls/cue_control_rotate.h"
#include "table/controls/fire_slider.h"
#include "table/controls/operate_area.h"

class TopMenu;
struct PoolPlayerModel;

/// The match scene's controller. It adds the rule and the top bar for the game type and seats the players; from then
/// on the table finds the rule, the top bar and the shot controls through it.
class PoolGame : public MonoSingleton<PoolGame, Lifetime::Scene> {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(FireSlider, fireSlider)
    WIRED(CueControlRotate, controlCue)
    WIRED(OperateArea, cueOperateArea)
    WIRED(BallInHand, ballInHand)
    /// The parent of the top bar.
    WIRED(Node, topPanel)
    /// Blocks the controls during the bot's turn.
    WIRED(Node, panelMask)
    /// The button of the cue shop, which the tutorial takes away.
    WIRED(Node, buttonCues)
    WIRED(Button, buttonMenu)
    TUNED(int, targetFrameRate, 300)

    /// The rule of the match under way; null outside a match and before it is set up.
    static PoolRule* Rule() { return Find() ? Find()->baseRule_ : nullptr; }
    /// The rule and the top bar, when they are a T; else null.
    template <class T = PoolRule>
    T* GameRule() const {
        return dynamic_cast<T*>(baseRule_);
    }
    template <class T = TopMenu>
    T* GetTopMenu() const {
        return dynamic_cast<T*>(topMenu_);
    }
    /// Hands the table to a new rule, in place of the present one.
    template <class ModeRule>
    ModeRule& UseRule() {
        auto* rule = Create<ModeRule>(this);
        if (Node* previous = std::exchange(baseRule_, rule)) previous->Destroy();
        return *rule;
    }
    GameType GetGameType() const { return gameType_; }
    void SetGameType(GameType type) { gameType_ = type; }

    void OnJoinPlayer(const PoolPlayerModel& user, int position);
    void OnPauseGame();
    void OnResumeGame();
    void LeaveGame();
    /// Pauses the match and opens its menu.
    void ClickMenu();

    /// Shows or hides the power slider; hiding takes the fine wheel with it.
    void ShowControl(bool isShow);
    void ShowMiniControl(bool isShow) { controlCue->Show(isShow); }
    void SetMask(bool isShown) { panelMask->SetActive(isShown); }

protected:
    void Init() override;
    void Start() override { JoinGame(); }

private:
    void JoinGame();
    void AddTopMenuAndRule();
    /// The guided match while the tutorial calls for it, else the ordinary one.
    void AddRoomMatch();
    template <class ModeRule>
    void Add(const QString& topMenuName);
    void SeatPlayers();

    GameType gameType_{};
    PoolRule* baseRule_ = nullptr;
    TopMenu* topMenu_ = nullptr;
};
