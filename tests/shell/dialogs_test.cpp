/*
 * Opens dialogs, message boxes and toasts through the managers on an empty scene, lets game time
 * pass with Wait, and then reads what is open. Callbacks made by Note append words to one shared
 * list, so a joined string tells which of them ran, in what order and how often. The waits are set
 * against the dialogs' opening and closing times, so changing one can move a check to the other
 * side of a transition.
 */
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/dialogs/please_wait_dialog.h"
#include "shell/dialogs/text_area.h"
#include "support/game_test.h"

namespace {

class DialogsTest : public GameTest {
protected:
    DialogsTest() { LoadEmptyScene(); }

    Callback<> Note(const QString& word) {
        return {Owner(), [this, word] { notes << word; }};
    }

    GameManager& manager = GameManager::Instance();
    QStringList notes;
};

TEST_F(DialogsTest, TheWaitDialogRunsItsCallbackOnceWhenItHasClosed) {
    auto* dialog = manager.OnShowDialog<PleaseWaitDialog>({}, Note("buy"));
    Wait(1.3f);
    EXPECT_TRUE(notes.isEmpty());
    Wait(0.2f);
    // Asking again 1.5 seconds in, without a callback, must hand back the same object and leave
    // the first callback to run exactly once.
    EXPECT_EQ(manager.OnShowDialog<PleaseWaitDialog>(), dialog);
    Wait(2);
    EXPECT_EQ(notes.join(' '), "buy");
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(DialogsTest, ADialogShownAgainWhileClosingStaysOpenAndIsListedOnce) {
    auto* dialog = manager.OnShowDialog<PleaseWaitDialog>();
    dialog->OnClosing.Add(Note("closing"));
    // The two shows arrive 0.2 seconds into the closing, so they must turn it round rather than
    // add a second entry to the open list.
    dialog->OnCloseDialog();
    Wait(0.2f);
    manager.OnShowDialog<PleaseWaitDialog>();
    manager.OnShowDialog<PleaseWaitDialog>();
    Wait(0.8f);
    EXPECT_TRUE(dialog->IsActive() && dialog->Alpha() == 1);
    EXPECT_EQ(manager.OpenDialogs().size(), 1);
    Wait(1);
    EXPECT_EQ(notes.join(' '), "closing");
}

TEST_F(DialogsTest, AMissingTemplateIsAnError) {
    EXPECT_FALSE(manager.OnShowDialogAt<BaseDialog>("GUI/Dialogs/Nothing"));
    ExpectError("CAN NOT LOAD DATA BY PATH: GUI/Dialogs/Nothing");
}

TEST_F(DialogsTest, ASceneChangeEndsTheOldDialogsAndUncoversTheScreen) {
    // A QPointer turns null when its object is destroyed, so the check below proves deletion and
    // not mere hiding.
    const QPointer<BaseDialog> old = manager.OnShowDialog<PleaseWaitDialog>({}, Note("buy"));
    LoadingManager::Instance().ShowLoading(true);
    manager.OnChangingScene.Add(Note("changing"));
    manager.OnLoadScene("EmptyScene", Note("loaded"));
    // Asked for while the first load is still pending, this one is dropped together with its
    // callback, and "buy" is missing from the notes too.
    manager.OnLoadScene("EmptyScene", Note("second"));
    Wait(2);
    EXPECT_EQ(notes.join(' '), "changing loaded");
    EXPECT_FALSE(old);
    EXPECT_FALSE(Find<Blocker>());
}

TEST_F(DialogsTest, AMessageBoxGivesOneAnswerAndMayOpenTheNext) {
    MessageBox& box = MessageBox::Instance();
    box.ShowMessageBox("First", "?").SetEvent({Owner(), [&] { box.ShowMessageBox("Second", "!"); }}, Note("no"));
    Wait(0.4f);
    Tap("messageYes");
    // A click straight after the answer must not count as another answer.
    box.btnLeft->Click();
    box.ShowMessageBox("Third", "!").SetEvent({Owner(), [&] { box.ShowMessageBox("Fourth", "!"); }});
    Wait(0.4f);
    Tap("messageOk");
    Wait(1);
    EXPECT_TRUE(Shows("Fourth"));
    Tap("messageOk");
    Wait(1);
    EXPECT_FALSE(box.canvasGroup->IsActive());
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(DialogsTest, EscapeClicksTheCloseButtonUnlessABoxCoversIt) {
    World::Instantiate("Kit/ScreenFrame", manager.GetScene()->dialog);
    Find<Button>("close")->onClick.Add(Note("closed"));
    PressKey(Qt::Key_Escape);
    MessageBox::Instance().ShowMessageBox("Stop", "!");
    Wait(0.4f);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(notes.join(' '), "closed");
}

TEST_F(DialogsTest, WaitingToastsComeNewestFirst) {
    for (const char* text : {"one", "two", "three"}) TextArea::Instance().ShowMessage(text);
    Wait(1);
    // "one" is already on screen when the others arrive, so only the two waiting toasts are
    // reversed.
    for (const char* text : {"one", "three", "two"}) {
        EXPECT_TRUE(Shows(text));
        Wait(2.4f);
    }
}

}  // namespace
