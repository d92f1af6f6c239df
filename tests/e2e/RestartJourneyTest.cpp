// Exit and start again: every window that keeps its place, moved by its title bar and closed, some of
// them opened again and left open at Exit. In the next run the first load brings the ones left open back
// at their places, and every window opens from its menu entry where it stood.
#include "ChildWindow.h"
#include "JourneyFixture.h"

#include <QAction>
#include <QMdiSubWindow>
#include <map>

namespace dov::test {
namespace {

class RestartJourneyTest : public JourneyFixture {
  protected:
    // The menu entry that opens the window of entry.
    QAction* OpenedBy(RegistryEntry entry) const {
        switch (entry) {
        case RegistryEntry::Palette:
            return main->viewPal;
        case RegistryEntry::Info:
            return main->VFileInfo;
        case RegistryEntry::Texture:
            return main->ViewTextures;
        case RegistryEntry::TextureAnim:
            return main->M_TextAnim;
        case RegistryEntry::GraphicsSet:
            return main->M_GraphicsSet;
        case RegistryEntry::ExtentEditor:
            return main->M_editTextExtent;
        }
        return nullptr;
    }

    // The window of entry, opened through its menu entry and shown.
    ChildWindow* Open(RegistryEntry entry) {
        Choose(OpenedBy(entry));
        ChildWindow* window = Windows().Window(entry);
        EXPECT_TRUE(window && window->IsShown());
        return window;
    }
};

struct Move {
    RegistryEntry entry;
    QPoint by;       // dragged by, in pixels
    bool openAtExit; // opened again after closing, and left open
};

const Move kMoves[] = {
    {RegistryEntry::Palette, {150, 40}, true},      {RegistryEntry::Info, {60, 210}, true},
    {RegistryEntry::Texture, {45, 75}, false},      {RegistryEntry::TextureAnim, {230, 130}, false},
    {RegistryEntry::GraphicsSet, {105, 165}, true}, {RegistryEntry::ExtentEditor, {15, 30}, false},
};

TEST_F(RestartJourneyTest, WindowsComeBackWhereTheyStoodInTheNextRun) {
    LoadLevel("level.lvx", RichLevel());

    std::map<RegistryEntry, QPoint> stood;
    for (const Move& move : kMoves) {
        SCOPED_TRACE(static_cast<int>(move.entry));
        ChildWindow* window = Open(move.entry);
        ASSERT_NE(window, nullptr);
        const QPoint from = window->Frame()->pos();
        DragTitleBar(window->Frame(), move.by);
        ASSERT_EQ(window->Frame()->pos(), from + move.by) << "the title bar drag moves the window";
        stood[move.entry] = window->Frame()->pos();
        ClickCloseButton(window->Frame());
        ASSERT_EQ(Windows().Window(move.entry), nullptr) << "the close button closes the window";
    }
    for (const Move& move : kMoves) {
        if (!move.openAtExit)
            continue;
        ChildWindow* window = Open(move.entry);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Frame()->pos(), stood[move.entry]);
    }

    Choose(main->FileExit);
    // The next run: a new main window, nothing carried over in memory.
    StartMainform();
    LoadLevel("again.lvx", RichLevel());

    for (const Move& move : kMoves) {
        SCOPED_TRACE(static_cast<int>(move.entry));
        ChildWindow* window = Windows().Window(move.entry);
        if (move.openAtExit) {
            // The load brings a window left open up to date at its place; its menu entry shows it there.
            ASSERT_NE(window, nullptr) << "a window open at Exit is brought back by the first load";
            EXPECT_EQ(window->Frame()->pos(), stood[move.entry]);
        } else {
            EXPECT_EQ(window, nullptr) << "a window closed at Exit stays closed";
        }
        window = Open(move.entry);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Frame()->pos(), stood[move.entry]);
    }
}

} // namespace
} // namespace dov::test
