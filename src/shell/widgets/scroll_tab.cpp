/*
 * Keeps the highlighted tab and one long scroll in step, both ways. Choosing a tab initialises its
 * page and the next one and glides to the measured offset; while the scroll has velocity, Update
 * moves the highlight one neighbour at a time. Both paths share tabCurrentIndex and the offsets in
 * lstPosItems_, which go stale if page heights change until CaculSizeScrollRect runs again.
 */
#include "shell/widgets/scroll_tab.h"

#include "platform/engine/tween.h"

namespace {

constexpr float kGlideSeconds = 0.5f;
/// Canvas units before a page's place at which its tab lights up.
constexpr float kSelectionMargin = 40;

}  // namespace

void ScrollTabContent::OnInit() {
    TabContent::OnInit();
    isInited_ = true;
    ParseData();
}

void ScrollTabContent::OnShow(int index, std::any showData) {
    TabContent::OnShow(index, std::move(showData));
    ParseData();
}

void ScrollTabContent::ParseData() {
    parsing_.Stop();
    parsing_ = StartRoutine(IeParseItems());
}

Routine ScrollTabContent::IeParseItems() {
    co_await EndOfFrame();
}

void ScrollTab::ChangeTab(int index, std::any data) {
    if (DeferUntilInit(index, data)) return;
    if (index == tabCurrentIndex) return InitTabOnce(index);

    if (TabContent* leaving = contents.value(tabCurrentIndex)) leaving->OnHide(tabCurrentIndex);
    if (tabs.value(index) && contents.value(index)) {
        tabs[index]->SetOn(true);
        current = contents[index];
        InitTabOnce(index);
        // tabCurrentIndex still names the tab being left here; it is updated only at the end.
        current->OnShow(tabCurrentIndex, std::move(data));
        InitTabOnce(index + 1);  // it shows below the chosen page
        MovePosIndex(index);
    }
    tabCurrentIndex = index;
}

void ScrollTab::MovePosIndex(int index) {
    if (index < 0 || index >= lstPosItems_.size()) return;
    scroll->StopMovement();
    Tween::Kill(scroll);
    Tween::Value(scroll, scroll->Offset(), lstPosItems_[index], kGlideSeconds, [this](float offset) {
        scroll->SetOffset(offset);
    }).OnComplete(scroll, &ScrollView::StopMovement);
}

void ScrollTab::InitTab(int index) {
    if (TabContent* page = contents.value(index)) page->OnInit();
}

void ScrollTab::CaculSizeScrollRect() {
    verLayout->Arrange();
    lstPosItems_.clear();
    for (const TabContent* page : contents) {
        // A page near the bottom cannot reach the top of the view: with a MaxOffset of 1500, one
        // lying at 1800 gets 1500.
        lstPosItems_ << std::min(float(page->mapToItem(scroll->content, {}).y()), scroll->MaxOffset());
    }
}

Routine ScrollTab::IeCalSizeScrollRect() {
    co_await EndOfFrame();
    CaculSizeScrollRect();
}

void ScrollTab::Update() {
    if (const float velocity = scroll->Velocity(); velocity != 0 && !lstPosItems_.isEmpty())
        FollowScroll(velocity > 0 ? 1 : -1);
}

void ScrollTab::InitTabOnce(int index) {
    if (const auto* page = qobject_cast<ScrollTabContent*>(contents.value(index)); page && !page->IsInited())
        InitTab(index);
}

void ScrollTab::FollowScroll(int direction) {
    const int neighbour = tabCurrentIndex + direction;
    if (!contents.value(neighbour) || !tabs.value(neighbour)) return;
    // This comes before the margin test, so the neighbour starts filling before its tab lights up.
    InitTabOnce(neighbour);
    // Multiplying by direction makes one test serve both ways: a page at 1000 lights up past
    // offset 960 when direction is 1, and below 1040 when it is -1.
    if ((lstPosItems_[neighbour] - scroll->Offset()) * float(direction) >= kSelectionMargin) return;
    tabCurrentIndex = neighbour;
    tabs[neighbour]->SetOn(true);
}
