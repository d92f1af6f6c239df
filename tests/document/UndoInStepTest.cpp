// Undo in step with the level: a command whose undo or redo fails leaves the level bytes and the history
// as they were and raises its reason; bitmaps that cannot be made never stop a step, since commands change
// only level data; a paint stroke still open is ended before an undo or a redo, and a new level drops it.
#include "EditHistory.h"
#include "GDI_functions.h"
#include "Gdi.h"
#include "LevelBuilder.h"
#include "LevelDocument.h"
#include "LevelFile.h"
#include "PageBitmaps.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "PlatformServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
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

// A document on a level of several pages and extents, with page bitmaps that follow it in the services'
// table, as the windows draw them.
class DocumentInStep : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        ASSERT_TRUE(services.Drive().EnsureDriveRoot());
        doc.ReplaceLevel(ParseDesc(RichLevel()), QString());
        ASSERT_EQ(bitmaps.Failure(), 0u);
        QObject::connect(&bitmaps, &PageBitmaps::Failed,
                         [this](uint32_t number) { failures.push_back(number); });
    }

    std::vector<uint8_t> Bytes() const { return SerializeLevel(doc.Level()); }
    int Pages() const { return static_cast<int>(doc.Level().Tiles.size() / kTileBytes); }
    // No bitmap can be made any more: the bitmaps' template is gone from the table and its file from
    // the drive, so that building them again fails too.
    void BreakBitmaps() {
        ASSERT_TRUE(services.Graphics().DeleteDC(bitmaps.Store().TemplateDC));
        ASSERT_TRUE(QFile::remove(services.Drive().TemplateBitmapPath()));
    }
    void RepairBitmaps() { ASSERT_TRUE(services.Drive().EnsureDriveRoot()); }
    // Every page has a bitmap holding its bytes.
    testing::AssertionResult BitmapsEqualPages() const {
        const TileStore& store = bitmaps.Store();
        if (store.TileBitmaps.size() != Pages())
            return testing::AssertionFailure()
                   << store.TileBitmaps.size() << " bitmaps, " << Pages() << " pages";
        std::vector<uint8_t> bits(kTileBytes);
        for (int t = 1; t <= Pages(); ++t) {
            bitmaps.Graphics().GetBitmapBits(store.TileBitmaps(t), kTileBytes, bits.data());
            if (std::memcmp(bits.data(), doc.Level().TilePage(t), kTileBytes) != 0)
                return testing::AssertionFailure() << "bitmap " << t << " differs from its page";
        }
        return testing::AssertionSuccess();
    }

    QTemporaryDir drive;
    PlatformServices services{drive.path()};
    LevelDocument doc;
    PageBitmaps bitmaps{doc, services.Graphics(), services.Drive().TemplateBitmapPath()};
    std::vector<uint32_t> failures; // the error numbers of Failed, in order
};

// A command whose undo or redo fails for a reason of its own, pushed through the document: the level, the
// history, the bitmaps and the windows (no finished step is announced) stay as they were.
TEST_F(DocumentInStep, AFailingUndoOrRedoThroughTheDocumentChangesNothing) {
    int state = 0;
    bool failing = false;
    doc.Push(new DeletePageCommand(doc, 0));
    doc.Push(new FlakyCommand(state, failing));
    doc.Push(new FlakyCommand(state, failing));
    doc.Undo();
    const std::vector<uint8_t> bytes = Bytes();
    int finished = 0;
    QObject::connect(&doc, &LevelDocument::ChangeFinished, [&finished] { ++finished; });

    failing = true;
    for (auto step : {&LevelDocument::Undo, &LevelDocument::Redo}) {
        const HistoryView before = View(doc.History());
        EXPECT_THROW((doc.*step)(), std::runtime_error);
        EXPECT_EQ(View(doc.History()), before);
        EXPECT_EQ(Bytes(), bytes);
        EXPECT_EQ(state, 1);
    }
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(BitmapsEqualPages());
    EXPECT_TRUE(failures.empty());
}

// A command changes only level data, so a step whose bitmaps cannot be made is still done whole: the
// level and the history move together, the failure is reported once per step, and the bitmaps are
// built again after the first step that can make them.
struct BitmapFailureCase {
    const char* name;
    bool undo; // the failing step: undo of the command, else its redo after an undo
    LevelCommand* (*command)(LevelDocument& doc);
};

class BitmapFailureInStep : public DocumentInStep, public testing::WithParamInterface<BitmapFailureCase> {};

TEST_P(BitmapFailureInStep, TheStepIsDoneAndTheHistoryMovesWithTheLevel) {
    ASSERT_GE(Pages(), 2);
    const std::vector<uint8_t> original = Bytes();
    doc.Push(GetParam().command(doc));
    const std::vector<uint8_t> changed = Bytes();
    ASSERT_NE(changed, original);
    if (!GetParam().undo)
        doc.Undo();
    const int index = doc.History().index();
    BreakBitmaps();

    GetParam().undo ? doc.Undo() : doc.Redo();
    EXPECT_EQ(Bytes(), GetParam().undo ? original : changed);
    EXPECT_EQ(doc.History().index(), GetParam().undo ? index - 1 : index + 1);
    EXPECT_EQ(bitmaps.Failure(), kErrNoBitmap);
    EXPECT_EQ(failures, std::vector<uint32_t>{kErrNoBitmap});
    EXPECT_EQ(bitmaps.Store().TileDCs.size(), 0) << "no stale bitmap is left to draw from";

    // The next step, once bitmaps can be made again, builds them all; the history goes on from where
    // the level is.
    RepairBitmaps();
    GetParam().undo ? doc.Redo() : doc.Undo();
    EXPECT_EQ(Bytes(), GetParam().undo ? changed : original);
    EXPECT_EQ(doc.History().index(), index);
    EXPECT_EQ(bitmaps.Failure(), 0u);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(BitmapsEqualPages());
}

INSTANTIATE_TEST_SUITE_P(Commands, BitmapFailureInStep,
                         testing::Values(BitmapFailureCase{"UndoOfDeleteTile", true,
                                                           [](LevelDocument& doc) -> LevelCommand* {
                                                               return new DeletePageCommand(doc, 0);
                                                           }},
                                         BitmapFailureCase{"RedoOfAddTile", false,
                                                           [](LevelDocument& doc) -> LevelCommand* {
                                                               return new AddPageCommand(
                                                                   doc, std::vector<uint8_t>(kTileBytes, 9),
                                                                   QStringLiteral("Add Tile"));
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    doc.ReplaceLevel(ParseDesc(MinimalLevel()), QString());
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
