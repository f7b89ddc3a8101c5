#include "shell/widgets/recycler_view_ui_vertical.h"

#include <cmath>

#include "platform/engine/tween.h"

namespace {

constexpr float NORMALIZE_SNAP_EQUAL = 0.0001f;
/// Rows kept beyond those that fit the view, so that scrolling finds the next rows filled.
constexpr int kExtraRows = 3;
constexpr float kDropSeconds = 0.25f;

}  // namespace

void RecyclerViewUIVertical::Init(Source source) {
    if (IsInitialized()) {
        for (Node* row : std::exchange(rows_, {})) source_.returnItem(row);
    } else {
        scrollRect->onValueChanged.Add(this, &RecyclerViewUIVertical::OnScrollChanged);
        connect(scrollRect, &QQuickItem::widthChanged, this, &RecyclerViewUIVertical::OnResized);
        connect(scrollRect, &QQuickItem::heightChanged, this, &RecyclerViewUIVertical::OnResized);
    }
    source_ = std::move(source);
    lastScrollPos_ = 1;
    SetNewScrollPos(1);
    UpdateSize();
    UpdateWindow(FirstAroundView());
}

void RecyclerViewUIVertical::Refresh() {
    for (int index = minAppear_; index < std::min(EndOfWindow(), Count()); ++index)
        source_.parseItem(rows_[index - minAppear_], index);
}

void RecyclerViewUIVertical::OnCollectionChanged() {
    if (!IsInitialized()) return;
    UpdateSize();
    UpdateWindow(FirstAroundView());
    Refresh();
}

void RecyclerViewUIVertical::RemoveItem(int index, bool smoothDrop) {
    if (!IsInitialized()) return;
    const bool smooth = smoothDrop && IsActive();
    const int endBefore = EndOfWindow();
    std::vector<Node*> spareRows;
    if (index < minAppear_) {
        --minAppear_;
    } else if (index < endBefore) {
        spareRows.push_back(rows_[index - minAppear_]);
        rows_.erase(rows_.begin() + (index - minAppear_));
    }
    for (int moved = std::max(index, minAppear_); moved < EndOfWindow(); ++moved) {
        if (auto* row = dynamic_cast<IIndexable*>(rows_[moved - minAppear_])) row->SetIndex(moved);
        MoveItem(moved, smooth);
    }
    // The freed row takes the item that has just moved into the window, and slides up with the others.
    if (const int entering = EndOfWindow(); !spareRows.empty() && entering < Count()) {
        rows_.push_back(PutRow(entering, spareRows));
        rows_.back()->setY(SlotOf(entering + 1));
        MoveItem(entering, smooth);
    }
    UpdateSize();
    UpdateWindow(FirstAroundView(), std::move(spareRows));
}

void RecyclerViewUIVertical::MoveToEnd(int index) {
    const int last = Count() - 1;
    if (index >= last) return;
    if (index >= EndOfWindow()) return;  // the window's items keep their places
    // An item that leaves the window, or one above it, is for the window one removed: the item below it enters either
    // way, and the rows in view slide up.
    if (index < minAppear_ || EndOfWindow() <= last) return RemoveItem(index, true);
    Node* row = rows_[index - minAppear_];
    rows_.erase(rows_.begin() + (index - minAppear_));
    rows_.push_back(row);
    for (int moved = index; moved <= last; ++moved) {
        if (auto* indexable = dynamic_cast<IIndexable*>(rows_[moved - minAppear_])) indexable->SetIndex(moved);
        MoveItem(moved, moved < last && IsActive());
    }
}

void RecyclerViewUIVertical::MoveItem(int index, bool smooth) {
    if (index < minAppear_ || index >= EndOfWindow()) return;
    Node* row = rows_[index - minAppear_];
    Tween& slide = slides_[row];
    slide.Stop(true);
    if (!smooth) return row->setY(SlotOf(index));
    slide = Tween::Value(row, float(row->y()), SlotOf(index), kDropSeconds, [row](float y) {
                row->setY(y);
            }).Ease(QEasingCurve::OutBack);
}

void RecyclerViewUIVertical::SmoothlyScrollTo(int index, float duration, const QEasingCurve& ease) {
    Tween::Kill(scrollRect);
    Tween::Value(scrollRect, lastScrollPos_, GetIndexNormalizedPosition(index), duration, [this](float position) {
        SetNewScrollPos(position);
    }).Ease(ease);
}

float RecyclerViewUIVertical::GetIndexNormalizedPosition(int index) const {
    const int outOfView = Count() - int(CountItemInViews());
    return outOfView > 0 ? std::clamp(1 - float(index) / float(outOfView), 0.0f, 1.0f) : 1;
}

void RecyclerViewUIVertical::UpdateSize() {
    scrollRect->SetContentLength(std::max(SlotOf(Count()) - spacing + paddingBottom, scrollRect->ViewLength()));
    if (scrollRect->Offset() > scrollRect->MaxOffset()) SetNewScrollPos(0);
    lastScrollPos_ = scrollRect->NormalizedPosition();
}

void RecyclerViewUIVertical::OnResized() {
    for (Node* row : rows_) row->setWidth(scrollRect->width());
    UpdateSize();
    UpdateWindow(FirstAroundView());
}

/// Moving down, the window aims its last row at a target that runs ahead of the view in proportion to the distance
/// scrolled, so that the end of the list, and the owner's next page, is reached a little before the view gets there;
/// moving up, its first row aims at the matching target behind the view.
void RecyclerViewUIVertical::OnScrollChanged(float position) {
    if (rows_.empty()) return;
    const float before = std::exchange(lastScrollPos_, position);
    const int count = Count();
    const int fix = RowsKept();
    const float ahead = (1 - position) * float(count - fix + 4);
    if (position < before) {
        const int last = std::min(int(std::round(float(fix) + ahead - 2)), count - 1);
        const bool newTarget = last != targetLast_;
        UpdateWindow(std::max(minAppear_, last - WindowSize() + 1));
        targetLast_ = last;
        if (newTarget && last >= count - countNearlyEdge) OnScrolledToNearlyBottom();
        if (position < NORMALIZE_SNAP_EQUAL) OnScrolledToBottom();
    } else if (position > before) {
        UpdateWindow(std::min(minAppear_, std::max(int(std::round(ahead - 2)), 0)));
        if (position > 1 - NORMALIZE_SNAP_EQUAL) OnScrolledToTop();
    }
}

int RecyclerViewUIVertical::RowsKept() const {
    return int(std::ceil(CountItemInViews())) + kExtraRows;
}

int RecyclerViewUIVertical::FirstAroundView() const {
    return int((scrollRect->Offset() - paddingTop) / (heightItem + spacing)) - 1;
}

/// Gives rows to the `WindowSize` items from `wanted` on, moved as little as it takes to cover every item in view.
/// Rows that keep their item are not filled again.
void RecyclerViewUIVertical::UpdateWindow(int wanted, std::vector<Node*> spareRows) {
    const int size = WindowSize();
    const float pitch = heightItem + spacing;
    const int firstSeen = int(std::floor((scrollRect->Offset() - paddingTop) / pitch));
    const int lastSeen = int(std::ceil((scrollRect->Offset() + scrollRect->ViewLength() - paddingTop) / pitch)) - 1;
    const int covering = std::clamp(wanted, std::min(lastSeen - size + 1, firstSeen), firstSeen);
    const int first = std::clamp(covering, 0, Count() - size);

    std::deque<Node*> window(size);
    for (int index = minAppear_; index < EndOfWindow(); ++index) {
        Node* row = rows_[index - minAppear_];
        if (index >= first && index < first + size)
            window[index - first] = row;
        else
            spareRows.push_back(row);
    }
    for (int slot = 0; slot < size; ++slot) {
        if (!window[slot]) window[slot] = PutRow(first + slot, spareRows);
    }
    rows_ = std::move(window);
    minAppear_ = first;
    targetLast_ = EndOfWindow() - 1;
    for (Node* row : spareRows) source_.returnItem(row);
}

Node* RecyclerViewUIVertical::PutRow(int index, std::vector<Node*>& spareRows) {
    Node* row = spareRows.empty() ? source_.takeItem() : spareRows.back();
    if (!spareRows.empty()) spareRows.pop_back();
    Tween::Kill(row, true);
    row->SetParent(scrollRect->content);
    row->setPosition({0, SlotOf(index)});
    row->setWidth(scrollRect->width());
    row->SetActive(true);
    source_.parseItem(row, index);
    return row;
}
