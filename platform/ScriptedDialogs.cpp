#include "ScriptedDialogs.h"

namespace dov {

QString ScriptedDialogs::ChooseFile(const FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty())
        return {};
    const QString answer = answers_.front();
    answers_.pop_front();
    return WithDefaultExt(answer, request.defaultExt);
}

} // namespace dov
