#pragma once

#include "platform/engine/node.h"

/// A feature's button on the home screen. It follows its data only while it is shown.
class BaseIcon : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The base plays the click.
    Q_INVOKABLE virtual void OnClickIcon();

protected:
    virtual void Init() {}
    virtual void Clear() {}
    void OnEnable() override { Init(); }
    void OnDisable() override { Clear(); }
};

/// An icon with a dot that asks for attention.
class NotiIcon : public BaseIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, noti)

    virtual void OnNoti(bool onNoti) { noti->SetActive(onNoti); }

protected:
    virtual void CustomUpdate() {}
    void Update() override { CustomUpdate(); }
};
