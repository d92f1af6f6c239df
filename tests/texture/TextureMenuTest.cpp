// The texture commands of the main window: the Textures menu before any level is loaded, and the
// animation window closed by loading another level.
#include "MainformFixture.h"
#include "TextureAnimView.h"

#include <QAction>
#include <QMenu>

namespace dov::test {
namespace {

// No level is loaded here.
using TextureCommandsBeforeLoadTest = MainformFixture;

TEST_F(TextureCommandsBeforeLoadTest, DoNothing) {
    for (QAction* action : {main->ViewTextures, main->vz400, main->M_editTextExtent, main->M_TextExtent})
        action->trigger();
    EXPECT_EQ(main->Registry().Window(RegistryEntry::Texture), nullptr);
    EXPECT_EQ(main->Registry().Window(RegistryEntry::ExtentEditor), nullptr);
    EXPECT_FALSE(main->M_TextExtent->isChecked());
    EXPECT_FALSE(main->textzoom->isEnabled());
}

using TextureAnimLoadTest = MainformFixture;

TEST_F(TextureAnimLoadTest, LoadingALevelClosesTheAnimationWindowUntilItIsOpenedAgain) {
    LoadThroughMenu(WriteLevel("rich.lvx", RichLevel()));
    main->M_TextAnim->trigger();
    QApplication::processEvents();
    WindowRegistry& registry = main->Registry();
    ASSERT_NE(registry.Window(RegistryEntry::TextureAnim), nullptr);
    LoadThroughMenu(WriteLevel("minimal.lvx", MinimalLevel()));
    ProcessDeletes();
    EXPECT_EQ(registry.Window(RegistryEntry::TextureAnim), nullptr);
    EXPECT_EQ(registry.Place(RegistryEntry::TextureAnim).OpenFlag, 0);
    registry.RefreshOpenWindows();
    EXPECT_EQ(registry.Window(RegistryEntry::TextureAnim), nullptr);
    main->M_TextAnim->trigger();
    EXPECT_NE(dynamic_cast<TextureAnimView*>(registry.Window(RegistryEntry::TextureAnim)), nullptr);
}

} // namespace
} // namespace dov::test
