#pragma once
// The problems of the document's level, checked again whenever the level changes: after every load and
// every edit (and its undo and redo), as the document's signals say.
#include "LevelCheck.h"

#include <QObject>
#include <QString>
#include <vector>

namespace dov {

class LevelDocument;

class LevelProblems : public QObject {
    Q_OBJECT
  public:
    explicit LevelProblems(const LevelDocument& doc, QObject* parent = nullptr);

    const std::vector<Problem>& List() const { return problems_; }
    ProblemCount Count() const { return count_; }

  signals:
    // The list was made again.
    void Changed();

  private:
    void Recheck();

    const LevelDocument& doc_;
    std::vector<Problem> problems_;
    ProblemCount count_;
};

// "No problems", "1 error, 2 warnings", ...
QString ProblemCountText(const ProblemCount& count);
// Where a problem is, in words: "Room 3, quad 2", "Texture extent 7", "Level", ...
QString ProblemPlaceText(const ProblemPlace& place);

} // namespace dov
