/*
 * Tests the window registry, in which each entry has a factory, a stored place and an open flag,
 * using FakeWindow objects that append their names to the shared RefreshLog when refreshed. SetUp
 * replaces every entry's factory from kAll, so each window the registry makes is a FakeWindow
 * named after its entry, and it starts each test with an empty log. The tests cover the fixed
 * refresh order, the unshown recreation of flagged windows that are missing, windows shown without
 * a flag, and the place kept across Open and Unload. They also cover how ClampTwips rounds and
 * limits values.
 */
#include "FakeWindow.h"
#include "MainformFixture.h"

#include <QMdiSubWindow>

namespace dov::test {
namespace {

struct Registered {
    RegistryEntry entry;
    const char* name;
};

const Registered kAll[] = {{RegistryEntry::Palette, "palette"},      {RegistryEntry::Info, "info"},
                           {RegistryEntry::Texture, "texture"},      {RegistryEntry::TextureAnim, "anim"},
                           {RegistryEntry::GraphicsSet, "graphics"}, {RegistryEntry::ExtentEditor, "editor"}};

class RegistryTest : public MainformFixture {
  protected:
    void SetUp() override {
        MainformFixture::SetUp();
        RefreshLog().clear();
        for (const Registered& r : kAll)
            Windows().SetFactory(r.entry, [this, r] { return new FakeWindow(*main, r.entry, r.name); });
    }
};

TEST_F(RegistryTest, RefreshCallsFlaggedWindowsInFixedOrderCreatingMissingOnesUnshown) {
    for (const Registered& r : kAll)
        Windows().Open(r.entry);
    // The graphics set window is flagged open but does not exist at the moment of the refresh.
    Windows().Window(RegistryEntry::GraphicsSet)->Frame()->close();
    // Lets the close finish, so that the registry no longer holds the graphics set window when its
    // flag is set again.
    QApplication::processEvents();
    Windows().Place(RegistryEntry::GraphicsSet).OpenFlag = -1;
    ASSERT_EQ(Windows().Window(RegistryEntry::GraphicsSet), nullptr);
    // The palette window lives unflagged and hidden: it is refreshed only when it is shown again.
    Windows().Place(RegistryEntry::Palette).OpenFlag = 0;
    ChildWindow* palette = Windows().Window(RegistryEntry::Palette);
    palette->HideChild();
    RefreshLog().clear();

    Windows().RefreshOpenWindows();

    // Refresh follows this fixed order, not kAll's order. The hidden, unflagged palette is
    // skipped, and the missing graphics set window is made and refreshed.
    EXPECT_EQ(RefreshLog(), (std::vector<std::string>{"texture", "anim", "info", "graphics", "editor"}));
    ChildWindow* recreated = Windows().Window(RegistryEntry::GraphicsSet);
    ASSERT_NE(recreated, nullptr);
    EXPECT_FALSE(recreated->IsShown());
    RefreshLog().clear();
    // Showing the palette window again refreshes it at once.
    palette->ShowChild();
    EXPECT_EQ(RefreshLog(), std::vector<std::string>{"palette"});
}

TEST_F(RegistryTest, AnUnflaggedWindowOnScreenIsRefreshedInItsPlace) {
    // Edit Palette shows the palette window without opening it through the registry.
    Windows().Open(RegistryEntry::Texture);
    // Ensure makes the window without flagging it; it is refreshed because it is on screen, after
    // the flagged texture window.
    Windows().Ensure(RegistryEntry::Palette)->ShowChild();
    ASSERT_FALSE(Windows().IsFlaggedOpen(RegistryEntry::Palette));
    RefreshLog().clear();
    Windows().RefreshOpenWindows();
    EXPECT_EQ(RefreshLog(), (std::vector<std::string>{"texture", "palette"}));
}

TEST_F(RegistryTest, OpenPlacesFlagsAndShowsAndUnloadStoresThePlace) {
    Windows().Place(RegistryEntry::Texture) = {300, 450, 0};
    ChildWindow* window = Windows().Open(RegistryEntry::Texture);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Windows().Place(RegistryEntry::Texture).OpenFlag, -1);
    EXPECT_EQ(window->TopTwips(), 300);
    EXPECT_EQ(window->LeftTwips(), 450);
    // Opening again brings the same window forward.
    EXPECT_EQ(Windows().Open(RegistryEntry::Texture), window);

    // The moved position is stored by Unload as {1500, 3000, 0}, with the flag cleared, once the
    // window is gone.
    window->MoveToTwips(1500, 3000);
    window->Unload();
    QApplication::processEvents();
    EXPECT_EQ(Windows().Window(RegistryEntry::Texture), nullptr);
    EXPECT_EQ(Windows().Place(RegistryEntry::Texture), (WindowPlace{1500, 3000, 0}));
}

// Halves round to the even neighbour, so 1234.5 gives 1234 and 1235.5 gives 1236. Values outside
// the 16-bit range are clamped, so 40000 gives 32767 and -40000 gives -32768.
TEST(ClampTwipsTest, KeepsSixteenBitsAndRoundsHalvesToEven) {
    const struct {
        double twips;
        int16_t stored;
    } cases[] = {{0, 0}, {1234.5, 1234}, {1235.5, 1236}, {32767, 32767}, {40000, 32767}, {-40000, -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampTwips(c.twips), c.stored) << c.twips;
}

} // namespace
} // namespace dov::test
