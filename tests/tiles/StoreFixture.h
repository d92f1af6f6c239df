#pragma once
// The tile store on its own: fresh services on a scratch drive with the built-in template, a level document
// and the page bitmaps that follow it, built when a level is loaded. The page operations run as the commands
// the graphics set window pushes. At the end the bitmaps are released and every context and bitmap made
// during the test must be gone.
#include "Gdi.h"
#include "LevelCommands.h"
#include "LevelDocument.h"
#include "PageBitmaps.h"
#include "PageCommands.h"
#include "PlatformServices.h"
#include "ScriptedDialogs.h"
#include "TileStore.h"
#include "TilesTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dov::test {

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(files.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        handlesBefore = gdi.LiveGdiHandles();
        doc = std::make_unique<LevelDocument>();
        bitmaps = std::make_unique<PageBitmaps>(*doc, gdi, services.Drive().TemplateBitmapPath());
    }

    void TearDown() override {
        bitmaps.reset();
        doc.reset();
        EXPECT_EQ(gdi.LiveGdiHandles(), handlesBefore) << "contexts or bitmaps left alive";
    }

    // Makes desc the document's level; the bitmaps are built for it.
    void Use(const LevelDesc& desc) {
        doc->ReplaceLevel(ParseDesc(desc), QString());
        ASSERT_EQ(bitmaps->Failure(), 0u);
    }

    const LevelData& Level() const { return doc->Level(); }
    const TileStore& Tiles() const { return bitmaps->Store(); }

    // The page commands of the graphics set window.
    void AppendBlankTile() {
        doc->Push(new AddPageCommand(*doc, std::vector<uint8_t>(kTileBytes, 255), "Add Tile"));
    }
    void AppendTileCopy() {
        const uint8_t* page = Level().TilePage(doc->SelectedTile() + 1);
        doc->Push(new AddPageCommand(*doc, std::vector<uint8_t>(page, page + kTileBytes), "Copy Tile"));
    }
    QString AppendTileFromImageFile(const QString& path) {
        std::vector<uint8_t> page;
        const FileResult read = ReadPageFromImageFile(path, Level().Palette, page);
        if (read)
            doc->Push(new AddPageCommand(*doc, std::move(page), "Load Tile"));
        return read ? QString() : FileAndReason(path, read);
    }
    bool DeleteCurrentTile() {
        if (Level().Tiles.size() <= kTileBytes)
            return false;
        doc->Push(new DeletePageCommand(*doc, doc->SelectedTile()));
        return true;
    }
    void SetPaletteColour(int i, PaletteEntry entry) {
        std::array<PaletteEntry, 256> palette = Level().Palette;
        palette.at(static_cast<std::size_t>(i - 1)) = entry;
        doc->Push(new PaletteCommand(*doc, palette, "Adjust Palette"));
    }

    // Contexts and bitmaps alive beyond those of the store's n tiles and its template.
    int ExtraHandles() const { return gdi.LiveGdiHandles() - handlesBefore - 2 - 2 * Tiles().TileDCs.size(); }

    QTemporaryDir drive;
    QTemporaryDir files;
    ScriptedDialogs dialogs;
    PlatformServices services{drive.path(), dialogs};
    Gdi& gdi = services.Graphics();
    int handlesBefore = 0;
    std::unique_ptr<LevelDocument> doc;
    std::unique_ptr<PageBitmaps> bitmaps;
};

} // namespace dov::test
