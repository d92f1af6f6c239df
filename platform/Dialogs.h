#pragma once
// File dialogs and message boxes, all through one interface: the real implementation shows Qt dialogs
// (QtDialogs.h), tests give a scripted one (ScriptedDialogs.h) to the services they make, so that nothing
// modal ever waits for a user.
#include <QString>
#include <QStringList>

namespace dov {

// What a file dialog is asked to show.
struct FileDialogRequest {
    QString title;      // window title
    QString filter;     // "Description|*.ext|Description 2|*.*"; patterns of one entry joined by ';'
    QString defaultExt; // extension given to a name typed without one, with or without its dot
    QString initDir;    // folder shown first
    QString fileName;   // name proposed in the dialog
    bool save = false;  // a save dialog (true) or an open dialog (false)
};

// The answers to "Save changes to <name>?".
enum class SaveChoice { Save, Discard, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The chosen file's path, or empty when the user cancelled.
    virtual QString ChooseFile(const FileDialogRequest& request) = 0;
    // Shows a message with an OK button and returns when it is closed.
    virtual void ShowMessage(const QString& text) = 0;
    // Asks "Save changes to <name>?" with Save, Discard and Cancel.
    virtual SaveChoice AskSaveChanges(const QString& name) = 0;
};

class PlatformServices;

// The file dialog control: its properties, then ShowOpen or ShowSave. It asks through the dialogs of the
// services it is given and keeps its last folders in their drive's user settings.
class CommonDialog {
  public:
    // services must outlive the control.
    explicit CommonDialog(PlatformServices& services) : services_(&services) {}

    QString FileName;    // proposed name before, chosen name after a dialog (kept when cancelled)
    QString DialogTitle; // window title
    QString Filter;      // "Description|*.ext|..."
    QString DefaultExt;  // extension for names typed without one
    QString InitDir;     // folder shown first
    // The kind of file the dialog is for ("Level", "Palette", "Bitmap"); when set, the dialog starts in
    // the folder last used for that kind (kept between runs) and InitDir serves the first time only.
    QString FolderKind;

    // Show the dialog; yield the chosen name (also stored in FileName) or empty when cancelled.
    QString ShowOpen() { return Show(false); }
    QString ShowSave() { return Show(true); }

  private:
    QString Show(bool save);

    PlatformServices* services_;
};

// A classic filter ("Bitmap|*.bmp|All Files|*.*") as Qt name filters ("Bitmap (*.bmp)", "All Files (*.*)").
QStringList QtNameFilters(const QString& filter);

// The filter of dialogs that open a picture: first every picture kind the program reads at once
// ("Pictures"), then each kind on its own ("Bitmap|*.bmp", "PNG|*.png", ...), then "All files".
QString PictureOpenFilter();

// The name with the default extension added when the name's last part has no extension.
QString WithDefaultExt(const QString& fileName, const QString& defaultExt);

} // namespace dov
