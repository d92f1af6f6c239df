/*
 * Answers test dialogs from queues, recording each request and question first, so even unanswered
 * ones can be checked.
 */
#include "ScriptedDialogs.h"

namespace dov {

QString ScriptedDialogs::ChooseFile(const FileDialogRequest& request) {
    requests_.push_back(request);
    // An empty queue answers as a cancelled dialog does, with an empty name.
    if (answers_.empty())
        return {};
    const QString answer = answers_.front();
    answers_.pop_front();
    return WithDefaultExt(answer, request.defaultExt);
}

SaveChoice ScriptedDialogs::AskSaveChanges(const QString& name) {
    saveQuestions_.append(name);
    if (saveChoices_.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = saveChoices_.front();
    saveChoices_.pop_front();
    return choice;
}

} // namespace dov
