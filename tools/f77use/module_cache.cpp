// SPDX-License-Identifier: MIT
// The module cache of quelbin-gfortran (see module_cache.h).

#include "module_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "writing.h"

namespace qb77 {

namespace {

// Raised whenever what an entry holds, or how it is laid out, changes.
const char layout[] = "quelbin-gfortran modules 1";
const char archive[] = "libquelbin_modules.a";

std::string error_text(const std::string &what) { return what + ": " + std::strerror(errno); }

bool read_whole(const std::string &path, std::string &text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// FNV-1a: a name for a key, not a defence (the key itself is compared).
std::string hash_name(const std::string &text) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3u;
    }
    static const char digits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) name[static_cast<size_t>(i)] = digits[h & 15];
    return name;
}

std::string stem(const std::string &path) {
    std::string base = path.substr(path.rfind('/') + 1);
    return base.substr(0, base.rfind('.'));
}

// Creates `path` and each missing directory above it, private.
bool make_dirs(const std::string &path, std::string &problem) {
    for (size_t from = 1;;) {
        size_t slash = path.find('/', from);
        std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = error_text(prefix);
            return false;
        }
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}

void remove_tree(const std::string &path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// An entry is complete when its key, written last, is this build's, and each
// file that the key lists after it has the size it had when it was built (a
// crash may leave files empty, a hand may remove or cut one).
bool complete(const std::string &entry, const std::string &key) {
    std::string stored;
    if (!read_whole(entry + "/key", stored) || stored.compare(0, key.size(), key) != 0) return false;
    std::istringstream files(stored.substr(key.size()));
    std::string word, name;
    long long size = 0;
    int count = 0;
    for (; files >> word >> name >> size; ++count) {
        struct stat st {};
        if (word != "file" || stat((entry + "/" + name).c_str(), &st) != 0 || st.st_size != size) return false;
    }
    return count > 0 && files.eof();
}

// The files of a built entry and their sizes, as its key lists them.
std::string file_list(const std::string &dir) {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string &n : names) {
        struct stat st {};
        if (stat((dir + "/" + n).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            list += "file " + n + " " + std::to_string(st.st_size) + "\n";
    }
    return list;
}

// What a build of `name` that did not finish left beside the entries (only
// ever built under the lock, which is held now).
void remove_leftovers(const std::string &root, const std::string &name) {
    DIR *dir = opendir(root.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> dead;
    while (const dirent *e = readdir(dir)) {
        std::string n = e->d_name;
        if (n.rfind(name + ".build.", 0) == 0 || n.rfind(name + ".stale.", 0) == 0) dead.push_back(n);
    }
    closedir(dir);
    for (const std::string &n : dead) remove_tree(root + "/" + n);
}

// Builds the entry in a directory of its own beside `entry`, then renames it
// into place (over an incomplete one, moved aside first).
CacheStatus build_entry(const std::string &root, const std::string &name, const std::string &key,
                        const ModuleBuild &b, const Commands &commands, std::string &problem) {
    std::string made = root + "/" + name + ".build.XXXXXX";
    if (mkdtemp(made.data()) == nullptr) {
        problem = error_text(root);
        return CacheStatus::no_place;
    }
    auto give_up = [&](CacheStatus status) {
        remove_tree(made);
        return status;
    };
    auto stopped = [&](int status) { return commands.interrupted() || status != 0; };
    // (A full disk fails the same way as a compiler that cannot compile
    // them: its own messages, above, tell which.)
    std::string description = "the library's Fortran modules could not be built with " + b.compiler;
    for (const std::string &o : b.options) description += " " + o;
    description += " in " + root + " (the compiler's messages say why)";
    // Position-independent, so that a shared library may take the objects.
    std::vector<std::string> objects;
    for (const std::string &s : b.sources) {
        std::vector<std::string> cmd = {b.compiler};
        cmd.insert(cmd.end(), b.options.begin(), b.options.end());
        objects.insert(objects.begin(), made + "/" + stem(s) + ".o");
        cmd.insert(cmd.end(), {"-fPIC", "-J", made, "-c", s, "-o", objects.front()});
        if (stopped(commands.run(cmd))) {
            problem = description;
            return give_up(commands.interrupted() ? CacheStatus::interrupted : CacheStatus::failed);
        }
    }
    // The objects go in an archive, so that a link takes them only where
    // nothing else (a program that compiles the modules itself) defines them.
    std::string ar;
    int status = commands.capture({b.compiler, "-print-prog-name=ar"}, ar);
    if (commands.interrupted()) return give_up(CacheStatus::interrupted);
    ar = ar.substr(0, ar.find('\n'));
    if (status != 0 || ar.empty()) {
        problem = b.compiler + " -print-prog-name=ar names no archiver";
        return give_up(CacheStatus::failed);
    }
    std::vector<std::string> cmd = {ar, "rcs", made + "/" + archive};
    cmd.insert(cmd.end(), objects.begin(), objects.end());
    if (stopped(commands.run(cmd))) {
        problem = "the archiver " + ar + " failed";
        return give_up(commands.interrupted() ? CacheStatus::interrupted : CacheStatus::failed);
    }
    std::string files = file_list(made);
    if (files.empty()) {
        problem = made + ": its files cannot be listed";
        return give_up(CacheStatus::no_place);
    }
    if (!write_new(made + "/key", key + files, problem)) return give_up(CacheStatus::no_place);
    std::string entry = root + "/" + name;
    if (rename(made.c_str(), entry.c_str()) != 0) {
        if (errno != EEXIST && errno != ENOTEMPTY) {
            problem = error_text(entry);
            return give_up(CacheStatus::no_place);
        }
        // Another's build, complete, is as good as this one (with no lock,
        // two may race); an incomplete entry (its key missing or another's)
        // is moved aside.
        if (complete(entry, key)) return give_up(CacheStatus::ready);
        std::string aside = root + "/" + name + ".stale.XXXXXX";
        bool moved = mkdtemp(aside.data()) != nullptr && rename(entry.c_str(), aside.c_str()) == 0 &&
                     rename(made.c_str(), entry.c_str()) == 0;
        if (!moved) problem = error_text(entry);
        remove_tree(aside);
        if (!moved) return give_up(CacheStatus::failed);
    }
    return CacheStatus::ready;
}

// A directory of the user's alone, created (private) where it is missing.
// `shared_parent`: it is made in a directory that others write to (the
// temporary one), where a link planted in its place is refused.
bool private_dir(const std::string &dir, std::string &problem, bool shared_parent = false) {
    if (!make_dirs(dir, problem)) return false;
    struct stat st {};
    if ((shared_parent ? lstat(dir.c_str(), &st) : stat(dir.c_str(), &st)) != 0) {
        problem = error_text(dir);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        problem = dir + ": not a directory";
        return false;
    }
    if (st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        problem = dir + ": not this user's alone (another user could write modules there)";
        return false;
    }
    return true;
}

std::string absolute(const char *variable) {
    const char *value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? value : "";
}

// The file that a command name runs, looked up in PATH as posix_spawnp looks
// it up, or "".
std::string find_program(const std::string &name) {
    if (name.find('/') != std::string::npos) return name;
    const char *path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/local/bin:/bin:/usr/bin";
    for (size_t from = 0;;) {
        size_t colon = dirs.find(':', from);
        std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        std::string file = (dir.empty() ? "." : dir) + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return file;
        if (colon == std::string::npos) return "";
        from = colon + 1;
    }
}

// The compiler's description of itself (`compiler -v`: its version, target
// and configuration), which names the entries. Asking costs a tenth of a small
// compilation, so the answer is kept beside the entries for the file that the
// compiler's name runs, by that file's identity (device, inode, size, times),
// which an upgrade changes. A compiler that is not a program file of its own
// (a script such as mpif90, which runs another compiler) is asked every time:
// what it runs may change while it does not.
CacheStatus describe(const std::string &root, const std::string &compiler, const Commands &commands,
                     std::string &description, std::string &problem) {
    std::string file = find_program(compiler), identity, kept;
    if (int fd = file.empty() ? -1 : open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        char magic[4] = {};
        bool program = fstat(fd, &st) == 0 && read(fd, magic, 4) == 4 && std::memcmp(magic, "\177ELF", 4) == 0;
        close(fd);
        if (program)
            identity = file + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
                       std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                       std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
                       std::to_string(st.st_ctim.tv_nsec) + "\n";
    }
    std::string kept_at = root + "/" + hash_name(compiler + "\n" + identity) + ".compiler";
    if (!identity.empty() && read_whole(kept_at, kept) && kept.compare(0, identity.size(), identity) == 0) {
        description = kept.substr(identity.size());
        return CacheStatus::ready;
    }
    int status = commands.capture({compiler, "-v"}, description);
    if (commands.interrupted()) return CacheStatus::interrupted;
    if (status != 0) {
        problem = compiler + " -v fails: " + description.substr(0, description.find('\n'));
        return CacheStatus::failed;
    }
    // Kept where it can be, written whole beside its place and renamed: a
    // reader sees the old answer or the new one. (Not kept, it is asked again.)
    std::string made = kept_at + ".XXXXXX";
    int fd = identity.empty() ? -1 : mkstemp(made.data());
    if (fd >= 0) {
        bool written = write_all(fd, identity + description);
        if (close(fd) == 0 && written && rename(made.c_str(), kept_at.c_str()) == 0) return CacheStatus::ready;
        unlink(made.c_str());
    }
    return CacheStatus::ready;
}

}  // namespace

bool cache_root(std::string &root, std::string &problem) {
    if (const char *given = std::getenv("QUELBIN_CACHE_DIR"); given != nullptr && given[0] != '\0') {
        // The place named, or none: a relative one would be read against the
        // directory of each compilation, a new place for each.
        root = given;
        if (given[0] != '/') problem = "QUELBIN_CACHE_DIR is not an absolute path: " + root;
        return given[0] == '/' && private_dir(root, problem);
    }
    // The user's cache directory, else one of the user's own in the
    // temporary directory (where HOME is not writable, as in some build
    // sandboxes).
    std::vector<std::string> places;
    if (std::string base = absolute("XDG_CACHE_HOME"); !base.empty()) places.push_back(base + "/quelbin-gfortran");
    else if (std::string home = absolute("HOME"); !home.empty()) places.push_back(home + "/.cache/quelbin-gfortran");
    std::string tmp = absolute("TMPDIR");
    places.push_back((tmp.empty() ? "/tmp" : tmp) + "/quelbin-gfortran-" + std::to_string(geteuid()));
    std::string first;
    for (const std::string &place : places) {
        if (private_dir(place, problem, &place == &places.back())) {
            root = place;
            return true;
        }
        if (first.empty()) first = problem;
    }
    problem = first;
    return false;
}

CacheStatus cached_modules(const std::string &root, const ModuleBuild &b, const Commands &commands,
                           std::string &entry, std::string &problem) {
    std::string description;
    if (CacheStatus status = describe(root, b.compiler, commands, description, problem);
        status != CacheStatus::ready)
        return status;
    std::string key = std::string(layout) + "\ncompiler " + b.compiler + "\n" + description;
    for (const std::string &o : b.options) key += "option " + o + "\n";
    for (const std::string &s : b.sources) {
        std::string text;
        if (!read_whole(s, text)) {
            problem = error_text(s) + " (the library's Fortran modules are looked for in the include "
                                      "directory of this command's installation)";
            return CacheStatus::failed;
        }
        key += "source " + s + " " + hash_name(text) + "\n";
    }
    std::string name = hash_name(key);
    entry = root + "/" + name;
    if (complete(entry, key)) return CacheStatus::ready;

    // One build at a time for each entry: the others wait for it, then find
    // it complete. (Where the file system has no locks, each builds its own
    // and the renames keep the entry whole; only the leftovers of others'
    // builds are then not theirs to remove.)
    int lock = open((entry + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) {
        problem = error_text(entry + ".lock");
        return CacheStatus::no_place;
    }
    bool locked = true;
    while (flock(lock, LOCK_EX) != 0) {
        if (errno == EINTR && commands.interrupted()) {
            close(lock);
            return CacheStatus::interrupted;
        }
        if (errno != EINTR) {
            locked = false;
            break;
        }
    }
    CacheStatus result = CacheStatus::ready;
    if (!complete(entry, key)) {
        if (locked) remove_leftovers(root, name);
        result = build_entry(root, name, key, b, commands, problem);
    }
    close(lock);
    return result;
}

}  // namespace qb77
