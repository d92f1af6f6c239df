/*
 * Drives the real main window the way a person would, for the end-to-end journeys: fixture methods
 * load and save levels through the File menu and the queued dialog answers, and free functions
 * send mouse and keyboard input to the program's widgets. Each menu choice is a trigger followed
 * by processEvents, so its effects are visible before the next check. Loads and saves are judged
 * by the messages the dialogs recorded. Title bar and scroll bar targets come from the widget's
 * own QStyle, through an option built from the widget's state, so the coordinates match whatever
 * style is active. The room view fixture waits for OpenGL frames and unloads the view before the
 * base teardown runs.
 */
#include "JourneyFixture.h"

#include "EditTextExtents.h"
#include "OpenGLPicture.h"
#include "PictureBox.h"
#include "RoomView.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "palettewin.h"
#include "view3DRoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace dov::test {

namespace {

// A mouse move with no button held, sent to the widget under the pointer as the window system does.
void Hover(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move synchronously, so the widget has seen it before the next event
    // is sent.
    QApplication::sendEvent(widget, &move);
}

// The title bar of a child window's frame as the frame lays it out.
QStyleOptionTitleBar TitleBarOption(QMdiSubWindow* frame) {
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    // SC_All lets subControlRect answer for any part of the title bar, the label and the close
    // button alike.
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = frame->windowFlags();
    option.titleBarState = frame->windowState();
    option.text = frame->windowTitle();
    // The frame's border runs around the title bar and the window inside; the title bar ends where the
    // window begins.
    const QRect inside = frame->widget()->geometry();
    // The child's left offset is taken as the border width on every side: a child at (4, 24) in a
    // 300 pixel wide frame gives a title bar of (4, 4, 292, 20).
    const int border = inside.left();
    option.rect = QRect(border, border, frame->width() - 2 * border, inside.top() - border);
    return option;
}

} // namespace

void JourneyFixture::Choose(QAction* action) {
    // An ASSERT in a void helper only returns from the helper; the failure still marks the test,
    // and a disabled action is named by its text.
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
    QApplication::processEvents();
}

QString JourneyFixture::LoadLevel(const QString& name, const LevelDesc& desc) {
    const QString path = WriteLevel(name, desc);
    // Counting the messages beforehand means only those the load itself raised fail the check, and
    // they are printed joined by "; ".
    const qsizetype before = dialogs.Messages().size();
    LoadThroughMenu(path);
    EXPECT_EQ(dialogs.Messages().size(), before) << dialogs.Messages().join("; ").toStdString();
    EXPECT_TRUE(main->LevelLoaded());
    return path;
}

QString JourneyFixture::SaveLevelAs(const QString& name) {
    const QString path = files.filePath(name);
    // The name is queued before the trigger because the save dialog is answered from the queue
    // while the trigger runs.
    dialogs.QueueFileName(path);
    main->FileSaveAS->trigger();
    QApplication::processEvents();
    // Only the last message is compared; with no messages an empty string is compared, which
    // fails.
    EXPECT_EQ(dialogs.Messages().isEmpty() ? QString() : dialogs.Messages().last(), "File Saved Succesfully");
    return path;
}

void RoomViewJourneyFixture::TearDown() {
    // The view is unloaded while the main window still exists.
    if (view3DRoom* view = main->Room3D().Window())
        view->Unload();
    // Called before and after the base teardown, so work left by the unload is handled first and
    // work left by the teardown is handled last.
    ProcessDeletes();
    JourneyFixture::TearDown();
    ProcessDeletes();
}

bool RoomViewJourneyFixture::HasDisplay() {
    // "xcb" is Qt's X11 platform; offscreen and other platforms give false.
    return QGuiApplication::platformName() == "xcb";
}

view3DRoom* RoomViewJourneyFixture::OpenRoomView() {
    Choose(main->M_DrawRoom);
    view3DRoom* view = main->Room3D().Window();
    EXPECT_NE(view, nullptr);
    if (!view)
        return nullptr;
    EXPECT_TRUE(view->IsShown());
    const bool drawn = WaitForFrame(*view);
    EXPECT_TRUE(drawn) << "the view drew no frame";
    // Null unless a frame was drawn and the view is still shown, so a caller's single ASSERT_NE
    // covers both.
    return drawn && view->IsShown() ? view : nullptr;
}

bool RoomViewJourneyFixture::WaitForFrame(view3DRoom& view) {
    // The count is read before the request, so a frame drawn earlier does not satisfy the wait,
    // which gives up after 5000 ms.
    const int before = view.Picture1->FramesPainted();
    view.Picture1->RequestFrame();
    // The picture's window is shown by the X server: wait for it, not only for queued events.
    return QTest::qWaitFor([&] { return view.Picture1->FramesPainted() > before; }, 5000);
}

void ClickButton(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    // Checking first makes the failure name the button, instead of a silent click that shows up
    // only in a later check.
    ASSERT_TRUE(button->isEnabled() && button->isVisible()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickAt(QWidget* widget, Qt::MouseButton button, QPoint at) {
    // {} means no keyboard modifiers; the same holds in PressAt and ReleaseAt.
    QTest::mouseClick(widget, button, {}, at);
}

void PressAt(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(widget, button, {}, at);
}

void DragTo(QWidget* widget, QPoint to) {
    // qtestMouseButtons is QTest's record of the buttons held by earlier mousePress calls, and
    // mouseMove sends them with the move.
    ASSERT_NE(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a drag needs a button held";
    QTest::mouseMove(widget, to);
}

void ReleaseAt(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(widget, button, {}, at);
}

void TypeInto(TextBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    // Ctrl+A selects the old text so the typed text replaces it instead of being inserted at the
    // click point.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

void ClickArrow(ScrollBar& bar, bool up) {
    QScrollBar& qbar = bar.Bar();
    QStyleOptionSlider option;
    // The option mirrors the bar's range, position and orientation so the style computes the same
    // layout it paints.
    option.initFrom(&qbar);
    option.subControls = QStyle::SC_All;
    option.orientation = qbar.orientation();
    if (qbar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = qbar.minimum();
    option.maximum = qbar.maximum();
    option.sliderPosition = qbar.sliderPosition();
    option.sliderValue = qbar.value();
    option.singleStep = qbar.singleStep();
    option.pageStep = qbar.pageStep();
    option.upsideDown = qbar.invertedAppearance();
    // The bar's positions run from Min to Max, or the other way when Max is below Min.
    const bool addLine = up == (bar.Max() >= bar.Min());
    const QRect arrow = qbar.style()->subControlRect(
        QStyle::CC_ScrollBar, &option, addLine ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine,
        &qbar);
    QTest::mouseClick(&qbar, Qt::LeftButton, {}, arrow.center());
}

void ScrollTo(ScrollBar& bar, int value) {
    // The loop ends only on the exact value; the ASSERT in it stops the test when a click fails to
    // move the bar, e.g. for a value outside its range.
    while (bar.Value() != value) {
        const int before = bar.Value();
        const bool up = value > before;
        ClickArrow(bar, up);
        ASSERT_EQ(bar.Value(), before + (up ? 1 : -1)) << "an arrow click moves the bar by one";
    }
    QApplication::processEvents();
}

void PickColour(palettewin& window, Qt::MouseButton button, int paletteIndex) {
    // The grid has 32 squares of 10 x 10 pixels to a row, colour 1 at the top left.
    const QPoint square((paletteIndex % 32) * 10 + 5, (paletteIndex / 32) * 10 + 5);
    ClickAt(window.Picture1, button, square);
}

void DragTitleBar(QMdiSubWindow* frame, QPoint delta) {
    ASSERT_NE(frame, nullptr);
    const QStyleOptionTitleBar option = TitleBarOption(frame);
    const QPoint grip = frame->style()
                            ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame)
                            .center();
    // The pointer arrives over the label one pixel at a time, so the frame has seen it there
    // before the press.
    Hover(frame, grip - QPoint(1, 1));
    Hover(frame, grip);
    QTest::mousePress(frame, Qt::LeftButton, {}, grip);
    // The frame follows the pointer, which it reads relative to the frame's place at the time.
    const QPoint start = frame->pos();
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        const QPoint target = start + delta * i / steps;
        QTest::mouseMove(frame, grip + target - frame->pos());
    }
    // Released where the grip lies once the full delta has been applied.
    QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + start + delta - frame->pos());
    QApplication::processEvents();
}

void ClickCloseButton(QMdiSubWindow* frame) {
    ASSERT_NE(frame, nullptr);
    const QStyleOptionTitleBar option = TitleBarOption(frame);
    const QPoint close =
        frame->style()
            ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, frame)
            .center();
    // The pointer travels onto the button: the frame notes what lies under it as it goes.
    Hover(frame, close - QPoint(1, 1));
    Hover(frame, close);
    QTest::mouseClick(frame, Qt::LeftButton, {}, close);
    QApplication::processEvents();
}

QColor ScreenColour(const LevelDesc& desc, int paletteIndex) {
    // at() throws for an index past the palette; each component is multiplied by 4, so 63 shows as
    // 252.
    const PaletteEntry& entry = desc.Palette.at(static_cast<std::size_t>(paletteIndex));
    return QColor(entry.r * 4, entry.g * 4, entry.b * 4);
}

QColor PixelAt(const PictureBox* picture, int x, int y) {
    return QColor(picture->Image().pixel(x, y));
}

std::set<std::size_t> DifferingOffsets(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::set<std::size_t> offsets;
    // Runs to the longer length: files of 3 and 5 bytes that agree on the first 3 differ at {3,
    // 4}.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets.insert(i);
    return offsets;
}

std::vector<std::pair<TextBox*, int>> FieldValues(const EditTextExtents& editor,
                                                  const TextureExtent& extent) {
    // TypeExtent and EditorShows both walk this list, so its order is the order the boxes are
    // typed and checked.
    return {
        {editor.Text1, extent.Tile},
        {editor.Text10, extent.Attribute},
        {editor.Text2, extent.Corner(1).XPixel},
        {editor.Text3, extent.Corner(1).YPixel},
        {editor.Text4, extent.Corner(2).XPixel},
        {editor.Text5, extent.Corner(2).YPixel},
        {editor.Text6, extent.Corner(3).XPixel},
        {editor.Text7, extent.Corner(3).YPixel},
        {editor.Text8, extent.Corner(4).XPixel},
        {editor.Text9, extent.Corner(4).YPixel},
        {editor.Text13, extent.Corner(1).XMarker},
        {editor.Text14, extent.Corner(2).XMarker},
        {editor.Text15, extent.Corner(3).XMarker},
        {editor.Text16, extent.Corner(4).XMarker},
        {editor.Text17, extent.Corner(1).YMarker},
        {editor.Text18, extent.Corner(2).YMarker},
        {editor.Text19, extent.Corner(3).YMarker},
        {editor.Text20, extent.Corner(4).YMarker},
    };
}

void TypeExtent(const EditTextExtents& editor, const TextureExtent& extent) {
    for (const auto& [box, value] : FieldValues(editor, extent))
        TypeInto(box, QString::number(value));
}

testing::AssertionResult EditorShows(const EditTextExtents& editor, int number, const TextureExtent& extent) {
    // The extent number is checked first, and the check stops at the first box that disagrees,
    // naming that box.
    if (editor.Text21->Text() != QString::number(number))
        return testing::AssertionFailure() << "the editor shows extent "
                                           << editor.Text21->Text().toStdString() << ", expected " << number;
    for (const auto& [box, value] : FieldValues(editor, extent)) {
        if (box->Text() != QString::number(value))
            return testing::AssertionFailure() << box->objectName().toStdString() << " shows \""
                                               << box->Text().toStdString() << "\", expected " << value;
    }
    return testing::AssertionSuccess();
}

} // namespace dov::test
