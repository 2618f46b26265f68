#include "frontends/qt/file_dialog/folder_entries.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <cstring>
#include <memory>
#include <utility>

namespace brelquin {
namespace {

std::string bytesOf(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

// No file's name starts with a zero byte, and the rename refuses a path that holds one, so a path
// with this name renames nothing. The read takes the zero byte out of the path that it shows and
// keeps the refusal beside it (pickedFile()).
std::string unmatchable(const QString& shown) {
    std::string name(1, '\0');
    name += bytesOf(shown);
    return name;
}

}  // namespace

QString shownText(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool mayBeLossy(QStringView text) {
    return text.contains(QChar::ReplacementCharacter);
}

PickedFile FolderEntries::pickOf(const QString& folderPath, const QString& name) {
    if (mayBeLossy(folderPath) || mayBeLossy(name)) return pickedFile(find(folderPath, name));
    return {joined(bytesOf(folderPath), bytesOf(name))};
}

PickedFile FolderEntries::pickOf(const QString& path) {
    if (mayBeLossy(path)) return pickedFile(find(path));
    return {bytesOf(path)};
}

// The folder's path as bytes: the parts that Qt shows without loss are their own bytes; another is
// the one entry of its parent folder that shows so, and where there are none or several, so is
// the folder: gone, or not to be told apart from a namesake.
FolderEntries::Folder FolderEntries::locate(const QString& path) {
    Folder f;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (!mayBeLossy(path) || slash < 0 || slash == path.size() - 1) {
        f.bytes = bytesOf(path);
        // A relative path has no folder to look in for its bytes.
        if (mayBeLossy(path)) f.match = Match::Several;
        return f;
    }
    const QString shown = path.mid(slash + 1);
    const Folder& parent = folder(slash == 0 ? QStringLiteral("/") : path.left(slash));
    f.match = parent.match;
    f.bytes = joined(parent.bytes, bytesOf(shown));
    if (parent.match != Match::Exact) return f;
    const auto name = parent.names.constFind(shown);
    if (name == parent.names.cend()) {
        f.match = Match::None;
    } else if (name->several) {
        f.match = Match::Several;
        f.bytes = joined(parent.bytes, unmatchable(shown));
    } else {
        f.bytes = joined(parent.bytes, name->bytes);
    }
    return f;
}

const FolderEntries::Folder& FolderEntries::folder(const QString& path) {
    const auto known = folders_.constFind(path);
    if (known != folders_.cend()) return *known;
    // Found before it is stored: finding it may read and store the folders on its way.
    Folder& f = *folders_.insert(path, locate(path));
    if (f.match != Match::Exact) return f;
    // A folder that cannot be read has no entries to match: its names are then "gone".
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(f.bytes.c_str()), closedir);
    if (!dir) return f;
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const std::string bytes = entry->d_name;
        // Qt's file model shows each entry by the same decoding.
        Name& name = f.names[shownText(bytes)];
        name.several = !name.bytes.empty();
        name.bytes = bytes;
        name.type = entry->d_type;
    }
    return f;
}

FolderEntries::Found FolderEntries::find(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {Match::None, bytesOf(path)};
    return find(slash == 0 ? QStringLiteral("/") : path.left(slash), path.mid(slash + 1));
}

FolderEntries::Found FolderEntries::find(const QString& folderPath, const QString& shown) {
    if (folderPath.isEmpty()) return {Match::None, bytesOf(shown)};
    const Folder& f = folder(folderPath);
    if (f.match == Match::Several) return {Match::Several, joined(f.bytes, bytesOf(shown))};
    const auto name = f.names.constFind(shown);
    if (name == f.names.cend()) return {Match::None, joined(f.bytes, bytesOf(shown))};
    if (!name->several) {
        Found found{Match::Exact, joined(f.bytes, name->bytes)};
        if (name->type == DT_DIR) {
            found.folder = true;
        } else if (name->type == DT_LNK || name->type == DT_UNKNOWN) {
            struct stat info;
            found.folder = stat(found.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        return found;
    }
    return {Match::Several, joined(f.bytes, unmatchable(shown))};
}

PickedFile pickedFile(FolderEntries::Found found) {
    if (found.match != FolderEntries::Match::Several) return {std::move(found.path)};
    std::erase(found.path, '\0');
    return {std::move(found.path), false};
}

}  // namespace brelquin
