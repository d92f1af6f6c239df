#pragma once
// The dialogs a user sees: Qt's file dialog and message box, modal over the active window.
#include "Dialogs.h"

namespace dov {

class QtDialogs : public Dialogs {
  public:
    QString ChooseFile(const FileDialogRequest& request) override;
    void ShowMessage(const QString& text) override;
    SaveChoice AskSaveChanges(const QString& name) override;
};

} // namespace dov
