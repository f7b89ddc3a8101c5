#pragma once

#include "player_data/widgets/i_booster.h"
#include "shell/home/base_icon.h"

/// The home screen's slot for one kind of box: it shows how many there are, and opens one on a tap.
class IconBoxBooster : public IBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The template livens the slot up while this holds.
    OBSERVED(bool, haveBoxes, HaveBoxes, false)

    void ParseBoostValue(qint64 value) override;
    Q_INVOKABLE void OnClick();
    /// Runs whenever the slot's amount changes.
    void SetCallbackWhenHaveBox(Callback<> callback) { callbackHaveBox_ = std::move(callback); }
    /// Starts the slot's animation from its beginning.
    void UpdateAnim() { Q_EMIT animRestarted(); }
    Q_SIGNAL void animRestarted();

private:
    Callback<> callbackHaveBox_;
};

/// The row of box slots.
class BoxesUIPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_LIST(IconBoxBooster, iconBoxes)

    /// Null past the end.
    IconBoxBooster* GetIconBox(int index) const { return iconBoxes.value(index); }

protected:
    /// The slots that hold boxes wobble together: each change of an amount starts all of them again.
    void OnEnable() override;
    void Start() override { UpdateAnim(); }

private:
    void UpdateAnim();
};

/// For a layout with no room for the slots: an icon that fades their panel in, marked while there is a box to open.
class IconBox : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, canGroupPanel)

    void OnClickIcon() override;
    Q_INVOKABLE void OffPanel();

protected:
    void Init() override { OffPanel(); }
    void CustomUpdate() override;
};

/// The way to the box shop, with the number of shop boxes that wait there to be opened.
class IconShopBoxV2 : public NotiIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtNumBox)
    /// Reads "open" or "buy".
    WIRED(Label, txtBox)

    Q_INVOKABLE void OnClickShopBox();

protected:
    void Init() override;
    void Clear() override;

private:
    void OnChangeValue(qint64 amount);
};
