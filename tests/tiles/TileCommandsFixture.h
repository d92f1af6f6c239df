#pragma once
// The main window with a level loaded through its menu, and the graphics set window as the tile
// commands leave it.
#include "Gdi.h"
#include "MainformFixture.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "TileStore.h"
#include "TilesTestSupport.h"
#include "ViewG.h"

#include <QAction>
#include <QApplication>

namespace dov::test {

class TileCommandsFixture : public MainformFixture {
  protected:
    // Loads desc through File > Load KZ Data; the load must succeed.
    void Load(const LevelDesc& desc, const QString& name = "level.lvx") {
        const int before = static_cast<int>(dialogs.Messages().size());
        LoadThroughMenu(WriteLevel(name, desc));
        ASSERT_EQ(dialogs.Messages().size(), before) << dialogs.Messages().join("; ").toStdString();
    }

    void Trigger(QAction* action) {
        action->trigger();
        QApplication::processEvents();
    }

    ViewG* View() { return qobject_cast<ViewG*>(Windows().Window(RegistryEntry::GraphicsSet)); }

    // Graphics > Graphics Set.
    ViewG& OpenGraphicsSet() {
        Trigger(main->M_GraphicsSet);
        ViewG* view = View();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Moves the scroll bar as a person does, one step at a time (the bar's minimum at its top).
    void ScrollTo(ViewG& view, int value) {
        for (int steps = 0; view.VScroll1->Value() != value && steps < 1000; ++steps) {
            const bool down =
                (view.VScroll1->Value() < value) == (view.VScroll1->Max() >= view.VScroll1->Min());
            view.VScroll1->Bar().triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
        }
        EXPECT_EQ(view.VScroll1->Value(), value);
        QApplication::processEvents();
    }

    // The last message shown, or empty.
    QString LastMessage() { return dialogs.Messages().isEmpty() ? QString() : dialogs.Messages().last(); }

    const FileDialogRequest& LastRequest() { return dialogs.Requests().back(); }
};

} // namespace dov::test
