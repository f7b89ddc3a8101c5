/*
 * Lays the active pages end to end, one view length apart, and brings the scroll to rest on one of
 * them. Drags and buttons choose through LerpToPage, which records the target; Update then moves
 * the offset there frame by frame. SetPagePositions has to run first, since a choice made with no
 * pages counted is dropped. The derived pager repaints its icons as the nearest page changes.
 */
#include "shell/widgets/page_view.h"

#include <cmath>

#include "platform/engine/clock.h"

void ScrollPageView::SetPagePositions() {
    std::vector<Node*> pages = scroll->content->Children();
    std::erase_if(pages, [](const Node* page) { return !page->IsActiveSelf(); });
    pageCount_ = int(pages.size());
    scroll->SetContentLength(OffsetOf(pageCount_));
    for (int index = 0; index < pageCount_; ++index) {
        pages[index]->setPosition(scroll->PlaceAlong(OffsetOf(index), scroll->ViewLength()));
        pages[index]->setSize(scroll->size());
    }
}

void ScrollPageView::SetPage(int page) {
    // This clamps and records the page without telling the callback; the glide it starts is
    // cancelled in favour of a jump.
    LerpToPage(page, false);
    lerp_ = false;
    scroll->SetOffset(OffsetOf(currentPage_));
}

void ScrollPageView::LerpToPage(int page, bool onCallback) {
    if (pageCount_ == 0) return;
    currentPage_ = std::clamp(page, 0, pageCount_ - 1);
    lerp_ = pageChosen_ = true;
    if (onCallback) callbackSelect_(currentPage_);
}

int ScrollPageView::GetNearestPage() const {
    if (pageCount_ == 0 || scroll->ViewLength() <= 0) return currentPage_;
    // Subtracting a half before rounding up leaves an exact tie on the lower page: 1.5 gives 1,
    // 1.6 gives 2.
    return std::clamp(int(std::ceil(scroll->Offset() / scroll->ViewLength() - 0.5f)), 0, pageCount_ - 1);
}

void ScrollPageView::Awake() {
    scroll->onBeginDrag.Add(this, &ScrollPageView::OnBeginDrag);
    scroll->onDrag.Add(this, [this] { SetPageSelection(GetNearestPage()); });
    scroll->onEndDrag.Add(this, &ScrollPageView::OnEndDrag);
    connect(scroll, &QQuickItem::widthChanged, this, &ScrollPageView::OnResized);
    connect(scroll, &QQuickItem::heightChanged, this, &ScrollPageView::OnResized);
    scroll->onDirectionChanged.Add(this, &ScrollPageView::OnResized);
}

void ScrollPageView::Start() {
    SetPagePositions();
    SetPage(pageChosen_ ? currentPage_ : startingPage);
}

void ScrollPageView::Update() {
    constexpr float kArrived = 0.5f;
    if (!lerp_) return;
    const float target = OffsetOf(currentPage_);
    // The cap keeps a long frame from overshooting: at a rate of 10, a frame of 0.2 seconds would
    // otherwise move twice the remaining distance.
    const float offset = std::lerp(scroll->Offset(), target, std::min(decelerationRate * Clock::DeltaTime(), 1.0f));
    lerp_ = std::abs(target - offset) >= kArrived;
    scroll->StopMovement();
    scroll->SetOffset(lerp_ ? offset : target);
    SetPageSelection(GetNearestPage());
}

void ScrollPageView::OnBeginDrag() {
    lerp_ = false;
    dragStartTime_ = Clock::Time();
    dragStartOffset_ = scroll->Offset();
}

void ScrollPageView::OnEndDrag() {
    const float moved = scroll->Offset() - dragStartOffset_;
    const bool flicked = Clock::Time() - dragStartTime_ < fastSwipeThresholdTime &&
                         std::abs(moved) > float(fastSwipeThresholdDistance) && std::abs(moved) < scroll->ViewLength();
    // currentPage_ is still the page chosen before the drag, so a quick 150 units from page 1 in a
    // view of 1000 turns to page 2, although page 1 is nearer.
    LerpToPage(flicked ? currentPage_ + (moved > 0 ? 1 : -1) : GetNearestPage(), true);
}

void ScrollPageView::OnResized() {
    // Without this, a resize before the first layout would mark page 0 as chosen, and Start would
    // then ignore startingPage.
    if (pageCount_ == 0) return;
    SetPagePositions();
    SetPage(currentPage_);
}

void PageView::InitPageSelection() {
    pageSelectionImages_.clear();
    // No page has this index, so the next selection repaints the icons even if the page is the
    // same.
    selected_ = -1;
    if (!pageSelectionIcons) return;
    for (Picture* icon : pageSelectionIcons->Children<Picture>()) {
        if (icon->IsActiveSelf()) pageSelectionImages_ << icon;
    }
    if (pageSelectionImages_.size() == PageCount()) return;
    Log::Warning("Different count of pages and selection icons - will not show page selection");
    pageSelectionImages_.clear();
}

void PageView::SetPageSelection(int page) {
    if (std::exchange(selected_, page) == page || pageSelectionImages_.isEmpty()) return;
    for (int index = 0; index < pageSelectionImages_.size(); ++index) {
        if (Picture* icon = pageSelectionImages_[index]) icon->SetSprite(index == page ? selectedPage : unselectedPage);
    }
    callbackSelect_(page);
}

void PageView::Start() {
    ScrollPageView::Start();
    InitPageSelection();
    SetPageSelection(CurrentPage());
    if (nextButton) nextButton->onClick.Add(this, &PageView::NextScreen);
    if (prevButton) prevButton->onClick.Add(this, &PageView::PreviousScreen);
}
