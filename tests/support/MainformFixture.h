#pragma once
// A main window on fresh services: a scratch drive root and scripted dialogs: the program as a person drives
// it, with nothing modal and nothing outside a temporary folder.
#include "FailingFileOps.h"
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "Mainform.h"
#include "PlatformServices.h"
#include "ScriptedDialogs.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace dov::test {

class MainformFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(drive.isValid());
        StartMainform();
    }

    void TearDown() override { main.reset(); }

    // Every later file of the editor goes through operations failing at point.
    FailingFileOps& FailWrites(FailAt point, std::size_t after = 1000) {
        failing = std::make_unique<FailingFileOps>(point, after);
        main->SetFileOps(*failing);
        return *failing;
    }

    // A fresh main window, as at program start (the settings record is read again).
    void StartMainform() {
        main.reset();
        main = std::make_unique<Mainform>(services);
        main->show();
        QApplication::processEvents();
    }

    // Loads a level through the menu and the dialog, answering with path.
    void LoadThroughMenu(const QString& path) {
        dialogs.QueueFileName(path);
        main->fileload->trigger();
        QApplication::processEvents();
    }

    // Runs pending events and deletes the windows that closing has scheduled for deletion.
    static void ProcessDeletes() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString WriteLevel(const QString& name, const LevelDesc& desc) {
        return WriteLevelFile(files, name, desc);
    }

    // The main window's document, its level, the tile bitmaps that follow it, and its window registry.
    LevelDocument& Doc() { return main->Document(); }
    const LevelData& Level() { return main->Document().Level(); }
    const TileStore& Tiles() { return main->Bitmaps().Store(); }
    WindowRegistry& Windows() { return main->Registry(); }

    QTemporaryDir drive;
    QTemporaryDir files;
    ScriptedDialogs dialogs;
    // The program's services on the scratch drive with the scripted dialogs; gdi is their handle table.
    PlatformServices services{drive.path(), dialogs};
    Gdi& gdi = services.Graphics();
    std::unique_ptr<FailingFileOps> failing; // the operations FailWrites put in, if any
    std::unique_ptr<Mainform> main;
};

} // namespace dov::test
