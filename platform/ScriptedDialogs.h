#pragma once
// Dialogs for tests: file dialogs answer with queued names (an empty name, or an empty queue, is a
// cancel), and every request and message is recorded for the test to check. Nothing ever waits. A test
// gives them to the services it makes (PlatformServices.h).
#include "Dialogs.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace dov {

class ScriptedDialogs : public Dialogs {
  public:
    // The answer to the next file dialog not yet answered; the default extension is added to it as the
    // real dialog would.
    void QueueFileName(const QString& fileName) { answers_.push_back(fileName); }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

    const std::vector<FileDialogRequest>& Requests() const { return requests_; }
    const QStringList& Messages() const { return messages_; }
    // The answer to the next "Save changes?" question; Discard when none is queued.
    void QueueSaveChoice(SaveChoice choice) { saveChoices_.push_back(choice); }
    // The names every "Save changes?" question named, in order.
    const QStringList& SaveQuestions() const { return saveQuestions_; }

    QString ChooseFile(const FileDialogRequest& request) override;
    void ShowMessage(const QString& text) override { messages_.append(text); }
    SaveChoice AskSaveChanges(const QString& name) override;

  private:
    std::deque<QString> answers_;
    std::vector<FileDialogRequest> requests_;
    QStringList messages_;
    std::deque<SaveChoice> saveChoices_;
    QStringList saveQuestions_;
};

} // namespace dov
