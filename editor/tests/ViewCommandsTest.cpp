// The sounds page and the view's commands: theme properties, copy and
// paste, Apply, and Save and Apply.

#include "ChildProcess.h"
#include "DibCanvas.h"
#include "DocViewIds.h"
#include "EditorIds.h"
#include "EditorTexts.h"
#include "SoundFixtures.h"
#include "ThemeLocations.h"
#include "ThemeMessages.h"
#include "ViewTestSupport.h"

#include <thread>

namespace {

// Turns a text that may hold no pointer into "(null)", so a text stored as absent is told apart
// from one stored as an empty string when the saved theme is compared.
std::wstring TextOf(const HeapText& text)
{
    return text ? text.get() : L"(null)";
}

// Pixels of sound row 6 that differ from its background.
int RowInk(HWND page)
{
    // Draws row 6 as the list's owner-draw handler would, by sending WM_DRAWITEM to the page with
    // a 160 x 16 canvas. Every pixel unlike the top-left one counts as ink.
    DibCanvas canvas(160, 16);
    DRAWITEMSTRUCT item = {ODT_LISTBOX, kIdSoundList,    6, ODA_DRAWENTIRE, 0, nullptr,
                           canvas.Dc(), {0, 0, 159, 15}, 0};
    SendMessageW(page, WM_DRAWITEM, kIdSoundList, reinterpret_cast<LPARAM>(&item));
    int ink = 0;
    // One index walks the whole canvas: x is at % width and y is at / width, so index 170 is pixel
    // (10, 1).
    for (int at = 0; at < canvas.Width() * canvas.Height(); ++at)
        ink += canvas.Pixel(at % canvas.Width(), at / canvas.Width()) != canvas.Pixel(0, 0);
    return ink;
}

}  // namespace

TEST_F(EditorPaneTest, SoundsPlayFromMemoryOnlyAsWholeWavesAndStopBeforeTheirBufferGoes)
{
    CTheme& theme = *Document(0)->Theme;
    // The predicate is true only while event 6 has a sound and the pointer is that sound's buffer.
    // It is evaluated on each call, so it follows every replacement and removal made below.
    world_.Holds = [&theme](const void* data) {
        return theme.GetSound(6) && theme.GetSound(6)->Data.get() == data;
    };
    HWND page = view_->SoundsPage;
    auto browse = [&](const wchar_t* name) {
        Answer = folder_.File(name);
        Notify(page, kIdBrowseSoundButton);
    };
    // The sound's bytes, Remove and Play enabled.
    auto state = [&theme, page] {
        const CThemeSound* sound = theme.GetSound(6);
        return std::make_tuple(
            sound ? std::string(reinterpret_cast<char*>(sound->Data.get()), sound->Size) : "-",
            IsWindowEnabled(GetDlgItem(page, kIdRemoveButton)),
            IsWindowEnabled(GetDlgItem(page, kIdPlaySoundButton)));
    };
    // SND_ASYNC | SND_MEMORY.
    auto play = [&theme] { return Format(L"play %p 0x5", theme.GetSound(6)->Data.get()); };
    // The junk file is 16 bytes: a RIFF header and the start of a format chunk with no body. The
    // length argument keeps the embedded zero bytes in the string.
    const std::string wave = MakeWave(64), junk("RIFF\x40\0\0\0WAVEfmt ", 16);
    for (const auto& [name, data] :
         {std::pair{L"click.wav", wave}, {L"junk.wav", junk}, {L"empty.wav", ""}})
        ASSERT_TRUE(WriteBytesToFile(folder_.File(name), data.data(), data.size()));
    // The huge file is 100 << 20 = 104,857,600 bytes. Its length is set by moving the file pointer
    // and calling SetEndOfFile, so nothing is written.
    ScopedFile huge(CreateFileW(folder_.File(L"huge.wav").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(SetFilePointer(huge.Get(), 100 << 20, nullptr, FILE_BEGIN) &&
                SetEndOfFile(huge.Get()));
    // The handle was opened with share mode 0, so it is closed here, before Browse tries to open
    // the file.
    huge.Reset();

    // Selecting row 6 makes event 6 the one that Browse replaces, that RowInk draws and that
    // state() reads.
    SendMessageW(GetDlgItem(page, kIdSoundList), LB_SETCURSEL, 6, 0);
    // This ink count is taken while event 6 has no sound, so the later bold drawing can be
    // measured against it.
    const int plainInk = RowInk(page);
    EXPECT_EQ(std::make_tuple(std::string("-"), FALSE, FALSE), state());
    browse(L"click.wav");
    // The file dialog was offered only WAV files.
    EXPECT_EQ((Texts{L"Sound files|*.WAV"}), Filters);
    // The bytes and both buttons are there at once, with no save in between.
    EXPECT_EQ(std::make_tuple(wave, TRUE, TRUE), state()) << "at once";
    EXPECT_GT(RowInk(page), plainInk + 10) << "drawn bold";
    // A selection change plays the sound. The flags in the log are SND_ASYNC (0x1) | SND_MEMORY
    // (0x4) = 0x5, and the buffer pointer is event 6's.
    Notify(page, kIdSoundList, LBN_SELCHANGE);
    EXPECT_EQ((Texts{play()}), world_.Log);
    // Files that cannot be a sound say so and leave the event's sound.
    for (const wchar_t* name : {L"empty.wav", L"huge.wav", L"missing.wav"}) {
        // The empty, huge and never-written files each produce the unreadable-sound box with the
        // path appended, and event 6 keeps the click wave.
        browse(name);
        ASSERT_FALSE(boxes_.Boxes().empty());
        EXPECT_EQ(kTextSoundUnreadable + Answer, boxes_.Boxes().back().Text);
        EXPECT_EQ(wave, std::get<0>(state()));
    }
    // Replacing the playing sound stops it first; junk is kept, never played.
    browse(L"junk.wav");
    // Double-click and the Play button both leave the log alone for junk. The only entries are the
    // first play and the stop made before its buffer was replaced.
    Notify(page, kIdSoundList, LBN_DBLCLK);
    Notify(page, kIdPlaySoundButton);
    EXPECT_EQ(std::make_tuple(junk, TRUE, TRUE), state());
    EXPECT_EQ((Texts{world_.Log[0], L"stop held"}), world_.Log);
    // The two ways of ending, Remove and File Close, must each stop a playing sound before its
    // buffer goes.
    for (UINT ending : {UINT(kIdRemoveButton), kIdFileClose}) {
        browse(L"click.wav");
        Notify(page, kIdPlaySoundButton);
        ASSERT_EQ(play(), world_.Log.back());
        if (ending == kIdFileClose)
            Command(kIdFileClose);
        else
            Notify(page, kIdRemoveButton);
        EXPECT_EQ(L"stop held", world_.Log.back()) << ending;
        // Only after Remove is there a document left to inspect, because after Close, state()
        // would read a theme that no longer exists.
        if (ending == kIdRemoveButton) {
            EXPECT_EQ(std::make_tuple(std::string("-"), FALSE, FALSE), state());
        }
    }
    // The Close iteration ran last and took document 0 with it.
    EXPECT_EQ(nullptr, Document(0));
}

TEST_F(EditorPaneTest, ThemePropertiesStoresTheBoxesOnCancelAsOnOk)
{
    CTheme& theme = *Document(0)->Theme;
    ReplaceStringDup(&theme.Name, L"Frost");
    ReplaceStringDup(&theme.Author, L"Studio North");
    ReplaceStringDup(&theme.Website, L"example.org");
    // The dialog is modal: a second thread reads and edits it, then cancels.
    Texts shown;
    const DWORD thread = GetCurrentThreadId();
    // Command blocks in the dialog's modal loop, so this thread polls up to 500 times at 10 ms
    // (about five seconds) for a dialog owned by the main thread.
    std::thread answer([&shown, thread] {
        HWND dialog = nullptr;
        for (int wait = 0; wait < 500 && !dialog; ++wait, Sleep(10))
            dialog = DialogOfThread(thread);
        // The six boxes are read by their raw ids before anything is changed.
        shown = BoxTexts(dialog, {1017, 1018, 1019, 1020, 1021, 1011});
        // The name is changed and the fourth box is emptied, then Cancel is posted.
        SetDlgItemTextW(dialog, 1017, L"Frost 2");
        SetDlgItemTextW(dialog, 1020, L"");
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(kIdThemeProperties);
    answer.join();
    // The third box is blank and the fourth shows the website. Name and Author fill the first two
    // boxes.
    EXPECT_EQ((Texts{L"Frost", L"Studio North", L"", L"example.org", L"", L""}), shown);
    std::wstring path = folder_.File(L"Texts.Trivane");
    ASSERT_TRUE(Document(0)->DoSave(path.c_str(), TRUE));
    CTheme saved;
    ASSERT_EQ(1, saved.Load(path.c_str(), 0));
    // Cancel still stored both edits: the name is "Frost 2", and the emptied box left the website
    // absent rather than an empty string.
    EXPECT_EQ((Texts{L"Frost 2", L"Studio North", L"(null)", L"(null)"}),
              (Texts{TextOf(saved.Name), TextOf(saved.Author), TextOf(saved.Website),
                     TextOf(saved.Version)}));
}

TEST_F(EditorPaneTest, CopyAndPasteGiveTheSelectedItemAnIndependentCopyOnItsTabOnly)
{
    CEditorMFCDoc* document = Document(0);
    // Trail 0 gets a 96 x 48 image, so the copy has a width to recognise.
    ASSERT_EQ(1, document->ImportTrailImage(0, WriteBmp(L"trail.bmp", 96, 48).c_str()));
    CThemeTrail* source = document->GetTrail(0);
    CThemeTrail* target = document->GetTrail(2);
    HWND pane = view_->TrailPane;
    view_->CurrentTab = kTrailsTab;
    view_->ShowTrailPane(0);
    // The box value 4 is typed before Copy and shows up in the source item afterwards.
    SetDlgItemTextW(pane, kIdHotSpotXBox, L"4");
    Command(kIdEditCopy);
    view_->ShowTrailPane(2);
    // The 9 typed into the target's box is overwritten by the paste.
    SetDlgItemTextW(pane, kIdHotSpotXBox, L"9");
    Command(kIdEditPaste);
    // Source and target both hold X = 4, the target has the 96-wide image, and the selection stays
    // on trail 2.
    EXPECT_EQ((Ints{4, 4, 96, 2}), (Ints{source->HotSpotX, target->HotSpotX,
                                         target->Animation->Bitmap->Width, view_->SelectedTrail}));
    // The pasted item owns its own bitmap, not the source's.
    EXPECT_NE(source->Animation->Bitmap, target->Animation->Bitmap);
    EXPECT_EQ((Texts{L"2", L"4"}), BoxTexts(pane, {kIdFramesBox, kIdHotSpotXBox}));
    // A pending timer on the trails page shows that the grid refresh is deferred rather than done
    // here.
    EXPECT_TRUE(StopTimer(view_->TrailsPage)) << "the grid shows it a second later";

    // Nothing on the Sounds tab, before any copy, or without a selection.
    view_->CurrentTab = kSoundsTab;
    // Copy on the Sounds tab leaves the clipboard holding the 96-wide trail.
    Command(kIdEditCopy);
    view_->CurrentTab = kTrailsTab;
    EXPECT_EQ(96, CEditorMFCDoc::ClipboardEntry().Animation->Bitmap->Width);
    // Once the clipboard is emptied, the paste below has nothing to give.
    CEditorMFCDoc::ClipboardEntry().Release();
    Command(kIdEditPaste);
    // With no trail selected, Import, Remove and Centre do nothing. An empty Filters list shows
    // that no file dialog was opened.
    view_->SelectedTrail = -1;
    for (int button : {kIdImportButton, kIdRemoveButton, kIdCenterButton})
        Notify(pane, button);
    EXPECT_EQ((Ints{96, 4}), (Ints{target->Animation->Bitmap->Width, target->HotSpotX}));
    // Target still has width 96 and X 4.
    EXPECT_TRUE(Filters.empty());
}

TEST_F(EditorPaneTest, EditKeysInABoxWorkOnItsTextAndAGridClickGivesThemBackToTheItems)
{
    CEditorMFCDoc* document = Document(0);
    ASSERT_EQ(1, document->ImportEffectImage(3, WriteBmp(L"strip.bmp", 150, 30).c_str()));
    view_->CurrentTab = kEffectsTab;
    view_->ShowEffectPane(3);
    // The clipboard now holds effect 3, with 30-pixel frames.
    Command(kIdEditCopy);
    ASSERT_TRUE(CEditorMFCDoc::ClipboardEntry().Animation);

    view_->ShowEffectPane(4);
    HWND script = GetDlgItem(view_->EffectPane, kIdScriptBox);
    SetDlgItemTextW(view_->EffectPane, kIdScriptBox, L"2;1");
    SetFocus(script);
    ASSERT_EQ(script, GetFocus());
    SendMessageW(script, EM_SETSEL, 0, -1);
    Command(kIdEditCopy);
    // The caret is placed at 3, the end of "2;1", so pasting the copied "2;1" there gives
    // "2;12;1".
    SendMessageW(script, EM_SETSEL, 3, 3);
    Command(kIdEditPaste);
    EXPECT_EQ(L"2;12;1", BoxTexts(view_->EffectPane, {kIdScriptBox})[0]);
    // Effect 4's animation still has its old name, so Paste went to the box's text and not to the
    // item.
    EXPECT_EQ(L"NA", document->GetEffect(4)->Animation->Name) << "no item was pasted";
    EXPECT_EQ(30, CEditorMFCDoc::ClipboardEntry().Animation->FrameWidth) << "nor copied";

    // Clicking effect 5 in the grid takes the keys back: Paste gives it the item.
    view_->Grid(kEffectsTab).Object->OnLButtonUp(150, 140, 0);
    // The click moves focus to the view itself, so edit commands go to items again.
    EXPECT_EQ(view_->GetSafeHwnd(), GetFocus());
    Command(kIdEditPaste);
    // Effect 5 is now selected and received the clipboard's 30-pixel frames.
    EXPECT_EQ((Ints{5, 30}),
              (Ints{view_->SelectedEffect, document->GetEffect(5)->Animation->FrameWidth}));
}

// Tab goes from box to box of a pane, as in any dialog.
TEST_F(EditorPaneTest, TabMovesBetweenThePanesBoxes)
{
    view_->CurrentTab = kEffectsTab;
    view_->ShowEffectPane(0);
    HWND frames = GetDlgItem(view_->EffectPane, kIdFramesBox);
    SetFocus(frames);
    // The Tab key-down is built by hand and given to the application's PreTranslateMessage. A true
    // result means it was handled as dialog navigation.
    MSG tab{frames, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_TRUE(app_->PreTranslateMessage(&tab));
    EXPECT_NE(frames, GetFocus());
    // Focus moved to another child of the same pane.
    EXPECT_EQ(view_->EffectPane, GetParent(GetFocus()));
}

TEST_F(EditorPaneTest, ApplyPostsToTheRunningEngineOrStartsItAndSaveAndApplyFollowsASave)
{
    std::wstring path = folder_.File(L"Night.Trivane");
    ASSERT_TRUE(Document(0)->DoSave(path.c_str(), TRUE));
    wchar_t current[MAX_PATH] = {};
    // The theme file and the current theme are captured before Apply, so the check after the loop
    // can show Apply rewrote neither.
    GetCurrentThemePath(current);
    const std::string before = FileBytes(path) + FileBytes(current);
    const std::wstring program = TestProgramFolder();
    const std::wstring library = folder_.File(L"TrivaneCpl.dll");
    // A copy of unzip32.dll named TrivaneCpl.dll in the test folder gives the rows a loaded module
    // with that name.
    ASSERT_TRUE(CopyFileW((program + L"\\unzip32.dll").c_str(), library.c_str(), FALSE));
    // RegisterWindowMessageW returns the same id for the same name within a session, so the test
    // can compute the id the editor posts.
    const std::wstring post =
        Format(L"post %p %u 0 0", MainWindow(), RegisterWindowMessageW(L"WM_TRV_REAPPLY"));

    // With an engine window, Apply posts the reapply message. Without one, it starts Trivane.exe
    // from the program folder, or from the test folder while TrivaneCpl.dll from there is loaded.
    const std::tuple<HWND, bool, std::wstring> rows[] = {
        {MainWindow(), true, post},
        {nullptr, false, Format(L"start %ls\\Trivane.exe 0 1 - - -", program.c_str())},
        {nullptr, true, Format(L"start %ls\\Trivane.exe 0 1 - - -", folder_.Path().c_str())}};
    for (const auto& [engine, loaded, call] : rows) {
        world_.Log.clear();
        world_.EngineWindow = engine;
        // The module is loaded only for rows that need it and is released after each row.
        ScopedModule module(loaded ? LoadLibraryW(library.c_str()) : nullptr);
        Command(kIdApply);
        EXPECT_EQ(Texts{call}, world_.Log);
    }
    // Neither file changed.
    EXPECT_EQ(before, FileBytes(path) + FileBytes(current));

    // Save and Apply of a new document: only a save that succeeds applies.
    NewDocument();
    world_.Log.clear();
    world_.EngineWindow = MainWindow();
    for (const wchar_t* name : {L"Frost.pvlttheme", L"Frost.Trivane"}) {
        Answer = folder_.File(name);
        Command(kIdSaveAndApply);
        // name[6] follows "Frost.", so it is 'T' only for the .Trivane name. Texts(count, post)
        // then expects one post for that name and none for the refused one.
        EXPECT_EQ(Texts(name[6] == L'T' ? 1 : 0, post), world_.Log) << name;
        // The .Trivane save shows no box, so the last box is still the refusal from the first
        // pass.
        EXPECT_EQ((Texts{kArchiveSaveRefusal}), (Texts{boxes_.Boxes().back().Text}));
    }
    // The .Trivane file was written.
    EXPECT_NE("(missing)", FileBytes(folder_.File(L"Frost.Trivane")));
}
