// The Textures menu of the main window before any level is loaded.
#include "MainformFixture.h"

#include <QAction>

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

} // namespace
} // namespace dov::test
