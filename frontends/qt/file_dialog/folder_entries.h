#pragma once
// Finds the byte names of files again from the paths that a Qt dialog returns. Qt decodes file
// names as UTF-8 and puts U+FFFD in place of what is not, so a path that it returns may name
// another file than the one the user saw, or none: "a\xff.jpg" comes back as "a\uFFFD.jpg", which
// is the name of another file when one is called so. The same holds for every folder on the way
// ("b\xff/a.jpg" comes back as "b\uFFFD/a.jpg"), so each part of a path is found again so.

#include <QHash>
#include <QString>
#include <string>

#include "core/dialogs.h"

namespace brelquin {

class FolderEntries {
  public:
    enum class Match {
        Exact,    // one entry shows as each part of the path: `path` holds their bytes
        None,     // no entry shows as some part (the file is gone): `path` is as found up to
                  // there, then as shown, and names no file
        Several,  // entries that Qt cannot tell apart, for the name or a folder on the way:
                  // `path` names no file at all
    };
    struct Found {
        Match match;
        std::string path;
        bool folder = false;  // an exact match that is a folder, or a link to one
    };

    // `path` is a full path as Qt gives it. Each folder is read once, on its first path, so that
    // a choice of n files costs one pass over the folder and n look-ups.
    Found find(const QString& path);
    // The same for the entry `name` of `folder` ("/" for the root).
    Found find(const QString& folder, const QString& name);

    // The pick for a file known to be listed, as pickedFile(find(...)) gives it. A path that Qt
    // decoded without loss (no U+FFFD in it) is its own bytes, so only the others cost a look at
    // their folder.
    PickedFile pickOf(const QString& folder, const QString& name);
    PickedFile pickOf(const QString& path);

  private:
    struct Name {
        std::string bytes;
        unsigned char type = 0;  // the entry's d_type
        bool several = false;
    };
    struct Folder {
        std::string bytes;           // the folder's path, each part found again by its bytes
        Match match = Match::Exact;  // how the parts were found; only Exact lists entries
        QHash<QString, Name> names;  // the entries, keyed by what Qt shows for them
    };
    // The folder at `path`, read on its first use; a folder on the way is read only where Qt may
    // have shown a part of the path for other bytes.
    const Folder& folder(const QString& path);
    Folder locate(const QString& path);

    QHash<QString, Folder> folders_;
};

// The pick for what find() found: one that Qt cannot tell apart from another is shown without the
// zero bytes of its path and is not renamable.
PickedFile pickedFile(FolderEntries::Found found);

// The text that stands for a path with `bytes` in it, as Qt shows it.
QString shownText(const std::string& bytes);

// Whether Qt put U+FFFD into `text` for bytes that are not UTF-8, or the name itself has one.
bool mayBeLossy(QStringView text);

}  // namespace brelquin
