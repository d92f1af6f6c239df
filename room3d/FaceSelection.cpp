/*
 * Keeps the selected faces as a sorted vector without duplicates, so that Contains and Toggle can
 * use binary search and insert at the sorted place. SelectAll sorts a whole list and drops its
 * repeats. The status text and the tree's bold marks read this selection against the level's
 * rooms.
 */
#include "FaceSelection.h"

#include "NumberText.h"
#include "TreeView.h"

#include <QFont>
#include <QStringList>
#include <QTreeWidgetItem>
#include <algorithm>
#include <set>

namespace dov {

bool FaceSelection::Contains(const FaceRef& face) const {
    return std::binary_search(faces_.begin(), faces_.end(), face);
}

void FaceSelection::Select(const FaceRef& face) {
    faces_ = {face};
}

void FaceSelection::Toggle(const FaceRef& face) {
    // The first face not below this one: either the face itself (removed) or the place where
    // inserting keeps the order.
    const auto at = std::lower_bound(faces_.begin(), faces_.end(), face);
    if (at != faces_.end() && *at == face)
        faces_.erase(at);
    else
        faces_.insert(at, face);
}

void FaceSelection::SelectAll(std::vector<FaceRef> faces) {
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
    faces_ = std::move(faces);
}

QString SelectionStatusText(const LevelData& level, const FaceSelection& selection) {
    if (selection.Count() == 0)
        return QString();
    // A set keeps the extents ascending and once each, and a face whose texture number is not
    // found adds none. For example, textures 3 and 6 show as "extents 4, 7".
    std::set<int> extents;
    for (const FaceRef& face : selection.Faces()) {
        uint16_t texture = 0;
        if (FaceTextureNumber(level, face, texture))
            extents.insert(int(texture) + 1);
    }
    constexpr std::size_t kMostNamed = 8;
    QStringList named;
    for (int k : extents) {
        // Once eight are named, "..." ends the list, so ten extents give "1, 2, 3, 4, 5, 6, 7, 8,
        // ...".
        if (std::size_t(named.size()) == kMostNamed) {
            named << "...";
            break;
        }
        named << QString::number(k);
    }
    const QString faces = selection.Count() == 1 ? QStringLiteral("1 face selected")
                                                 : QString("%1 faces selected").arg(selection.Count());
    // "extent" only for exactly one; when no face's texture was found, the list is empty.
    return QString("%1, %2 %3").arg(faces, extents.size() == 1 ? "extent" : "extents", named.join(", "));
}

void MarkSelectedFaces(TreeView& tree, const LevelData& level, int16_t room, const FaceSelection& selection) {
    if (!level.Rooms.contains(room))
        return;
    const Room& faces = level.Rooms(room);
    const auto mark = [&](const char* key, bool quad, int count) {
        for (int i = 1; i <= count; ++i) {
            // Face i's node key is the prefix plus a number made from its 1-based index; faces
            // without a node are skipped.
            QTreeWidgetItem* item = tree.Node(key + SignedBlankNumber(i));
            if (!item)
                continue;
            QFont font = item->font(0);
            // Set or cleared on every call, so that faces no longer selected lose their bold.
            font.setBold(selection.Contains({room, quad, i}));
            item->setFont(0, font);
        }
    };
    mark("rectchild", true, faces.Rectangles.size());
    mark("trichild", false, faces.Triangles.size());
}

} // namespace dov
