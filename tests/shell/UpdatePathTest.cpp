// One way for a change to reach the windows: after every kind of command, its undo and its redo, each
// open window shows exactly what a window opened at that moment shows, and a registered window is
// refreshed once per finished step (a load included), never twice.
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "FaceCommands.h"
#include "FakeWindow.h"
#include "Infowin.h"
#include "Label.h"
#include "LevelCommands.h"
#include "MainformFixture.h"
#include "PageCommands.h"
#include "PaintStroke.h"
#include "PaletteAdjust.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "Texturewin.h"
#include "ViewG.h"
#include "palettewin.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

namespace dov::test {
namespace {

// Everything a window shows of the level, control by control in the order they were made: texts,
// slider ranges and values, check states, enabled states and the pixels of every picture. Window sizes
// and places are left out: they are the person's, not the level's.
QStringList ShownFigures(const QWidget& window) {
    QStringList figures;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        QString figure = w->objectName() + (w->isEnabled() ? " on" : " off");
        if (const auto* picture = qobject_cast<const PictureBox*>(w)) {
            const QImage& image = picture->Image();
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                   static_cast<qsizetype>(image.sizeInBytes()));
            figure += QString(" picture %1x%2 %3")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(QString::fromLatin1(
                              QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
            figure += " back " + picture->palette().color(picture->backgroundRole()).name();
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            figure += " label " + label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            figure += " text " + box->text();
        } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(w)) {
            figure += QString(" slider %1..%2 at %3")
                          .arg(slider->minimum())
                          .arg(slider->maximum())
                          .arg(slider->value());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            figure += QString(" button %1 %2").arg(button->text()).arg(button->isChecked());
        } else {
            continue;
        }
        figures << figure;
    }
    return figures;
}

// One kind of command, run as the windows and menus run it.
struct CommandCase {
    const char* name;
    std::function<void(Mainform&)> run;
};

void PaintStrokeOnPage(Mainform& main) {
    PaintStroke stroke(main.Document(), 1);
    stroke.Fill(QRect(2, 2, 40, 40), 77);
    stroke.Finish();
}

void ReplacePage(Mainform& main) {
    LevelDocument& doc = main.Document();
    const QRect whole(0, 0, kTileSize, kTileSize);
    doc.Push(new PagePixelsCommand(doc, 2, whole, CopyPageRect(doc.Level().TilePage(2), whole),
                                   std::vector<uint8_t>(kTileBytes, 31), "Replace Tile"));
}

void AdjustLeftColour(Mainform& main) {
    LevelDocument& doc = main.Document();
    std::array<PaletteEntry, 256> palette = doc.Level().Palette;
    palette.at(static_cast<std::size_t>(doc.Colours().LeftColour - 1)) = {63, 1, 40};
    doc.Push(new PaletteCommand(doc, palette, "Adjust Palette"));
}

void EditExtentCorner(Mainform& main) {
    LevelDocument& doc = main.Document();
    TextureExtent extent = doc.Level().TextureExtents(1);
    extent.Tile = 1;
    doc.Push(new ExtentCommand(doc, 1, extent, "Edit Extent"));
}

void AddExtent(Mainform& main) {
    LevelDocument& doc = main.Document();
    doc.Push(new AddExtentCommand(doc, doc.Level().TextureExtents(2)));
}

void FlagRoom(Mainform& main) {
    LevelDocument& doc = main.Document();
    doc.Push(
        new RoomFlagsCommand(doc, 1, static_cast<int16_t>(doc.Level().Rooms(1).Flags ^ 1), "Water Filled"));
}

// The face commands as the 3D view pushes them: room 1's first triangle takes extent 1, which the texture
// window and the extent editor show with its use; then room 1's quad turns its mapping.
void ApplyExtentToATriangle(Mainform& main) {
    main.Document().Push(MakeApplyExtentCommand(main.Document(), {FaceRef{1, false, 1}}, 1));
}
void RotateAQuad(Mainform& main) {
    main.Document().Push(MakeRotateTextureCommand(main.Document(), {FaceRef{1, true, 1}}));
}

const CommandCase kCommands[] = {
    {"PaintStroke", PaintStrokeOnPage},
    {"AddTile", [](Mainform& main) { main.M_AddTile->trigger(); }},
    {"CopyTile", [](Mainform& main) { main.M_CopyTile->trigger(); }},
    {"DeleteTile", [](Mainform& main) { main.M_delete_tile->trigger(); }},
    {"ReplaceTile", ReplacePage},
    {"AdjustPalette", AdjustLeftColour},
    {"EditExtent", EditExtentCorner},
    {"AddExtent", AddExtent},
    {"RoomFlags", FlagRoom},
    {"ApplyExtent", ApplyExtentToATriangle},
    {"RotateTexture", RotateAQuad},
};

class EveryWindowFollows : public MainformFixture, public testing::WithParamInterface<CommandCase> {
  protected:
    void SetUp() override {
        MainformFixture::SetUp();
        LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
        ASSERT_TRUE(main->LevelLoaded());
        main->viewPal->trigger();
        main->M_editPalette->trigger();
        main->M_GraphicsSet->trigger();
        main->ViewTextures->trigger();
        main->M_editTextExtent->trigger();
        QApplication::processEvents();
    }

    // Each open window against one made now on the same document.
    void ExpectEveryWindowFresh(const char* step) {
        SCOPED_TRACE(step);
        Compare<Infowin>(Windows().Window(RegistryEntry::Info));
        Compare<palettewin>(Windows().Window(RegistryEntry::Palette));
        Compare<ViewG>(Windows().Window(RegistryEntry::GraphicsSet));
        Compare<Texturewin>(Windows().Window(RegistryEntry::Texture));
        Compare<EditTextExtents>(Windows().Window(RegistryEntry::ExtentEditor));
        const QList<PaletteAdjust*> adjust = main->findChildren<PaletteAdjust*>();
        ASSERT_EQ(adjust.size(), 1);
        Compare<PaletteAdjust>(adjust.front());
    }

    template <class Window> void Compare(QWidget* open) {
        ASSERT_NE(open, nullptr) << typeid(Window).name();
        const int selected = Doc().SelectedTile();
        auto fresh = std::make_unique<Window>(Doc(), *main);
        // A new graphics set window starts on the first page, as the open one does here.
        Doc().SetSelectedTile(selected);
        EXPECT_EQ(ShownFigures(*open), ShownFigures(*fresh)) << typeid(Window).name();
    }
};

TEST_P(EveryWindowFollows, DoUndoAndRedoLeaveEveryWindowAsIfJustOpened) {
    ExpectEveryWindowFresh("loaded");
    GetParam().run(*main);
    QApplication::processEvents();
    ASSERT_TRUE(Doc().History().canUndo());
    ExpectEveryWindowFresh("done");
    main->EditUndo->trigger();
    QApplication::processEvents();
    ExpectEveryWindowFresh("undone");
    main->EditRedo->trigger();
    QApplication::processEvents();
    ExpectEveryWindowFresh("redone");
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryWindowFollows, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// The texture window's readout describes the pixel under the pointer as the level and the zoom now are.
class TextureReadout : public MainformFixture {};

TEST_F(TextureReadout, FollowsAMenuZoomAndALoad) {
    LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
    main->ViewTextures->trigger();
    auto* texture = dynamic_cast<Texturewin*>(Windows().Window(RegistryEntry::Texture));
    ASSERT_NE(texture, nullptr);
    texture->ShowReadout(9, 7);
    ASSERT_TRUE(texture->Readout->Caption().contains("Zoom 2x"));

    main->vz300->trigger();
    EXPECT_TRUE(texture->Readout->Caption().contains("Zoom 3x")) << texture->Readout->Caption().toStdString();

    // Another level whose first page differs: the readout reads it, as a window opened now would.
    LevelDesc other = RichLevel();
    std::fill(other.Tiles.begin(), other.Tiles.begin() + kTileBytes, uint8_t{123});
    LoadThroughMenu(WriteLevel("b.lvx", other));
    Texturewin fresh(Doc(), *main);
    fresh.TextureZoom = 3;
    fresh.Do_zoom(fresh.TextureZoom);
    fresh.ShowReadout(9, 7);
    EXPECT_EQ(texture->Readout->Caption(), fresh.Readout->Caption());
    EXPECT_TRUE(texture->Readout->Caption().contains("Index 123"))
        << texture->Readout->Caption().toStdString();
}

// A registered window that counts its refreshes, in the information window's place.
class RefreshCount : public MainformFixture {
  protected:
    void SetUp() override {
        MainformFixture::SetUp();
        Windows().SetFactory(RegistryEntry::Info,
                             [this] { return new FakeWindow(*main, RegistryEntry::Info, "counter"); });
        LoadThroughMenu(WriteLevel("a.lvx", RichLevel()));
        main->ViewTextures->trigger();
        main->M_GraphicsSet->trigger();
        QApplication::processEvents();
        RefreshLog().clear();
    }
    int Refreshes() const { return static_cast<int>(RefreshLog().size()); }
};

TEST_F(RefreshCount, OneRefreshPerFinishedStepAndPerLoad) {
    for (const CommandCase& command : kCommands) {
        SCOPED_TRACE(command.name);
        for (auto step : {std::function<void()>([&] { command.run(*main); }),
                          std::function<void()>([&] { main->EditUndo->trigger(); }),
                          std::function<void()>([&] { main->EditRedo->trigger(); })}) {
            RefreshLog().clear();
            step();
            QApplication::processEvents();
            EXPECT_EQ(Refreshes(), 1);
        }
    }
    RefreshLog().clear();
    dialogs.QueueSaveChoice(SaveChoice::Discard);
    LoadThroughMenu(WriteLevel("b.lvx", MinimalLevel()));
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(RefreshCount, ThePaletteApplyRefreshesOnce) {
    main->M_editPalette->trigger();
    QApplication::processEvents();
    const QList<PaletteAdjust*> adjust = main->findChildren<PaletteAdjust*>();
    ASSERT_EQ(adjust.size(), 1);
    adjust.front()->HScroll1->SetValue((Level().PaletteColour(Doc().Colours().LeftColour).r + 7) % 64);
    RefreshLog().clear();
    adjust.front()->Command1->click();
    EXPECT_EQ(Refreshes(), 1);
    // Apply with the colour unchanged changes nothing, and nothing is refreshed.
    RefreshLog().clear();
    adjust.front()->Command1->click();
    EXPECT_EQ(Refreshes(), 0);
}

TEST_F(RefreshCount, AStrokeRefreshesOnceAtItsEndAndAnUndoDuringItEndsItFirst) {
    // An earlier step, so that Undo is offered while the stroke is painted.
    main->M_AddTile->trigger();
    RefreshLog().clear();
    auto stroke = std::make_unique<PaintStroke>(Doc(), 1);
    stroke->Fill(QRect(0, 0, 5, 5), 9);
    stroke->Fill(QRect(9, 0, 5, 5), 9);
    EXPECT_EQ(Refreshes(), 0);
    const std::vector<uint8_t> painted = SerializeLevel(Level());
    // Undo with the button still down: the stroke becomes its step, then that step is undone.
    main->EditUndo->trigger();
    EXPECT_FALSE(Doc().StrokeOpen());
    EXPECT_EQ(Refreshes(), 2);
    main->EditRedo->trigger();
    EXPECT_EQ(SerializeLevel(Level()), painted);
    stroke->Finish();
    EXPECT_EQ(Doc().History().count(), 2);
    EXPECT_EQ(Doc().History().undoText(), "Paint Stroke");
}

} // namespace
} // namespace dov::test
