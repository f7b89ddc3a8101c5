#pragma once

#include "platform/ui/scroll_view.h"

/// A horizontal row of items that ends in a "more" button, which lengthens the row and glides to its new end.
class ChildTabContent : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Canvas units from one item to the next.
    static constexpr float kItemPitch = 210;

    WIRED(ScrollView, scroll)
    /// The parent of the items and of `btMore`.
    WIRED(Node, panel)
    WIRED(Node, btMore)
    TUNED(int, countShow, 5)
    TUNED(int, countPerMore, 10)

    virtual void OnInit();
    bool OnInited() const { return onInited_; }
    /// Hides the more button and starts `IeParseItems`, in place of a run that is still under way.
    virtual void ParseData();
    void SetEventMore(Callback<> callback) { callbackMore_ = std::move(callback); }
    void SetEventNotEnougt(Callback<> callback) { callbackBuyCoin = std::move(callback); }
    void SetEventShowMyTab(Callback<> callback) { callbackShowMyTab_ = std::move(callback); }
    virtual void OnShowMore();
    Q_INVOKABLE void OnClickMore();

protected:
    /// Builds the items.
    virtual Routine IeParseItems();
    /// Moves the more button, if it is shown, to the end of the row.
    void LoadBtMore();

    /// For when the player lacks the price of an item.
    Callback<> callbackBuyCoin;
    /// Asks the strip to bring the row into view.
    void ShowMyTab() { callbackShowMyTab_(); }

private:
    void OnDragScroll();

    Callback<> callbackMore_;
    Callback<> callbackShowMyTab_;
    RoutineHandle parsing_;
    bool onInited_ = false;
};
