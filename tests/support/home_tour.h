#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "support/harness.h"

/// The buttons of the home screen that open a dialog, after the tab that shows them.
struct HomeTab {
    QString tab;
    QStringList dialogButtons;
};

extern const std::vector<HomeTab> kHomeDialogs;

/// Opens a dialog by `open`, and closes it by Escape where it takes one, along with any ad that its closing brings.
/// Returns whether a dialog opened.
bool OpenAndClose(Harness& game, const std::function<void()>& open);

/// Opens every dialog of the home screen in turn and closes it, by Escape where it takes one, along with any ad that
/// its closing brings. Returns the buttons that opened no dialog.
QStringList OpenAndCloseEveryHomeDialog(Harness& game);

/// What out of sight, hidden or faded away, still changes over some frames, and what is set to move there: QML
/// animations and particles.
QStringList MovingOutOfSight(Harness& game);
