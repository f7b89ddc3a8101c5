#pragma once

#include <QEasingCurve>
#include <deque>
#include <unordered_map>

#include "platform/engine/tween.h"
#include "platform/ui/scroll_view.h"

/// A row that needs to know which item it shows.
class IIndexable {
public:
    virtual ~IIndexable() = default;
    virtual void SetIndex(int index) = 0;
};

/// Shows a long list of rows of one height while keeping only a screenful of them. The owner keeps the data and a stock
/// of rows; the list sets each row's parent, place and width.
class RecyclerViewUIVertical : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The owner's side. The owner must live as long as the list, as a dialog does with the list in its template.
    struct Source {
        std::function<void(Node* row, int index)> parseItem;
        std::function<int()> getCount;
        std::function<Node*()> takeItem;
        std::function<void(Node* row)> returnItem;
    };

    WIRED(ScrollView, scrollRect)
    TUNED(float, heightItem, 80)
    TUNED(float, spacing, 0)
    TUNED(float, paddingTop, 0)
    TUNED(float, paddingBottom, 0)
    /// How many items before the end `OnScrolledToNearlyBottom` is raised.
    TUNED(int, countNearlyEdge, 2)

    /// Fills the list from the top. Calling it again first returns the rows in use.
    void Init(Source source);
    bool IsInitialized() const { return bool(source_.getCount); }
    /// Fills the rows in use again.
    void Refresh();
    /// After the owner has changed its data, to any length.
    void OnCollectionChanged();
    /// After the owner has removed the item at `index`.
    void RemoveItem(int index, bool smoothDrop);
    /// After the owner has moved its item at `index` to the end. The items after it slide up, and its row goes to the
    /// end with it, doing whatever it was doing, or serves the item that enters the window when the end is out of it.
    /// An item above the window slides the rows up as a removed one does; one below it changes nothing in sight.
    void MoveToEnd(int index);
    void MoveItem(int index, bool smooth);

    void InstantScrollTo(int index) { SetNewScrollPos(GetIndexNormalizedPosition(index)); }
    void SmoothlyScrollTo(int index, float duration, const QEasingCurve& ease = QEasingCurve::OutQuad);
    float GetIndexNormalizedPosition(int index) const;
    void SetNewScrollPos(float position) { scrollRect->SetNormalizedPosition(position); }
    float GetLastScrollPos() const { return lastScrollPos_; }
    float CountItemInViews() const { return scrollRect->ViewLength() / (heightItem + spacing); }
    void ForceUpdateScrollState() { OnScrollChanged(scrollRect->NormalizedPosition()); }

    Event<> OnScrolledToTop;
    Event<> OnScrolledToBottom;
    Event<> OnScrolledToNearlyBottom;

private:
    int Count() const { return IsInitialized() ? source_.getCount() : 0; }
    int EndOfWindow() const { return minAppear_ + int(rows_.size()); }
    float SlotOf(int index) const { return paddingTop + (heightItem + spacing) * float(index); }
    void UpdateSize();
    void OnResized();
    void OnScrollChanged(float position);
    /// The number of rows the list keeps for a long list: those that fit the view and three more.
    int RowsKept() const;
    int WindowSize() const { return std::min(RowsKept(), Count()); }
    /// The item that begins the window when it follows the view: the one just above the first in view.
    int FirstAroundView() const;
    void UpdateWindow(int wanted, std::vector<Node*> spareRows = {});
    Node* PutRow(int index, std::vector<Node*>& spareRows);

    Source source_;
    /// The rows of the items from `minAppear_` on.
    std::deque<Node*> rows_;
    /// The slide of each row that has moved, so that a new one stops only that and not the row's own motions.
    std::unordered_map<const Node*, Tween> slides_;
    int minAppear_ = 0;
    /// The last item the window aimed at; a new aim near the end asks the owner for more.
    int targetLast_ = -1;
    float lastScrollPos_ = 1;
};
