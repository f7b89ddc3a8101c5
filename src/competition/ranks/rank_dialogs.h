#pragma once

#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/tab_base.h"

/// A page of the games service's scores. The service is switched off, so there are never any.
class RankTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panelNoData)

    void OnShow(int index, std::any showData) override {
        TabContent::OnShow(index, std::move(showData));
        panelNoData->SetActive(true);
    }

protected:
    void AnimationHide() override { OnCompleteHide(); }
};

/// The score lists of the games service, as opposed to the game API's boards.
class RankDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Ranks/RankDialogs";

    WIRED(TabBase, ranktab)

    void OnShow(Callback<> callback) override {
        BaseDialog::OnShow(std::move(callback));
        ranktab->ChangeTab(0);
    }
};
