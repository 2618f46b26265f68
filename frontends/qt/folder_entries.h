#pragma once
// Finds the byte names of files again from the paths that a Qt dialog returns. Qt decodes file
// names as UTF-8 and puts U+FFFD in place of what is not, so a path that it returns may name
// another file than the one the user saw, or none: "a\xff.jpg" comes back as "a\uFFFD.jpg", which
// is the name of another file when one is called so.

#include <QHash>
#include <QString>
#include <string>

namespace brelquin {

class FolderEntries {
  public:
    enum class Match {
        Exact,    // one entry of the folder shows as the name: `path` holds its bytes
        None,     // no entry shows so (the file is gone): `path` is the path as shown, missing
        Several,  // entries that Qt cannot tell apart: `path` names no file at all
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

    // The bytes of the path, as find() gives them, for a file known to be listed. A path that Qt
    // decoded without loss (no U+FFFD in it) is its own bytes, so only the others cost a look at
    // their folder.
    std::string pathOf(const QString& folder, const QString& name);
    std::string pathOf(const QString& path);

  private:
    struct Name {
        std::string bytes;
        unsigned char type = 0;  // the entry's d_type
        bool several = false;
    };
    struct Folder {
        std::string bytes;           // the folder's path as Qt opens it
        QHash<QString, Name> names;  // the entries, keyed by what Qt shows for them
    };
    const Folder& folder(const QString& path);

    QHash<QString, Folder> folders_;
};

// The text that stands for a path with `bytes` in it, as Qt shows it.
QString shownText(const std::string& bytes);

// Whether Qt put U+FFFD into `text` for bytes that are not UTF-8, or the name itself has one.
bool mayBeLossy(QStringView text);

}  // namespace brelquin
