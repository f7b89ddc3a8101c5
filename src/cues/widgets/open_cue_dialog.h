#pragma once

#include "cues/widgets/cue_stats_panel.h"
#include "platform/ui/button.h"
#include "shell/dialogs/base_dialog.h"

/// The words of a use button: the dialogs' own, or the translated ones of the shop's rows.
enum class UseWords { Plain, Terms };
/// Makes `button` offer to use `cue`, or say that it is in use.
void ShowUseState(const CueData& cue, Button* button, Label* caption, UseWords words = UseWords::Plain);

/// A cue to present: the collection's record, and the level whose bars it shows when that is not the record's own, as
/// for a prize, which shows what it gave however far the player has raised the cue since.
struct NewCue {
    const CueData* cue = nullptr;
    std::optional<int> level;

    NewCue(const CueData* cue = nullptr, std::optional<int> level = std::nullopt) : cue(cue), level(level) {}
};

/// Presents a cue that the player has just got, and offers to play with it.
class OpenCueDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/OpenCue/OpenCueDialog";

    WIRED(CueStatUI, plate)
    WIRED(Button, btnUse)
    WIRED(Label, txtUse)
    NewCue data;

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void ClickUsing();

protected:
    void OnCompleteHide() override;
};

/// Offers a better cue for one match, in return for a video. The match is paused while it shows.
class TryCueDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/OpenCue/TryCueDialog";

    WIRED(CueStatUI, plate)
    /// The trial plays with the level after this record's.
    CueData data;

    void OnShow(Callback<> callback) override;
    void OnHide() override;
    Q_INVOKABLE void ClickTryCue();

private:
    void OnVideoEnded(bool watched);
};
