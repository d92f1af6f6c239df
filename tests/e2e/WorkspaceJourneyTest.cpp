// The workspace around the level as a person meets it: the undo keys reach the level's history from every
// box, the listed keys are the keys that act, the Window menu's keys and arrangements, and windows that
// stay where they were put.
#include "AccessibleNames.h"
#include "ChildWindow.h"
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "JourneyFixture.h"
#include "KeyTable.h"
#include "OpenGLPicture.h"
#include "PictureBox.h"
#include "RoomView.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "Texturewin.h"
#include "ViewG.h"
#include "ViewState.h"
#include "view3DRoom.h"
#include "viewgbas.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <tuple>

namespace dov::test {
namespace {

// The main window has the keyboard, as the window a person works in does.
class WorkspaceJourneyTest : public JourneyFixture {
  protected:
    // Without an active main window, window-scoped shortcuts would not fire for the simulated
    // keys. A failed assert here ends SetUp, so the test body does not run.
    void SetUp() override {
        JourneyFixture::SetUp();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
};

// Warnings Qt prints while a test runs, such as "Ambiguous shortcut overload".
QStringList& Warnings() {
    // One list lives for the whole process and is shared by every test, so whoever collects clears
    // it first, as the ambiguity test does before pressing keys.
    static QStringList warnings;
    return warnings;
}
// Keeps only warnings and passes nothing on to the previous handler, so while this handler is
// installed other messages are dropped rather than printed.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        Warnings().append(message);
}

// Presses key on the widget as the keyboard does: the shortcut override first, then the key itself.
void Press(QWidget* widget, const QKeySequence& key) {
    // Only the first chord of the sequence is sent, so callers pass single-chord keys. A standard
    // key such as Undo arrives already turned into its platform binding.
    const QKeyCombination combination = key[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    // Lets the work queued by the key run before the caller reads the level or the focus.
    QApplication::processEvents();
}

// Every box a person types into in the texture window and the extent editor.
std::vector<TextBox*> TypingBoxes(const Texturewin& texture, const EditTextExtents& editor) {
    // The two extent-number boxes come first: the texture window's Text1 and the editor's Text21.
    // The editor's per-field boxes follow in the order FieldBoxes holds them.
    std::vector<TextBox*> boxes{texture.Text1, editor.Text21};
    for (const FieldBox& field : editor.FieldBoxes)
        boxes.push_back(field.Box);
    return boxes;
}

TEST_F(WorkspaceJourneyTest, UndoAndRedoKeysActOnTheLevelFromEveryBox) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->ViewTextures);
    Choose(main->M_editTextExtent);
    auto* texture = Window<Texturewin>(RegistryEntry::Texture);
    auto* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_TRUE(texture && editor);
    // The page count just after loading, the baseline each box's undo must return to.
    const uint32_t pages = Level().NumTiles;
    for (TextBox* box : TypingBoxes(*texture, *editor)) {
        SCOPED_TRACE(box->objectName().toStdString() + " of " + box->window()->objectName().toStdString());
        // Each round adds a tile so there is a level step to undo; the undo below brings the count
        // back to the baseline, so every box starts from the same level.
        Choose(main->M_AddTile);
        ASSERT_EQ(Level().NumTiles, pages + 1);
        // The click gives the box the keyboard, so the keys reach a box that has an undo of its
        // own.
        ClickAt(box, Qt::LeftButton, box->rect().center());
        // Kept to prove at the end that the keys changed only the level, not the box.
        const QString shown = box->text();
        Press(box, QKeySequence::Undo);
        EXPECT_EQ(Level().NumTiles, pages);
        // Both redo bindings are tried, each followed by an undo so the next binding starts from
        // the baseline again.
        for (const QKeySequence& redo :
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
            Press(box, redo);
            EXPECT_EQ(Level().NumTiles, pages + 1) << redo.toString().toStdString();
            Press(box, QKeySequence::Undo);
            EXPECT_EQ(Level().NumTiles, pages);
        }
        // The box's own text took no part.
        EXPECT_EQ(box->text(), shown);
    }
}

TEST_F(WorkspaceJourneyTest, AFieldTypedAndUndoneWithTheKeysComesBackWithRedo) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->M_editTextExtent);
    auto* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_NE(editor, nullptr);
    // The extent the editor opened on; its Attribute is what the typed field changes.
    const int extent = editor->EditExtent;
    const uint16_t before = Level().TextureExtents(extent).Attribute;
    // Typing a different value guarantees a visible change: with 7 already there, 8 is typed,
    // otherwise 7.
    const uint16_t typed = before == 7 ? 8 : 7;
    TypeInto(editor->Text10, QString::number(typed));
    // Stops here if typing never reached the level, since the undo checks would then prove
    // nothing.
    ASSERT_EQ(Level().TextureExtents(extent).Attribute, typed);
    Press(editor->Text10, QKeySequence::Undo);
    EXPECT_EQ(Level().TextureExtents(extent).Attribute, before);
    // The undo must refresh the box as well as the level.
    EXPECT_EQ(editor->Text10->text(), QString::number(before));
    Press(editor->Text10, QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Level().TextureExtents(extent).Attribute, typed);
    EXPECT_EQ(editor->Text10->text(), QString::number(typed));
}

TEST_F(WorkspaceJourneyTest, AModalDialogKeepsItsOwnUndoKey) {
    LoadLevel("level.lvx", RichLevel());
    // With a tile added there is a level step to undo; had the key reached the level, NumTiles
    // would fall below pages.
    Choose(main->M_AddTile);
    const uint32_t pages = Level().NumTiles;
    QDialog dialog(main.get());
    // The dialog owns the edit and deletes it with itself.
    auto* edit = new QLineEdit(&dialog);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    Press(edit, QKeySequence::Undo);
    // The level waits behind the dialog; the box took its own undo.
    EXPECT_EQ(Level().NumTiles, pages);
    // Checks only that the edit's own undo changed its text, not how much of "abc" it removed.
    EXPECT_NE(edit->text(), "abc");
    dialog.hide();
}

TEST_F(WorkspaceJourneyTest, TheHelpListsExactlyTheKeysTheMenusCarry) {
    const QString help = KeysHelpText();
    for (const KeyRow& row : KeyRows(KeyPlace::MainWindow)) {
        // Each row's Action is an object name that must match an action of the main window.
        auto* action = main->findChild<QAction*>(row.Action);
        ASSERT_NE(action, nullptr) << row.Action.toStdString();
        // The whole list of keys must match, not just one of them.
        EXPECT_EQ(action->shortcuts(), row.Keys) << row.Action.toStdString();
        // The help is HTML, so the row's description is looked for in its escaped form.
        EXPECT_TRUE(help.contains(row.What.toHtmlEscaped())) << row.What.toStdString();
    }
    // No menu key lives outside the table.
    for (QAction* action : main->findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty())
            continue;
        const KeyRow* row = KeyRowFor(action->objectName());
        ASSERT_NE(row, nullptr) << action->objectName().toStdString();
        EXPECT_EQ(row->Keys, action->shortcuts());
    }
    // Every row of the table, not only the main window's, must be described in the help.
    for (const KeyRow& row : KeyTable())
        EXPECT_TRUE(help.contains(row.What.toHtmlEscaped())) << row.What.toStdString();
    // Mouse gestures and keys that no menu action carries, looked for as literal text.
    for (const char* gesture : {"Shift+click", "Ctrl+click", "Ctrl+wheel", "Middle button", "Double-click",
                                "Shift", "Ctrl+Y", "Ctrl+F6", "Ctrl+W"})
        EXPECT_TRUE(help.contains(gesture)) << gesture;
}

TEST_F(WorkspaceJourneyTest, EveryListedKeyOfThe3DViewMovesTheCamera) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->M_DrawRoom);
    view3DRoom* view = main->Room3D().Window();
    ASSERT_NE(view, nullptr);
    // The camera's position and angle together; a change in any one of them counts as movement.
    const auto camera = [&] {
        const ViewState& s = view->State();
        return std::tuple(s.ViewX, s.ViewY, s.ViewZ, s.ViewAngle);
    };
    const QList<KeyRow> rows = KeyRows(KeyPlace::RoomView);
    int keys = 0;
    for (const KeyRow& row : rows) {
        for (const QKeySequence& key : row.Keys) {
            // Taken before each key, so every key is judged on its own even though the camera's
            // moves add up.
            const auto before = camera();
            const QKeyCombination combination = key[0];
            QTest::keyClick(view->Picture1, char(combination.key()), combination.keyboardModifiers());
            EXPECT_NE(camera(), before) << key.toString().toStdString();
            ++keys;
        }
    }
    // A lower bound on the keys tried, so an empty or shrunken table cannot pass the loop without
    // testing anything.
    EXPECT_GE(keys, 8);
    // Closes the view and runs the deferred deletes before the fixture tears the main window down.
    view->Unload();
    ProcessDeletes();
}

TEST_F(WorkspaceJourneyTest, TheTextureWindowsKeysZoomFitAndSizeTheBrush) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->ViewTextures);
    auto* texture = Window<Texturewin>(RegistryEntry::Texture);
    ASSERT_NE(texture, nullptr);
    for (const KeyRow& row : KeyRows(KeyPlace::TextureWindow)) {
        // Rows with no action name are gestures, with no action to look up.
        if (row.Action.isEmpty())
            continue;
        auto* action = texture->findChild<QAction*>(row.Action);
        ASSERT_NE(action, nullptr) << row.Action.toStdString();
        EXPECT_EQ(action->shortcuts(), row.Keys);
    }
    // A click on the picture gives it the keyboard.
    ClickAt(texture->Picture1, Qt::RightButton, {2, 2});
    // The keys below are pressed on this picture, so it must hold the focus first.
    EXPECT_EQ(QApplication::focusWidget(), texture->Picture1);
    struct Case {
        const char* action;
        int zoom;  // the zoom after the key, from 4
        int brush; // the brush after the key, from 3
    };
    const Case cases[] = {{"TextureZoomIn", 5, 3},
                          {"TextureZoomOut", 3, 3},
                          {"TextureBrushLarger", 4, 4},
                          {"TextureBrushSmaller", 4, 2}};
    for (const Case& c : cases) {
        // Zoom 4 and brush 3 are reset before every binding, so each key is measured from the same
        // state, for example zoom in takes 4 to 5 and the brush stays 3.
        texture->TextureZoom = 4;
        texture->Do_zoom(texture->TextureZoom);
        texture->HScroll2->SetValue(3);
        // The case's action must have a row, since the pointer is dereferenced at once.
        for (const QKeySequence& key : KeyRowFor(c.action)->Keys) {
            texture->TextureZoom = 4;
            texture->Do_zoom(texture->TextureZoom);
            texture->HScroll2->SetValue(3);
            Press(texture->Picture1, key);
            EXPECT_EQ(texture->TextureZoom, c.zoom) << c.action << " " << key.toString().toStdString();
            EXPECT_EQ(texture->HScroll2->Value(), c.brush) << c.action;
        }
    }
    // Fit: the largest zoom at which the whole extent shows in the view.
    Press(texture->Picture1, KeyRowFor("TextureZoomFit")->Keys.first());
    const int width = texture->ExtentBounds.Width;
    const int height = texture->ExtentBounds.Height;
    const QSize view(texture->Picture2->Width(), texture->Picture2->Height());
    // Fit may exceed the view only up to zoom 2: for an extent 200 wide in a 300-wide view the
    // bound is max(400, 300) = 400, so zoom 2 passes.
    EXPECT_LE(texture->TextureZoom * width, std::max(2 * width, view.width()));
    EXPECT_LE(texture->TextureZoom * height, std::max(2 * height, view.height()));
    // Below the top zoom of 16, one step more must overflow a side: width 64 in a 300-wide view
    // fits at 4 (256), since 5 gives 320.
    if (texture->TextureZoom < 16)
        EXPECT_TRUE((texture->TextureZoom + 1) * width > view.width() ||
                    (texture->TextureZoom + 1) * height > view.height());
}

TEST_F(WorkspaceJourneyTest, TheWindowKeysCloseAndStepWithoutAmbiguity) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->viewPal);
    Choose(main->ViewTextures);
    Choose(main->M_editTextExtent);
    QMdiArea* area = main->MdiArea();
    // The previous handler is kept so it can be put back afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    Warnings().clear();
    // The window active after the three were opened; the keys below step away from it and back.
    QMdiSubWindow* first = area->activeSubWindow();
    ASSERT_NE(first, nullptr);
    Press(first->widget(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    QMdiSubWindow* second = area->activeSubWindow();
    EXPECT_NE(second, first);
    Press(second->widget(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
    EXPECT_EQ(area->activeSubWindow(), first);
    // Counts visible windows rather than the list's length, as a closed window may still sit in
    // the list until it is deleted.
    const auto shown = [&] {
        int count = 0;
        for (QMdiSubWindow* window : area->subWindowList())
            count += window->isVisible() ? 1 : 0;
        return count;
    };
    const int before = shown();
    Press(first->widget(), QKeySequence(Qt::CTRL | Qt::Key_W));
    // Runs the deferred deletes so the closed window is gone before counting.
    ProcessDeletes();
    EXPECT_EQ(shown(), before - 1);
    // Restored before the assertions, so messages from the test framework are not collected.
    qInstallMessageHandler(previous);
    // "mbiguous" matches the warning whether its first letter is capital or not.
    EXPECT_TRUE(Warnings().filter("mbiguous").isEmpty()) << Warnings().join("; ").toStdString();
}

TEST_F(WorkspaceJourneyTest, TileAndCascadeKeepTheMainWindowsSizeAndEveryWindowInside) {
    LoadLevel("level.lvx", RichLevel());
    // A fixed size gives the arrangements a known area; processEvents applies the resize before
    // sizes are recorded.
    main->resize(900, 700);
    QApplication::processEvents();
    for (QAction* action : {main->VFileInfo, main->viewPal, main->ViewTextures, main->M_TextAnim,
                            main->M_GraphicsSet, main->M_editTextExtent})
        Choose(action);
    QMdiArea* area = main->MdiArea();
    // One window for each of the six actions above.
    ASSERT_EQ(area->subWindowList().size(), 6);
    const QSize size = main->size();
    const QSize areaSize = area->viewport()->size();
    for (const char* name : {"WindowTile", "WindowCascade"}) {
        SCOPED_TRACE(name);
        Choose(main->findChild<QAction*>(name));
        EXPECT_EQ(main->size(), size);
        EXPECT_EQ(area->viewport()->size(), areaSize);
        for (QMdiSubWindow* window : area->subWindowList()) {
            EXPECT_GE(window->x(), 0);
            EXPECT_GE(window->y(), 0);
            // Each top left corner inside, each window whole where it is small enough.
            EXPECT_TRUE(QRect(QPoint(0, 0), areaSize).contains(window->pos()))
                << window->windowTitle().toStdString();
            // No window is made smaller than what it holds: the window inside shows whole, at its
            // smallest size or more.
            const QWidget* inside = window->widget();
            // The held widget's geometry is in the frame's coordinates, so the frame's own rect
            // must contain it.
            EXPECT_TRUE(window->rect().contains(inside->geometry())) << window->windowTitle().toStdString();
            EXPECT_GE(inside->width(), inside->minimumWidth());
            EXPECT_GE(inside->height(), inside->minimumHeight());
            // Only a window that fits in the area can be expected to end inside it on the right.
            if (window->width() <= areaSize.width())
                EXPECT_LE(window->geometry().right(), areaSize.width() - 1);
        }
    }
}

TEST_F(WorkspaceJourneyTest, OpeningAShownWindowLeavesItWhereItIsAndUnmaximised) {
    LoadLevel("level.lvx", RichLevel());
    Choose(main->ViewTextures);
    auto* texture = Window<Texturewin>(RegistryEntry::Texture);
    ASSERT_NE(texture, nullptr);
    // Choosing the menu again for a window already shown must not move it.
    texture->Frame()->move(200, 150);
    Choose(main->ViewTextures);
    EXPECT_EQ(texture->Frame()->pos(), QPoint(200, 150));
    // A maximised window brought to the back does not make the next one maximised.
    Choose(main->M_DrawRoom);
    view3DRoom* view = main->Room3D().Window();
    ASSERT_NE(view, nullptr);
    // A maximised view makes the next window opened in the area a candidate to open maximised too.
    view->Frame()->showMaximized();
    Choose(main->M_editTextExtent);
    auto* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->Frame()->isMaximized());
    Choose(main->ViewTextures);
    EXPECT_FALSE(texture->Frame()->isMaximized());
    view->Unload();
    ProcessDeletes();
}

TEST_F(WorkspaceJourneyTest, EveryControlHasANameOfItsOwnInItsWindow) {
    LoadLevel("level.lvx", RichLevel());
    for (QAction* action :
         {main->VFileInfo, main->viewPal, main->ViewTextures, main->M_TextAnim, main->M_GraphicsSet,
          main->M_editTextExtent, main->M_editPalette, main->M_DrawRoom})
        Choose(action);
    int windows = 0;
    // Hidden windows are skipped; the names list is fresh for each window, so a name must be
    // unique only within its window.
    for (ChildWindow* window : main->findChildren<ChildWindow*>()) {
        if (!window->isVisible())
            continue;
        ++windows;
        SCOPED_TRACE(window->objectName().toStdString());
        QStringList names;
        // Controls hidden inside their window are skipped.
        for (QWidget* control : NamedControls(*window)) {
            if (!control->isVisibleTo(window))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            // The name comes through the accessibility interface, so it is what assistive tools
            // get.
            const QString name = accessible->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            EXPECT_FALSE(names.contains(name)) << name.toStdString() << " twice";
            names.append(name);
        }
    }
    // Eight actions were chosen, so at least eight windows must have been checked.
    EXPECT_GE(windows, 8);
    // The extent editor's corner boxes are named by their labels.
    auto* editor = Window<EditTextExtents>(RegistryEntry::ExtentEditor);
    ASSERT_NE(editor, nullptr);
    // Names come from the labels' captions with the trailing marker dropped, as NameFromCaption
    // does with "x1=".
    EXPECT_EQ(editor->Text2->accessibleName(), "x1");
    EXPECT_EQ(editor->Text3->accessibleName(), "y1");
    EXPECT_EQ(editor->Text13->accessibleName(), "xc1");
    view3DRoom* view = main->Room3D().Window();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text1->accessibleName(), "Curr X");
    view->Unload();
    ProcessDeletes();
}

TEST_F(WorkspaceJourneyTest, TheCanvasesGrowWithTheirWindows) {
    LoadLevel("level.lvx", RichLevel());
    // The main window is made large enough for the frames below to grow.
    main->resize(1400, 1000);
    Choose(main->ViewTextures);
    Choose(main->M_GraphicsSet);
    auto* texture = Window<Texturewin>(RegistryEntry::Texture);
    auto* graphics = Window<ViewG>(RegistryEntry::GraphicsSet);
    ASSERT_TRUE(texture && graphics);

    // The texture window: the view takes the room, and Fit then zooms further than at the opening size.
    const QSize openingView = texture->Picture2->size();
    // Fit at the opening size is the baseline the grown window must beat.
    ClickButton(texture->FitButton);
    const int openingFit = texture->TextureZoom;
    texture->Frame()->resize(texture->Frame()->size() + QSize(400, 300));
    QApplication::processEvents();
    // The view takes exactly the extra 400 by 300, so the layout gives all new space to Picture2.
    EXPECT_EQ(texture->Picture2->size(), openingView + QSize(400, 300));
    EXPECT_LT(texture->HScroll1->geometry().right(), texture->width());
    EXPECT_GE(texture->VScroll2->geometry().left(), texture->Picture2->geometry().right());
    ClickButton(texture->FitButton);
    // A larger view lets Fit choose a larger zoom.
    EXPECT_GT(texture->TextureZoom, openingFit);
    const QSize zoomed(texture->TextureZoom * texture->ExtentBounds.Width,
                       texture->TextureZoom * texture->ExtentBounds.Height);
    // The zoomed picture is exactly the extent's size times the zoom.
    EXPECT_EQ(texture->Picture3->size(), zoomed);
    // Maximised, it still lays out within itself.
    texture->Frame()->showMaximized();
    QApplication::processEvents();
    EXPECT_LE(texture->Picture2->geometry().right(), texture->width());
    texture->Frame()->showNormal();

    // The graphics set: the tile is shown whole at the largest whole scale the frame holds.
    EXPECT_EQ(viewgbas::TileScale(*graphics), 1);
    // The corner pixel at scale 1, compared below with the pixel at scale 2 that covers the same
    // tile pixel: 255 maps to 510 and 511, and 511 is checked.
    const QColor corner = PixelAt(graphics->Picture1, 255, 255);
    graphics->Frame()->resize(graphics->Frame()->size() + QSize(300, 300));
    QApplication::processEvents();
    EXPECT_EQ(viewgbas::TileScale(*graphics), 2);
    // At scale 2 the picture is twice its width at scale 1.
    EXPECT_EQ(graphics->Picture1->width(), 2 * 258);
    EXPECT_EQ(PixelAt(graphics->Picture1, 511, 511), corner);
    EXPECT_GE(graphics->VScroll1->x(), graphics->Picture2->geometry().right());
}

TEST(AccessibleNamesTest, ACaptionLosesItsMarkerAndItsEnd) {
    // A trailing ":" or "=" is dropped, along with the space before it; "&" marks are removed, and
    // "&&" becomes a single "&".
    EXPECT_EQ(NameFromCaption("Curr X:"), "Curr X");
    EXPECT_EQ(NameFromCaption("x1="), "x1");
    EXPECT_EQ(NameFromCaption("&Attribute :"), "Attribute");
    EXPECT_EQ(NameFromCaption("Fish && Chips"), "Fish & Chips");
}

} // namespace
} // namespace dov::test
