#pragma once

#include "platform/ui/picture.h"

/// The ring round a seat's avatar that fills as its shot clock runs down.
class ITimer : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED_OPTIONAL(Picture, m_Image)

    /// The share of the clock that is spent.
    void SetValue(float fillAmount) {
        if (m_Image) m_Image->SetFillAmount(fillAmount);
    }
};
