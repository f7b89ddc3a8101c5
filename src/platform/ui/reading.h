#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

/// The reading direction of the current language, for the kit: `Reading.rightToLeft` mirrors a row that leads with an
/// icon and a bar that fills from its start.
class Reading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool rightToLeft READ RightToLeft NOTIFY rightToLeftChanged)
public:
    Reading();

    bool RightToLeft() const { return rightToLeft_; }
    /// A horizontal offset from a centre, counted in the reading direction: for code that places a node along a
    /// mirrored bar.
    static float Forward(float x);

signals:
    void rightToLeftChanged();

private:
    void Follow();

    bool rightToLeft_ = false;
};
