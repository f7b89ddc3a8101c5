#pragma once

#include <any>

#include "platform/ui/toggle.h"

class TabBase;

/// The toggle that opens one page of a strip.
class Tab : public Toggle {
    Q_OBJECT
    QML_ELEMENT
public:
    Tab() { exclusive = true; }

    TUNED(int, tabIndex, 0)

    virtual void Init(TabBase* strip);

protected:
    virtual void OnClickChangeTab(bool isOn);

    TabBase* tabBase_ = nullptr;
};

/// One page of a strip.
class TabContent : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    TUNED(int, tabIndex, 0)
    /// What is shown and hidden; the page itself when the template names nothing else.
    WIRED_OPTIONAL(Node, panel)

    virtual void OnInit() {}
    /// `index` is the page that was on show before, or -1.
    virtual void OnShow(int index, std::any showData);
    /// The base only runs `AnimationHide`; a page that is to disappear ends that with `OnCompleteHide`.
    virtual void OnHide(int index);
    virtual void Clear() { Panel()->SetActive(false); }

protected:
    virtual void AnimationShow() {}
    virtual void OnCompleteShow() {}
    virtual void AnimationHide() {}
    virtual void OnCompleteHide() { Panel()->SetActive(false); }
    void Start() override { OnInit(); }
    Node* Panel() { return panel ? panel : this; }

    std::any data;
};

/// A strip of tabs and their pages. Switching a tab on from code raises its event, so `ChangeTab` re-enters once.
class TabBase : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_LIST(Tab, tabs)
    WIRED_LIST(TabContent, contents)

    virtual void Init();
    /// Before `Init` the last request is kept for it.
    virtual void ChangeTab(int index, std::any data = {});
    int CurrentIndex() const { return tabCurrentIndex; }
    TabContent* Current() const { return current; }
    /// True while `Init` opens the first page: nobody pressed a tab, so none clicks.
    bool IsOpening() const { return opening_; }

protected:
    void Start() override { Init(); }
    /// True when the strip is not ready and has kept the request.
    bool DeferUntilInit(int index, std::any& data);

    TabContent* current = nullptr;
    int tabCurrentIndex = -1;

private:
    int nextTab_ = 0;
    std::any nextData_;
    bool initialized_ = false;
    bool opening_ = false;
};
