#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace PocketPlace {
Q_NAMESPACE
QML_NAMED_ELEMENT(PocketIndexes)

/// A pocket, by where it lies on the screen.
enum class PocketIndexes {
    None = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 4,
    BottomLeft = 8,
    BottomCenter = 16,
    BottomRight = 32,
};
Q_ENUM_NS(PocketIndexes)

}  // namespace PocketPlace

using PocketIndexes = PocketPlace::PocketIndexes;
