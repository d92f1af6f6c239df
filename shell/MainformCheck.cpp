// The main window's level check: "Check Level" in the View menu opens the problems window, the status bar
// counts the errors and warnings after every load and every edit, and a problem's place is shown in the
// window that edits it.
#include "CommandButton.h"
#include "EditTextExtents.h"
#include "GuardedHandler.h"
#include "LevelProblems.h"
#include "Mainform.h"
#include "ProblemsWindow.h"
#include "ScrollBar.h"
#include "StatusBar.h"
#include "TextBox.h"
#include "TextureAnimView.h"
#include "Texturewin.h"
#include "ViewG.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>

namespace dov {

void Mainform::SetUpCheckCommands() {
    problems_ = new LevelProblems(doc_, this);
    ProblemCountLabel = new QLabel(this);
    ProblemCountLabel->setObjectName("ProblemCountLabel");
    StatusBar1->addPermanentWidget(ProblemCountLabel);
    M_CheckLevel = ViewMenu->addAction("&Check Level");
    M_CheckLevel->setObjectName("M_CheckLevel");
    M_CheckLevel->setEnabled(false);
    connect(problems_, &LevelProblems::Changed, this, [this] {
        M_CheckLevel->setEnabled(doc_.IsLoaded());
        ProblemCountLabel->setText(doc_.IsLoaded() ? ProblemCountText(problems_->Count()) : QString());
    });
    connect(M_CheckLevel, &QAction::triggered, this, Guarded(services_.UserDialogs(), [this] {
                if (!LevelLoaded())
                    return;
                if (!problemsWindow_)
                    problemsWindow_ = new ProblemsWindow(
                        *problems_, *this, [this](const Problem& problem) { GoToProblem(problem); });
                problemsWindow_->ShowChild();
            }));
}

void Mainform::GoToProblem(const Problem& problem) {
    Guarded(services_.UserDialogs(), [this, &problem] {
        const ProblemPlace& at = problem.Place;
        const LevelData& level = doc_.Level();
        if (at.Room > 0)
            roomView_.GoToRoom(int16_t(at.Room));
        if (at.Extent > 0 && level.TextureExtents.contains(at.Extent)) {
            // The texture window goes to the extent as typing its number does; the editor shows it too.
            if (auto* texture = dynamic_cast<Texturewin*>(registry_.Open(RegistryEntry::Texture))) {
                texture->Text1->SetText(QString::number(at.Extent));
                texture->Command1->click();
            }
            if (auto* editor = dynamic_cast<EditTextExtents*>(registry_.Open(RegistryEntry::ExtentEditor))) {
                editor->EditExtent = at.Extent;
                editor->Refresh();
            }
        } else if (at.Anim > 0 && level.TextureAnims.contains(at.Anim)) {
            if (auto* anim = dynamic_cast<TextureAnimView*>(registry_.Open(RegistryEntry::TextureAnim)))
                anim->HScroll1->SetValue(at.Anim - 1);
        } else if (at.Tile > 0 && std::size_t(at.Tile) * kTileBytes <= level.Tiles.size()) {
            SetGraphicSetFileEntriesVisible(true);
            if (auto* tiles = dynamic_cast<ViewG*>(registry_.Open(RegistryEntry::GraphicsSet)))
                tiles->VScroll1->SetValue(at.Tile - 1);
        }
    })();
}

} // namespace dov
