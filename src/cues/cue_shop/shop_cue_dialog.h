#pragma once

#include "cues/collection/cue_data.h"
#include "platform/ui/particles.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/recycler_view_ui_vertical.h"
#include "shell/widgets/tab_base.h"

/// Where the player browses, buys, upgrades and chooses cues.
class ShopCueDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/ShopCue/ShopCueDialog";
    /// The same shop, as the reduced home screen opens it.
    static constexpr auto kLitePath = "GUI/Dialogs/ShopCue/ShopCueDialogLite";

    /// The tab to open on.
    struct Signal {
        int index = 0;
    };
    static constexpr int kOwnedTab = 4;

    WIRED(TabBase, tabController)
    /// Where a bought cue flies to, and the burst that shows it has arrived.
    WIRED(Particles, transFlyTo)
    std::optional<Signal> data;

    static void OpenOwnedCues();

    void OnShow(Callback<> callback) override;
    void ClickCloseDialog() override;
    Q_INVOKABLE void OnClickCuesInfo();
    /// Bursts `row` into sparks that gather at `transFlyTo`.
    void AnimateBuyItem(const Node& row);

protected:
    void AnimationShow() override;
    void AnimationHide() override;
};

/// A page of the cue shop. It holds rows only while it is shown, and lists its cues afresh each time; it comes back
/// scrolled to where the player left it, and as it was unless one of its cues has since been bought or got cards.
class ShopCuesTab : public TabContent {
    Q_OBJECT
    QML_ANONYMOUS
public:
    WIRED(RecyclerViewUIVertical, recyclerView)

protected:
    virtual CueList ListCues() const = 0;
    /// Whether the rows that a rebuild of a changed list puts on screen fade in; those that scrolling brings never do.
    virtual bool FadesRowsIn() const { return false; }
    virtual void OnCueBought(QString) { Rebuild(recyclerView->scrollRect->Offset()); }
    void AnimationHide() override { OnCompleteHide(); }
    void Awake() override;
    void OnEnable() override { Rebuild(keptOffset_); }
    void OnDisable() override;
    /// Lists the cues again and scrolls to `offset`, or as near as the new list allows.
    void Rebuild(float offset);

    CueList datas;

private:
    void Bind();

    bool filling_ = false;
    float keptOffset_ = 0;
    QStringList listedIds_;
    bool outOfDate_ = true;
};

/// The cues of one tier that the player does not own yet.
class CuesTierTab : public ShopCuesTab {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ShopCueDialog, mainDialog)
    /// A `CueTier`.
    TUNED(int, tier, 0)

protected:
    CueList ListCues() const override;
    void OnCueBought(QString id) override;
};

/// The player's own cues, the most valuable first.
class CuesKindTab : public ShopCuesTab {
    Q_OBJECT
    QML_ELEMENT
protected:
    CueList ListCues() const override;
    bool FadesRowsIn() const override { return true; }
};
