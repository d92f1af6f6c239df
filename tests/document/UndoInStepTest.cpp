// Undo in step with the level: a command whose undo or redo fails leaves the level bytes and the history
// as they were and raises its reason; a paint stroke still open is ended before an undo or a redo, and a
// new level drops it.
#include "EditHistory.h"
#include "GDI_functions.h"
#include "Gdi.h"
#include "LevelBuilder.h"
#include "LevelDocument.h"
#include "LevelFile.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "PlatformServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace dov::test {
namespace {

// A command that counts its runs and raises from undo or redo while told to.
class FlakyCommand : public LevelCommand {
  public:
    FlakyCommand(int& state, bool& failing)
        : LevelCommand(QStringLiteral("Flaky")), state_(state), failing_(failing) {}
    void redo() override {
        if (failing_)
            throw std::runtime_error("redo refused");
        ++state_;
    }
    void undo() override {
        if (failing_)
            throw std::runtime_error("undo refused");
        --state_;
    }
    std::size_t StoredBytes() const override { return 1; }

  private:
    int& state_;
    bool& failing_;
};

struct HistoryView {
    int index;
    bool canUndo;
    bool canRedo;
    bool clean;
    QString undoText;
    QString redoText;
    bool operator==(const HistoryView&) const = default;
};

HistoryView View(const EditHistory& history) {
    return {history.index(),   history.canUndo(),  history.canRedo(),
            history.isClean(), history.undoText(), history.redoText()};
}

TEST(EditHistoryInStep, AFailingUndoOrRedoMovesNothingAndAnnouncesNothing) {
    int state = 0;
    bool failing = false;
    EditHistory history;
    history.push(new FlakyCommand(state, failing));
    history.push(new FlakyCommand(state, failing));
    history.setClean();
    history.undo();
    ASSERT_EQ(state, 1);
    int announced = 0;
    QObject::connect(&history, &EditHistory::stepFinished, [&announced] { ++announced; });

    failing = true;
    for (auto step : {&EditHistory::undo, &EditHistory::redo}) {
        const HistoryView before = View(history);
        EXPECT_THROW((history.*step)(), std::runtime_error);
        EXPECT_EQ(View(history), before);
        EXPECT_EQ(state, 1);
    }
    EXPECT_EQ(announced, 0);

    // Once the command works again, the same steps go through from where the history stood.
    failing = false;
    history.redo();
    EXPECT_EQ(state, 2);
    EXPECT_TRUE(history.isClean());
    history.undo();
    history.undo();
    EXPECT_EQ(state, 0);
    EXPECT_EQ(announced, 3);
}

// A document on a level of several pages and extents, its bitmaps in the services' table.
class DocumentInStep : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        LevelData level = ParseDesc(RichLevel());
        TileStore store;
        BuildTileBitmaps(level, services.Graphics(), services.Drive().TemplateBitmapPath(), store);
        doc.ReplaceLevel(std::move(level), std::move(store), QString());
    }
    void TearDown() override { doc.ReleaseTiles(); }

    std::vector<uint8_t> Bytes() const { return SerializeLevel(doc.Level()); }
    int Pages() const { return static_cast<int>(doc.Level().Tiles.size() / kTileBytes); }
    // Every later page bitmap fails to be made: the store's template is gone from the table.
    void BreakTileStore() { ASSERT_TRUE(services.Graphics().DeleteDC(doc.EditTiles().TemplateDC)); }

    QTemporaryDir drive;
    PlatformServices services{drive.path()};
    LevelDocument doc{services.Graphics()};
};

TEST_F(DocumentInStep, AFailingUndoOfADeletedPageKeepsTheDeletionAndTheHistory) {
    ASSERT_GE(Pages(), 2);
    doc.Push(new DeletePageCommand(doc, 0));
    const std::vector<uint8_t> deleted = Bytes();
    const HistoryView before = View(doc.History());
    BreakTileStore();

    EXPECT_THROW(doc.Undo(), GdiError);
    EXPECT_EQ(Bytes(), deleted);
    EXPECT_EQ(View(doc.History()), before);
    // Nothing is left to redo: a later Redo cannot delete a second page.
    EXPECT_FALSE(doc.History().canRedo());
    const int pages = Pages();
    doc.Redo();
    EXPECT_EQ(Pages(), pages);
}

TEST_F(DocumentInStep, AFailingRedoOfAnAddedPageKeepsTheLevelAndTheHistory) {
    const std::vector<uint8_t> original = Bytes();
    doc.Push(new AddPageCommand(doc, std::vector<uint8_t>(kTileBytes, 9), QStringLiteral("Add Tile")));
    doc.Undo();
    ASSERT_EQ(Bytes(), original);
    const HistoryView before = View(doc.History());
    BreakTileStore();

    EXPECT_THROW(doc.Redo(), GdiError);
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(View(doc.History()), before);
    EXPECT_TRUE(doc.History().canRedo());
}

TEST_F(DocumentInStep, UndoAndRedoEndTheOpenStrokeFirst) {
    const std::vector<uint8_t> original = Bytes();
    PaintStroke stroke(doc, 1);
    stroke.Fill(QRect(4, 4, 6, 6), 200);
    ASSERT_TRUE(doc.StrokeOpen());
    const std::vector<uint8_t> painted = Bytes();

    // The undo takes back the stroke just painted, as one step.
    doc.Undo();
    EXPECT_FALSE(doc.StrokeOpen());
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(doc.History().redoText(), "Paint Stroke");
    // The ended stroke takes no more paint, and its button-up adds nothing.
    stroke.Fill(QRect(0, 0, 2, 2), 1);
    stroke.Finish();
    EXPECT_EQ(Bytes(), original);
    doc.Redo();
    EXPECT_EQ(Bytes(), painted);
    EXPECT_EQ(doc.History().count(), 1);
}

TEST_F(DocumentInStep, ANewLevelDropsTheOpenStroke) {
    auto stroke = std::make_unique<PaintStroke>(doc, 1);
    stroke->Fill(QRect(0, 0, 3, 3), 5);
    LevelData level = ParseDesc(MinimalLevel());
    TileStore store;
    BuildTileBitmaps(level, services.Graphics(), services.Drive().TemplateBitmapPath(), store);
    doc.ReplaceLevel(std::move(level), std::move(store), QString());
    EXPECT_FALSE(doc.StrokeOpen());
    stroke->Finish();
    stroke.reset();
    EXPECT_EQ(doc.History().count(), 0);
    EXPECT_EQ(Bytes(), SerializeLevel(ParseDesc(MinimalLevel())));
}

TEST_F(DocumentInStep, EveryFinishedStepIsAnnouncedOnce) {
    int finished = 0;
    QObject::connect(&doc, &LevelDocument::ChangeFinished, [&finished] { ++finished; });
    {
        PaintStroke stroke(doc, 1);
        stroke.Fill(QRect(0, 0, 4, 4), 3);
        stroke.Fill(QRect(8, 0, 4, 4), 3);
        EXPECT_EQ(finished, 0); // pixels while the button is down are no finished step
        stroke.Finish();
    }
    EXPECT_EQ(finished, 1);
    doc.Undo();
    doc.Redo();
    EXPECT_EQ(finished, 3);
    // Nothing to redo: no step, no announcement.
    doc.Redo();
    EXPECT_EQ(finished, 3);
}

} // namespace
} // namespace dov::test
