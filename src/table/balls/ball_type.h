#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace BallKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(BallType)

/// A ball's group or special role. A ball made at run time comes from the template named after its type.
enum class BallType {
    WHITE = 0,
    SOLID = 7,
    BLACK = 8,
    STRIPE = 15,
    REDCUSTOM = 20,
    BLUECUSTOM = 30,
    YELLOWCUSTOM = 40,
    BOMB = 70,
    ABSORB = 71,
    SINGULARITY = 72,
    JIANGYOU = 73,
    DEMON = 74,
    LUCKY = 75,
    NONE = 99,
};
Q_ENUM_NS(BallType)

}  // namespace BallKind

using BallType = BallKind::BallType;
