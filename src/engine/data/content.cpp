/*
 * Finds and reads game files by name across layers: texts held in memory first, then the folders
 * from the last pack down to the root. Path() does the search on disk, Read() puts the overrides
 * before it, and ReadJson() parses what Read() returns. A missing file is an empty optional up to
 * Read() and becomes a ContentError in ReadJson(). List() merges the names of all layers. The
 * first entry of folders_ is the root; the constructor fills it, so Root() and SetRoot() can rely
 * on it.
 */
#include "engine/data/content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace pelora {
namespace {

namespace fs = std::filesystem;

fs::path FolderOfThisProgram() {
    std::error_code ignored;
    const fs::path bin = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = (bin / "../share/halfdozen/content").lexically_normal();
    // Without an installed folder this falls back to the source tree, three levels above the
    // program.
    return fs::is_directory(installed, ignored) ? installed : (bin / "../../../content").lexically_normal();
}

fs::path ExistingFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) {
        throw ContentError("There is no content folder at " + folder.string(), fs::absolute(folder, ignored).string(),
                           ContentError::Fault::Missing);
    }
    return fs::absolute(folder);
}

// Looks at whole path components: "art/../x" is refused although it would end up inside, while
// "a..b" is an ordinary name.
bool StaysInside(const fs::path& name) {
    return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

Content::Content() : folders_{FolderOfThisProgram()} {}

void Content::SetRoot(const fs::path& folder) {
    // ExistingFolder() throws before the assignment, so a bad folder leaves the old root in place.
    // Packs already added stay above the new one.
    folders_.front() = ExistingFolder(folder);
}

void Content::AddPack(const fs::path& folder) {
    folders_.push_back(ExistingFolder(folder));
}

void Content::Override(std::string name, std::string text) {
    overrides_.insert_or_assign(std::move(name), std::move(text));
}

bool Content::Exists(std::string_view name) const {
    return overrides_.contains(name) || Path(name);
}

std::optional<fs::path> Content::Path(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    std::error_code ignored;
    // Runs backwards because the last pack added lies on top; the first folder that holds the file
    // wins.
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
        if (fs::path path = *folder / name; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Content::Read(std::string_view name) const {
    // Overrides match by the exact text of the name, so they must be laid under the same spelling
    // that readers use.
    if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;
    const std::optional<fs::path> path = Path(name);
    if (!path) return std::nullopt;

    const std::ifstream file(*path, std::ios::binary);
    if (!file)
        throw ContentError(fmt::format("{}: the file cannot be opened", name), std::string(name),
                           ContentError::Fault::Damaged);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json Content::ReadJson(std::string_view name) const {
    const std::optional<std::string> text = Read(name);
    if (!text) {
        throw ContentError(fmt::format("{}: no such file in {}", name, Root().string()), std::string(name),
                           ContentError::Fault::Missing);
    }
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()), std::string(name), ContentError::Fault::Damaged);
    }
}

std::vector<std::string> Content::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // Joining with an empty name adds a closing slash: "art" becomes "art/", which keeps
    // "artwork/a.svg" out of the list.
    const std::string prefix = (fs::path(folder) / "").generic_string();
    // The set both sorts the names and drops the repeats of a file that several layers hold.
    std::set<std::string> names;
    for (const auto& [name, text] : overrides_) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    std::error_code ignored;
    for (const fs::path& root : folders_) {
        // A pack need not have this folder: the error code turns the failure to open it into an
        // empty walk instead of an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace pelora
