// The small controls: text box changes, check box clicks, tree keys, status panels, timer, arrays, twips.
#include "CheckBox.h"
#include "ControlArray.h"
#include "Label.h"
#include "NumberText.h"
#include "StatusBar.h"
#include "TextBox.h"
#include "Timer.h"
#include "TreeView.h"
#include "Twips.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dov {
namespace {

// Change fires only when the text really differs: the repeated "12" adds nothing, and clearing to
// "" counts as a change, so the list is {"12", ""}.
TEST(TextBox, ChangeFiresOnProgramAndTypedChanges) {
    TextBox box;
    QStringList seen;
    QObject::connect(&box, &TextBox::Change, [&] { seen.append(box.Text()); });
    box.SetText("12");
    box.SetText("12");
    box.SetText("");
    EXPECT_EQ(seen, (QStringList{"12", ""}));
}

TEST(TextBox, ChangeHandlerMayRewriteTheText) {
    // A handler that replaces anything out of 1..255 by "0", which runs Change once more.
    TextBox box;
    QStringList seen;
    // The handler's own SetText("0") re-enters Change once with "0". Val of "0" fails the range
    // test too, so SetText("0") runs again, but the text is already "0" and nothing fires, which
    // ends the recursion.
    QObject::connect(&box, &TextBox::Change, [&] {
        seen.append(box.Text());
        const double v = Val(box.Text());
        if (!(v > 0 && v < 256))
            box.SetText("0");
    });
    box.show();
    // Typing one character at a time gives "3" and "30", both in range; "300" is not, so it is
    // rewritten to "0".
    QTest::keyClicks(&box, "300");
    EXPECT_EQ(seen, (QStringList{"3", "30", "300", "0"}));
    EXPECT_EQ(box.Text(), "0");
}

TEST(CheckBox, ClickOnlyFromTheUser) {
    CheckBox check("Water Filled");
    int clicks = 0;
    QObject::connect(&check, &CheckBox::Click, [&] { ++clicks; });
    // A value set by the program never raises Click, even though the value changes.
    check.SetValue(1);
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(clicks, 0);
    check.show();
    // The click lands 5 pixels in from the left edge at half the widget's height, and toggles the
    // value from 1 to 0.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(5, check.height() / 2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(check.Value(), 0);
    // A toggle without the mouse is the user's too: the space bar and an assistive technology's action.
    check.setFocus();
    QTest::keyClick(&check, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(check.Value(), 1);
    // A toggle through the accessibility action is counted as a user click as well: the third one,
    // which turns the value back to 0.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&check);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(check.Value(), 0);
}

// Add(parent, key, text) makes a top-level node when the parent key is "". It returns false and
// adds nothing for a duplicate key, an unknown parent or an empty key, which is why Count stays at
// 3.
TEST(TreeView, NodesByKey) {
    TreeView tree;
    EXPECT_TRUE(tree.Add("", "r", "Room  3"));
    EXPECT_TRUE(tree.Add("r", "vertices", "Vertex List"));
    EXPECT_TRUE(tree.Add("vertices", "vertchild 1", "vertices( 1)"));
    EXPECT_FALSE(tree.Add("r", "vertices", "again")) << "keys are unique";
    EXPECT_FALSE(tree.Add("nowhere", "x", "x")) << "the parent must exist";
    EXPECT_FALSE(tree.Add("r", "", "x")) << "every node has a key";
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(tree.NodeText("vertices"), "Vertex List");
    EXPECT_EQ(tree.ParentKey("vertchild 1"), "vertices");
    EXPECT_EQ(tree.ParentKey("r"), "");
    // The item tree mirrors the key links: the item's Qt parent is the item of its parent key.
    EXPECT_EQ(tree.Node("vertices")->parent(), tree.Node("r"));

    // Clear empties both the key lookup and the widget's items.
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_TRUE(tree.Add("", "r", "Room  4")) << "keys are free again after Clear";
}

TEST(TreeView, NodeClickReportsKeyAndText) {
    TreeView tree;
    tree.Add("", "r", "Room  1");
    tree.Add("r", "Face4", "Quad Polygon");
    tree.expandAll();
    tree.resize(300, 200);
    tree.show();
    QString key;
    QString text;
    QObject::connect(&tree, &TreeView::NodeClick, [&](const QString& k, const QString& t) {
        key = k;
        text = t;
    });
    // The tree was expanded before this, so the child has a visible rect; the click goes to its
    // centre on the viewport.
    const QRect place = tree.visualItemRect(tree.Node("Face4"));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(key, "Face4");
    EXPECT_EQ(text, "Quad Polygon");
}

// Panels are numbered from 1 to the count. Index 0 and index 3 are out of range: setting them is
// ignored and reading them gives "".
TEST(StatusBar, PanelsFromOne) {
    StatusBar bar(2);
    bar.SetPanelText(1, "Room 3");
    bar.SetPanelText(2, "Sectors X: 5");
    bar.SetPanelText(0, "ignored");
    bar.SetPanelText(3, "ignored");
    EXPECT_EQ(bar.PanelCount(), 2);
    EXPECT_EQ(bar.PanelText(1), "Room 3");
    EXPECT_EQ(bar.PanelText(2), "Sectors X: 5");
    EXPECT_EQ(bar.PanelText(3), "");
}

// Running needs both Enabled and a nonzero interval. Fire emits Tick directly, even while the
// timer is disabled.
TEST(Timer, RunsOnlyWhenEnabledWithAnInterval) {
    Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &Timer::Tick, [&] { ++ticks; });
    EXPECT_FALSE(timer.Running()) << "interval 0 never ticks";
    timer.SetInterval(250);
    EXPECT_TRUE(timer.Running());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    timer.Fire();
    timer.Fire();
    EXPECT_EQ(ticks, 2);
}

TEST(ControlArray, LoadAndUnloadByNumber) {
    auto window = std::make_unique<QWidget>();
    // Each label is made as a child of the window.
    ControlArray<Label> labels(window.get());
    for (int i = 1; i <= 3; ++i)
        labels.Load(i).SetCaption(QString::number(i * 10));
    EXPECT_EQ(&labels.Load(2), labels.At(2)) << "loading an existing element returns it";
    // Unload leaves a gap: index 2 reads null, and the other elements keep their numbers.
    labels.Unload(2);
    EXPECT_EQ(labels.At(2), nullptr);
    EXPECT_EQ(labels.Count(), 2);
    EXPECT_EQ(labels.At(3)->Caption(), "30");
    EXPECT_EQ(labels.At(3)->parentWidget(), window.get());
    window.reset(); // the window takes its labels with it; the array must not delete them again
    // After the window deletes its labels, At returns null for them rather than a dangling
    // pointer.
    EXPECT_EQ(labels.At(1), nullptr);
}

TEST(Twips, FifteenToAPixel) {
    QWidget parent;
    QWidget control(&parent);
    // Fifteen twips make a pixel: 120/15 = 8, 360/15 = 24, 855/15 = 57, 375/15 = 25.
    PlaceTwips(control, 120, 360, 855, 375);
    EXPECT_EQ(control.geometry(), QRect(8, 24, 57, 25));
    // Moving keeps the size: 4020/15 = 268 and 15/15 = 1.
    MoveTwips(control, 4020, 15);
    EXPECT_EQ(control.geometry(), QRect(268, 1, 57, 25));
    // 480 pixels times 15 is 7200 twips.
    EXPECT_EQ(PixelsToTwips(480), 7200);
    EXPECT_EQ(TwipsToPixels(22.5), 2) << "1.5 pixels round to even";
    EXPECT_EQ(TwipsToPixels(7.5), 0) << "0.5 pixels round to even";
}

} // namespace
} // namespace dov
