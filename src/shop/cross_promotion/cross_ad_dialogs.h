#pragma once

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/tab_base.h"
#include "shop/cross_promotion/brelin_cross_ad_manager.h"

/// Shows the promoted games one at a time.
class CrossAdDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/CrossAd/CrossAdDialog";

    WIRED(Label, txtName)
    WIRED(Picture, imgFeature)
    WIRED(Button, goLeft)
    WIRED(Button, goRight)
    WIRED(Node, btnMoreGames)
    OBSERVED(bool, hasNews, HasNews, false)

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void OnClickNavigate(int distance);
    Q_INVOKABLE void OnClickGame();
    Q_INVOKABLE void OnClickMoreGame();

protected:
    /// Shows the selected game's picture as soon as it is there.
    void Update() override;

private:
    std::vector<BrelinCrossAdItem> datas_;
    int selectedIndex_ = 0;
};

/// Congratulates the player on installing promoted games, with the prize they are paid for it.
class CongratsInstallGameDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPath = "GUI/Dialogs/CrossAd/CongratsInstallDialog";

    WIRED(Label, txtContent)
    WIRED(Label, txtPrize)
    TUNED(int, prizeEachInstall, 1200)

    /// How many were installed.
    int data = 0;

    /// Pays the prize for `data` installs.
    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void RedeemPrize();
};

/// The home screen's page of the maker's other games. It slides up when shown and down when hidden.
class MoreGameTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the maker's page in the store is known.
    OBSERVED(bool, hasMoreGames, HasMoreGames, false)

    void OnShow(int index, std::any showData) override;
    Q_INVOKABLE void OnClickNews();
    Q_INVOKABLE void OnClickMoreGame();

protected:
    void AnimationShow() override;
    void AnimationHide() override;
};

/// Lights the dot on the home screen's news button once there is a game to promote.
class MailButton : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    WIRED(Node, goNoti)

protected:
    void Start() override { StartRoutine(WaitForNews()); }

private:
    Routine WaitForNews();
};
