#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& text, std::ostream* out);

/// The fixture of every test that needs a world. An error line or QML warning that the test does not expect fails it.
class GameTest : public testing::Test, public Harness {
protected:
    /// Checks that an error holding `text` has been logged, and forgives those that do.
    void ExpectError(const QString& text);
    /// Checks that the tutorial's frame holds all of `control` that is on the screen, each of its words and pictures,
    /// and that the whole of its gold edge is on the screen too.
    void ExpectFrameEncloses(QQuickItem* control) const;
    /// An object to own the test's callbacks.
    QObject* Owner() { return &owner_; }

    void TearDown() override;

private:
    QObject owner_;
    QStringList unexpected_;
};
