// Every edit the editor offers marks its document modified at once, so that
// closing it asks to save; looking, copying and Cancel in "Theme
// properties" do not; a save clears the mark. A close that comes while the
// question is up is refused.

#include "DocViewIds.h"
#include "EditorIds.h"
#include "FileRetry.h"
#include "LMMessageBox.h"
#include "SoundFixtures.h"
#include "ViewTestSupport.h"

#include <thread>

TEST_F(EditorPaneTest, EveryEditMarksTheDocumentModifiedAndASaveClearsIt)
{
    CEditorMFCDoc* document = Document(0);
    EXPECT_FALSE(document->IsModified()) << "a new document";
    ASSERT_TRUE(document->DoSave(folder_.File(L"Edits.Trivane").c_str(), TRUE));
    const std::wstring image = WriteBmp(L"strip.bmp", 64, 32), wave = folder_.File(L"click.wav");
    const std::string waveBytes = MakeWave(64);
    ASSERT_TRUE(WriteBytesToFile(wave, waveBytes.data(), waveBytes.size()));
    HWND cursor = view_->CursorPane, trail = view_->TrailPane, sounds = view_->SoundsPage;
    // "3" typed over the box's text (a script box says nothing of a text set).
    auto type = [](HWND pane, int box) {
        return [=] {
            SendDlgItemMessageW(pane, box, EM_SETSEL, 0, -1);
            SendDlgItemMessageW(pane, box, WM_CHAR, L'3', 0);
        };
    };
    auto press = [](HWND dialog, int id) { return [=] { Notify(dialog, id); }; };
    auto choose = [this](const std::wstring& file, HWND dialog, int id) {
        return [=] {
            Answer = file;
            Notify(dialog, id);
        };
    };
    // The modal dialog is answered from a second thread.
    auto properties = [this](int button) {
        return [=] {
            const DWORD thread = GetCurrentThreadId();
            std::thread answer([thread, button] {
                HWND dialog = nullptr;
                for (int wait = 0; wait < 500 && !dialog; ++wait, Sleep(10))
                    dialog = DialogOfThread(thread);
                SetDlgItemTextW(dialog, kIdThemeNameBox, button == IDOK ? L"Frost" : L"Dusk");
                PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
            });
            Command(kIdThemeProperties);
            answer.join();
        };
    };
    const struct {
        const char* Edit;
        std::function<void()> Act;
        bool Marks;
    } rows[] = {
        {"another cursor chosen", [this] { view_->ShowCursorPane(4, 0); }, false},
        {"image imported", choose(image, cursor, kIdImportButton), true},
        {"copied", [this] { Command(kIdEditCopy); }, false},
        {"removed", press(cursor, kIdRemoveButton), true},
        {"pasted", [this] { Command(kIdEditPaste); }, true},
        {"hot spot X typed", type(cursor, kIdHotSpotXBox), true},
        {"hot spot Y typed", type(cursor, kIdHotSpotYBox), true},
        {"hot spot centred", press(cursor, kIdCenterButton), true},
        {"hot spot clicked",
         [this] {
             const LMObj* picture = view_->Item(kItemCursorThumbnails + 4);
             view_->CursorGrid->OnLButtonUp(picture->VisibleX + 2, picture->VisibleY + 2, 0);
         },
         true},
        {"frames typed", type(cursor, kIdFramesBox), true},
        {"interval typed", type(view_->EffectPane, kIdIntervalBox), true},
        {"alternate checked", press(view_->EffectPane, kIdAlternateCheck), true},
        {"loop checked", press(cursor, kIdLoopCheck), true},
        {"script typed", type(trail, kIdScriptBox), true},
        {"trails per second typed", type(trail, kIdTrailsPerSecondBox), true},
        {"sound chosen", choose(wave, sounds, kIdBrowseSoundButton), true},
        {"sound removed", press(sounds, kIdRemoveButton), true},
        {"properties, OK", properties(IDOK), true},
        {"properties, Cancel", properties(IDCANCEL), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Edit);
        row.Act();
        EXPECT_EQ(row.Marks, document->IsModified() != FALSE);
        Command(kIdFileSave);
        EXPECT_FALSE(document->IsModified()) << "saved";
    }
    EXPECT_EQ(3, document->FindCursor(4, 0)->Frames) << "the edits reached the item";
}

// A close that reaches the disabled main window while the question is up
// (from the taskbar, say) is refused: it must not free the document the
// question is about.
TEST_F(EditorPaneTest, ACloseWhileTheSaveQuestionIsUpIsRefused)
{
    SendDlgItemMessageW(view_->CursorPane, kIdHotSpotXBox, WM_CHAR, L'3', 0);
    int questions = 0;
    LMSetMessageBoxHandler([&](HWND, const wchar_t*, const wchar_t*, UINT) {
        if (++questions == 1)
            SendMessageW(MainWindow(), WM_CLOSE, 0, 0);
        return IDNO;
    });
    Command(kIdFileClose);
    LMSetMessageBoxHandler(nullptr);
    EXPECT_EQ(1, questions);
    EXPECT_EQ(nullptr, Document(0));
    EXPECT_TRUE(IsWindow(MainWindow()));
}
