#pragma once

#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "shell/widgets/tab_base.h"

/// A page of a `ScrollTab`. It fills itself when it first comes near the view, and again whenever it is shown.
class ScrollTabContent : public TabContent {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnInit() override;
    void OnShow(int index, std::any showData) override;
    bool IsInited() const { return isInited_; }
    /// Starts `IeParseItems`, in place of a run that is still under way.
    virtual void ParseData();

protected:
    /// Builds the page's items.
    virtual Routine IeParseItems();
    void Start() override {}

private:
    RoutineHandle parsing_;
    bool isInited_ = false;
};

/// A strip whose pages are stacked in one vertical scroll view: a tab glides to its page, and scrolling moves the
/// highlight. Pages count by their place in `contents`. Its owner calls `Init`.
class ScrollTab : public TabBase {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ScrollView, scroll)
    /// The column, inside `scroll`, that holds the pages.
    WIRED(LayoutGroup, verLayout)

    void ChangeTab(int index, std::any data = {}) override;
    virtual void MovePosIndex(int index);
    virtual void InitTab(int index);
    /// Measures where each page lies; until then the strip does not move.
    void CaculSizeScrollRect();
    Routine IeCalSizeScrollRect();

protected:
    void Start() override {}
    void Update() override;

private:
    void InitTabOnce(int index);
    void FollowScroll(int direction);

    /// The scroll offset that shows each page.
    QList<float> lstPosItems_;
};
