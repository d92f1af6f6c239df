#pragma once
// A stand-in for the main window as the 3D view sees it: the services it is given, the page bitmaps of the
// document it is given (made before any window follows the document), a child area that holds the view's
// frame, the "Draw Level" check mark, the status bar's panels and an empty window registry. On request
// its status bar and its face selection fail.
#include "PageBitmaps.h"
#include "PlatformServices.h"
#include "ShellHost.h"
#include "WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace dov::test {

class TestShellHost : public ShellHost {
  public:
    TestShellHost(PlatformServices& services, const LevelDocument& doc)
        : services_(services), bitmaps_(doc, services.Graphics(), services.Drive().TemplateBitmapPath()),
          area_(std::make_unique<QMdiArea>()) {
        area_->resize(1400, 900);
        area_->show();
    }
    ~TestShellHost() override { registry_.DestroyWindows(); }

    PlatformServices& Services() override { return services_; }
    const PageBitmaps& Bitmaps() override { return bitmaps_; }
    WindowRegistry& Registry() override { return registry_; }
    QMdiSubWindow* AddChildWindow(QWidget* window) override {
        if (!area_)
            return nullptr;
        QMdiSubWindow* frame = area_->addSubWindow(window);
        frame->hide();
        return frame;
    }
    void SetZoomMenuEnabled(bool) override {}
    bool DrawTextureExtentsChecked() const override { return drawExtents_; }
    void SetDrawTextureExtentsChecked(bool checked) override { drawExtents_ = checked; }
    bool DrawLevelChecked() const override { return DrawLevel; }
    void SetGraphicSetFileEntriesVisible(bool) override {}
    void SetStatusPanel(int panel, const QString& text) override {
        FailIfAsked();
        panels_[panel] = text;
    }
    void SelectFacesOfExtent(int k) override {
        FailIfAsked();
        SelectedExtent = k;
    }

    std::string PanelText(int panel) const {
        const auto found = panels_.find(panel);
        return found == panels_.end() ? std::string() : found->second.toStdString();
    }
    QMdiArea* Area() const { return area_.get(); }
    // Ends the child area with every window in it, as closing the main window does.
    void CloseArea() {
        registry_.DestroyWindows();
        area_.reset();
    }

    // The check mark of "Draw Level"; checked at program start.
    bool DrawLevel = true;
    // The extent "Select Faces Using This Extent" last asked for.
    int SelectedExtent = 0;
    // When not empty, the status bar and the face selection fail with this reason, as a failure deep
    // inside a handler would.
    std::string FailWith;

  private:
    void FailIfAsked() const {
        if (!FailWith.empty())
            throw std::runtime_error(FailWith);
    }

    PlatformServices& services_;
    PageBitmaps bitmaps_;
    WindowRegistry registry_;
    std::unique_ptr<QMdiArea> area_;
    std::map<int, QString> panels_;
    bool drawExtents_ = false;
};

} // namespace dov::test
