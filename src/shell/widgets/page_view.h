#pragma once

#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"

/// A pager: the nodes in its scroll view's content become pages of the view's size, and a drag ends on one of them.
class ScrollPageView : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(ScrollView, scroll)
    TUNED(int, startingPage, 0)
    /// A drag that is quicker (seconds) and longer (canvas units) than these turns the page.
    TUNED(float, fastSwipeThresholdTime, 0.3f)
    TUNED(int, fastSwipeThresholdDistance, 100)
    TUNED(float, decelerationRate, 10)

    /// `callback` hears the page that has been chosen.
    void Init(Callback<int> callback) { callbackSelect_ = std::move(callback); }
    /// Lays out the active pages as they now are. Call it after adding or removing some.
    void SetPagePositions();
    void SetPage(int page);
    void LerpToPage(int page, bool onCallback);
    Q_INVOKABLE void NextScreen() { LerpToPage(currentPage_ + 1, true); }
    Q_INVOKABLE void PreviousScreen() { LerpToPage(currentPage_ - 1, true); }
    int GetNearestPage() const;
    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return pageCount_; }

protected:
    virtual void SetPageSelection(int) {}
    void Awake() override;
    void Start() override;
    void Update() override;

    Callback<int> callbackSelect_;

private:
    float OffsetOf(int page) const { return float(page) * scroll->ViewLength(); }
    void OnBeginDrag();
    void OnEndDrag();
    void OnResized();

    int pageCount_ = 0;
    int currentPage_ = 0;
    bool lerp_ = false;
    bool pageChosen_ = false;
    double dragStartTime_ = 0;
    float dragStartOffset_ = 0;
};

/// A pager with optional buttons and a row of indicator icons.
class PageView : public ScrollPageView {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_OPTIONAL(Button, prevButton)
    WIRED_OPTIONAL(Button, nextButton)
    /// The parent of one active `Picture` for each page.
    WIRED_OPTIONAL(Node, pageSelectionIcons)
    TUNED(QString, unselectedPage, "Art/Kit/page_off")
    TUNED(QString, selectedPage, "Art/Kit/page_on")

    /// Takes the icons as they now are. Call it after `SetPagePositions`.
    void InitPageSelection();
    void SetPageSelection(int page) override;

protected:
    void Start() override;

private:
    QList<QPointer<Picture>> pageSelectionImages_;
    int selected_ = -1;
};
