#pragma once
// The tile store on its own: a scratch drive with the built-in template, a level read from a built file
// and its store made as a load makes it. At the end the store is released and every context and bitmap
// made during the test must be gone.
#include "DriveRoot.h"
#include "Gdi.h"
#include "LevelFile.h"
#include "TileStore.h"
#include "TilesTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(files.isValid());
        SetDriveRoot(drive.path());
        ASSERT_TRUE(EnsureDriveRoot());
        Store().Release();
        ResetCurrentLevel();
        handlesBefore = LiveGdiHandles();
    }

    void TearDown() override {
        Store().Release();
        EXPECT_EQ(LiveGdiHandles(), handlesBefore) << "contexts or bitmaps left alive";
        ResetCurrentLevel();
        SetDriveRoot(QString());
    }

    // Makes desc the current level with a freshly built store, as a load does.
    void Use(const LevelDesc& desc) {
        LevelData level = ParseDesc(desc);
        TileStore built;
        BuildTileBitmaps(level, built);
        CurrentLevel() = std::move(level);
        ReplaceStore(std::move(built));
    }

    // Contexts and bitmaps alive beyond those of the store's n tiles and its template.
    int ExtraHandles() const { return LiveGdiHandles() - handlesBefore - 2 - 2 * Store().TileDCs.size(); }

    QTemporaryDir drive;
    QTemporaryDir files;
    int handlesBefore = 0;
};

} // namespace dov::test
