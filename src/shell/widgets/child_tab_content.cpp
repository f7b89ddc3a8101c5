/*
 * Shows a row in batches: initialising enlarges the first batch on a wide screen, and each request
 * for more raises countShow, restarts the parsing routine and glides the scroll towards the end
 * expected for the new count.
 */
#include "shell/widgets/child_tab_content.h"

#include "platform/engine/screen.h"
#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "shell/sound/sound_manager.h"

void ChildTabContent::OnInit() {
    onInited_ = true;
    scroll->onDrag.Add(this, &ChildTabContent::OnDragScroll);
    const float widthInPixels = Screen::Width() * Screen::PixelsPerUnit();
    // A width of 2580 gives 2580 / 215 / 6 - 0.5 = 1.5, and the cast drops the fraction, adding
    // one item.
    countShow += int(widthInPixels / 215 / 6 - 0.5f);
    ParseData();
}

void ChildTabContent::ParseData() {
    btMore->SetActive(false);
    parsing_.Stop();
    parsing_ = StartRoutine(IeParseItems());
}

void ChildTabContent::OnShowMore() {
    constexpr float kGlideSecondsPerItem = 0.1f;
    countShow += countPerMore;
    ParseData();
    callbackShowMyTab_();
    callbackMore_();

    // This is the end of a full row: 15 items in a view of 1000 give 3150 - 1000 = 2150.
    const float end = kItemPitch * float(countShow) - scroll->ViewLength();
    Log::Info(Format("pos move {0}", -end));
    scroll->StopMovement();
    Tween::Kill(scroll);
    // The row is still growing, and may have fewer items than it asks for.
    const auto glide = [this](float offset) { scroll->SetOffset(std::clamp(offset, 0.0f, scroll->MaxOffset())); };
    Tween::Value(scroll, scroll->Offset(), end, float(countShow) * kGlideSecondsPerItem, glide);
}

void ChildTabContent::OnClickMore() {
    OnShowMore();
    SoundManager::Instance().PlayButtonClick();
}

Routine ChildTabContent::IeParseItems() {
    co_await EndOfFrame();
}

void ChildTabContent::LoadBtMore() {
    if (!btMore->IsActive()) return;
    btMore->SetAsLastSibling();
    Tween::Scale(btMore, 1, 0.25f).From(0).Ease(QEasingCurve::OutBack);
}

void ChildTabContent::OnDragScroll() {
    // A glide left running would keep setting the offset against the drag.
    Tween::Kill(scroll);
}
