/*
 * Runs the cue shop: the dialog with its fly-in and purchase sparks, and the tabs that list cues
 * in recycled rows. A tab fills its list when enabled, hands the rows back when disabled, and
 * listens to the cue manager from Awake on, so a hidden tab also learns of purchases. The recycler
 * reads `datas` by index, so the list and the recycler must change together.
 */
#include "cues/cue_shop/shop_cue_dialog.h"

#include "cues/collection/cue_manager.h"
#include "cues/cue_shop/cues_info_dialog.h"
#include "cues/cue_shop/shop_cue_item.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "services/logging/log_behavior.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kPanelFlySeconds = 0.5f;
constexpr QVector2D kPanelFlyFrom(0, -260);

constexpr int kSparks = 28;
constexpr float kSparkSpreadSeconds = 0.5f;
constexpr float kSparkFlySeconds = 0.4f;

}  // namespace

void ShopCueDialog::OpenOwnedCues() {
    GameManager::Instance().OnShowDialog<ShopCueDialog>(Signal{kOwnedTab});
}

void ShopCueDialog::OnShow(Callback<> callback) {
    // Set before the base class takes over, because AnimationShow and AnimationHide read it.
    transitionTime = kPanelFlySeconds;
    BaseDialog::OnShow(std::move(callback));
    if (data) tabController->ChangeTab(data->index);
}

void ShopCueDialog::ClickCloseDialog() {
    OnCloseDialog();
    SoundManager::Instance().Play("snd_PanelIn");
}

void ShopCueDialog::OnClickCuesInfo() {
    GameManager::Instance().OnShowDialog<CuesInfoDialog>();
    SoundManager::Instance().PlayButtonClick();
    LogBehavior::LogPush("CueInfo");
}

// The sparks are children of the dialog and not of the row, so they outlive the row that
// CuesTierTab removes straight afterwards.
void ShopCueDialog::AnimateBuyItem(const Node& row) {
    Random& random = Random::Main();
    for (int made = 0; made < kSparks; ++made) {
        auto* spark = Node::Create<Picture>(this);
        spark->SetSprite("Art/Effects/spark");
        spark->setSize({44, 44});
        const float across = random.Range(-0.5f, 0.5f);
        // Picks a random point within the row, converted to world units. A spark starts at 80% of
        // that offset and drifts out to all of it: with an offset of 5 units it goes from 4 to 5
        // in half a second, then flies to the target.
        const QVector2D offset = row.Size() * QVector2D(across, random.Range(-0.5f, 0.5f)) / kWorldUnit;
        spark->SetWorldPosition(row.WorldPosition() + offset * 0.8f);
        Sequence(spark)
            .Append(Tween::Move(spark, row.WorldPosition() + offset, kSparkSpreadSeconds))
            .Append(Tween::Move(spark, transFlyTo->WorldPosition(), kSparkFlySeconds).Ease(QEasingCurve::InQuad))
            .OnComplete(spark, &Node::Destroy);
    }
    // Shared by all the sparks: the sound comes at 0.5 seconds as they set off, and the burst at
    // 0.9 as they arrive.
    Sequence(this)
        .InsertCallback(kSparkSpreadSeconds, [] { SoundManager::Instance().Play("sfx_ls_yellow"); })
        .InsertCallback(kSparkSpreadSeconds + kSparkFlySeconds, [this] { transFlyTo->Play(); });
}

void ShopCueDialog::AnimationShow() {
    Tween::LocalMove(panel, {}, transitionTime)
        .From(kPanelFlyFrom)
        .Ease(QEasingCurve::InOutCubic)
        .OnComplete(this, &ShopCueDialog::OnCompleteShow);
    // Goes by the panel's id instead of the dialog's. The move beside it lasts equally long and is
    // the one that reports completion.
    Tween::Fade(this, 1, transitionTime).From(0).Ease(QEasingCurve::InOutCubic).Id(panel);
    SoundManager::Instance().Play("snd_PanelIn");
}

void ShopCueDialog::AnimationHide() {
    Tween::LocalMove(panel, kPanelFlyFrom, transitionTime)
        .Ease(QEasingCurve::InOutCubic)
        .OnComplete(this, &ShopCueDialog::OnCompleteHide);
    Tween::Fade(this, 0, transitionTime).Ease(QEasingCurve::InOutCubic).Id(panel);
}

void ShopCuesTab::Awake() {
    CueManager& cues = CueManager::Instance();
    cues.OnCardBought.Add(this, [this](const QString& id) {
        // The mark does not reorder the rows now on screen. It is read at the next Rebuild, where
        // it decides whether the rows may fade in.
        if (listedIds_.contains(id)) outOfDate_ = true;
        recyclerView->Refresh();
    });
    cues.OnCueChanged.Add(this, [this](const CueData&) { recyclerView->Refresh(); });
    cues.OnCueBought.Add(this, [this](const QString& id) {
        outOfDate_ = true;
        // A hidden tab needs nothing more than the mark, since OnEnable lists its cues again.
        if (IsActive()) OnCueBought(id);
    });
}

void ShopCuesTab::OnDisable() {
    // The offset has to be read before the list is emptied, while the recycler still has its full
    // length. Binding the empty list then leaves the tab without rows.
    keptOffset_ = recyclerView->scrollRect->Offset();
    datas.clear();
    Bind();
}

void ShopCuesTab::Rebuild(float offset) {
    datas = ListCues();
    listedIds_.clear();
    for (const CueData* cue : datas) listedIds_ << cue->id;
    const bool changed = std::exchange(outOfDate_, false);
    // True only while Bind and SetOffset below put rows on screen, so rows brought in by later
    // scrolling appear at once. `outOfDate_` starts as true, which makes the first opening count
    // as a change.
    filling_ = FadesRowsIn() && changed;
    Bind();
    ScrollView& scroll = *recyclerView->scrollRect;
    // If the kept offset is 900 but the shorter list scrolls no further than 600, the tab opens at
    // 600.
    scroll.SetOffset(std::min(offset, scroll.MaxOffset()));
    filling_ = false;
}

void ShopCuesTab::Bind() {
    recyclerView->Init({
        .parseItem = [this](Node* row,
                            int index) { static_cast<ShopCueItem*>(row)->ParseData(*datas[index], filling_); },
        .getCount = [this] { return int(datas.size()); },
        .takeItem = [] { return ShopCueCacher::Instance().RequestItem(); },
        .returnItem = [](Node* row) { ShopCueCacher::Instance().ReturnItem(row); },
    });
}

CueList CuesTierTab::ListCues() const {
    using Sort = CueManager::SortType;
    const CueList locked =
        CueManager::Instance().GetDatasByTierKind(CueTier(tier), CueKind::NotUnlocked, CueManager::FilterNotHidden);
    if (CueTier(tier) == CueTier::Country) return CueManager::SortDataComplex(locked, {Sort::Country});
    return CueManager::SortDataComplex(locked, {Sort::CardsRatioDown, Sort::PriceUp});
}

void CuesTierTab::OnCueBought(QString id) {
    const auto bought = std::ranges::find(datas, id, &CueData::id);
    // The purchase may belong to another tier, in which case this list has nothing to remove.
    if (bought == datas.end()) return;
    // Must run before the removal, while the row still shows the cue and has its position. A cue
    // scrolled out of view has no row and so no sparks.
    for (const ShopCueItem* row : FindAll<ShopCueItem>(this)) {
        if (row->Data() == *bought) mainDialog->AnimateBuyItem(*row);
    }
    // Taken before the erase, which invalidates the iterator. The list shrinks first, so the
    // recycler finds the remaining cues at their new indices.
    const int index = int(bought - datas.begin());
    datas.erase(bought);
    recyclerView->RemoveItem(index, true);
}

CueList CuesKindTab::ListCues() const {
    CueList owned = CueManager::Instance().GetDatasByKindExtend(CueKind::Unlocked);
    SortCuesBy(owned, CueManager::CueValueSelector, std::greater{});
    return owned;
}
