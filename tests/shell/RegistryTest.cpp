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
            Registry().SetFactory(r.entry, [r] { return new FakeWindow(r.entry, r.name); });
    }
};

TEST_F(RegistryTest, RefreshCallsFlaggedWindowsInFixedOrderCreatingMissingOnesUnshown) {
    for (const Registered& r : kAll)
        Registry().Open(r.entry);
    // The graphics set window is flagged open but does not exist at the moment of the refresh.
    Registry().Window(RegistryEntry::GraphicsSet)->Frame()->close();
    QApplication::processEvents();
    Registry().Place(RegistryEntry::GraphicsSet).OpenFlag = -1;
    ASSERT_EQ(Registry().Window(RegistryEntry::GraphicsSet), nullptr);
    // The palette window is not flagged: it is left alone.
    Registry().Place(RegistryEntry::Palette).OpenFlag = 0;
    RefreshLog().clear();

    RefreshOpenWindows();

    EXPECT_EQ(RefreshLog(), (std::vector<std::string>{"texture", "anim", "info", "graphics", "editor"}));
    ChildWindow* recreated = Registry().Window(RegistryEntry::GraphicsSet);
    ASSERT_NE(recreated, nullptr);
    EXPECT_FALSE(recreated->IsShown());
}

TEST_F(RegistryTest, OpenPlacesFlagsAndShowsAndUnloadStoresThePlace) {
    Registry().Place(RegistryEntry::Texture) = {300, 450, 0};
    ChildWindow* window = Registry().Open(RegistryEntry::Texture);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Registry().Place(RegistryEntry::Texture).OpenFlag, -1);
    EXPECT_EQ(window->TopTwips(), 300);
    EXPECT_EQ(window->LeftTwips(), 450);
    // Opening again brings the same window forward.
    EXPECT_EQ(Registry().Open(RegistryEntry::Texture), window);

    window->MoveToTwips(1500, 3000);
    window->Unload();
    QApplication::processEvents();
    EXPECT_EQ(Registry().Window(RegistryEntry::Texture), nullptr);
    EXPECT_EQ(Registry().Place(RegistryEntry::Texture), (WindowPlace{1500, 3000, 0}));
}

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
