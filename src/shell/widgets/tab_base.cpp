/*
 * Opens one page of a strip at a time. A press on a tab, or `ChangeTab` from code, hides the
 * current page, switches the matching tab on and shows the page with the same `tabIndex`. Requests
 * made before `Init` are kept, and the latest one decides the first page.
 */
#include "shell/widgets/tab_base.h"

#include "shell/sound/sound_manager.h"

namespace {

template <class T>
T* WithTabIndex(const QList<T*>& items, int index) {
    const auto found = std::ranges::find(items, index, &T::tabIndex);
    return found == items.end() ? nullptr : *found;
}

}  // namespace

void Tab::Init(TabBase* strip) {
    tabBase_ = strip;
    onValueChanged.Add(this, &Tab::OnClickChangeTab);
}

void Tab::OnClickChangeTab(bool isOn) {
    if (!isOn) return;
    if (tabBase_) tabBase_->ChangeTab(tabIndex);
    if (!tabBase_ || !tabBase_->IsOpening()) SoundManager::Instance().PlayButtonClick();
}

void TabContent::OnShow(int, std::any showData) {
    data = std::move(showData);
    Panel()->SetActive(true);
    AnimationShow();
}

void TabContent::OnHide(int) {
    AnimationHide();
}

void TabBase::Init() {
    for (Tab* tab : tabs) tab->Init(this);
    // Set before the call below, or `DeferUntilInit` would store the request again and open
    // nothing.
    initialized_ = true;
    opening_ = true;
    ChangeTab(nextTab_, nextData_);
    opening_ = false;
}

void TabBase::ChangeTab(int index, std::any data) {
    if (DeferUntilInit(index, data) || index == tabCurrentIndex) return;
    if (current) current->OnHide(index);
    // Raises the tab's event, which re-enters with empty data; the `OnShow` below runs afterwards,
    // so the caller's data arrives last.
    if (Tab* tab = WithTabIndex(tabs, index)) tab->SetOn(true);
    if (TabContent* page = WithTabIndex(contents, index)) {
        page->SetActive(true);
        page->OnShow(tabCurrentIndex, std::move(data));
        current = page;
    }
    tabCurrentIndex = index;
}

bool TabBase::DeferUntilInit(int index, std::any& data) {
    if (initialized_) return false;
    nextTab_ = index;
    nextData_ = std::move(data);
    return true;
}
