// SPDX-License-Identifier: MIT
// The module cache of quelbin-gfortran: the library's Fortran modules (their
// .mod files and an archive of their objects) built once for each compiler and
// set of code-generation options, and kept at a stable place of the user's.
//
// A build system may record where the archive is (CMake lists it among the
// libraries that every Fortran link needs), so the place outlives the command:
//   $QUELBIN_CACHE_DIR, else $XDG_CACHE_HOME/quelbin-gfortran, else
//   $HOME/.cache/quelbin-gfortran, else (where that cannot be had)
//   ${TMPDIR:-/tmp}/quelbin-gfortran-UID,
// each the user's alone, with one entry per build, named by a hash of what decides its contents: the
// compiler's own description of itself (`-v`), the options, and the module
// sources. An entry is built beside its place under a lock (concurrent compiles
// wait for one build rather than each making its own) and renamed into place
// whole, its key written last: an entry is complete or absent, and one that a
// crash or a hand left incomplete is built again.
#ifndef QUELBIN_F77USE_MODULE_CACHE_H
#define QUELBIN_F77USE_MODULE_CACHE_H

#include <functional>
#include <string>
#include <vector>

namespace qb77 {

// What an entry is built from.
struct ModuleBuild {
    std::string compiler;
    std::vector<std::string> options;   // the command line's options that change the modules' code
    std::vector<std::string> sources;   // quelbin.f90, quelbin_intrinsics.f90, in that order
};

// How the cache runs commands (the wrapper's own runner, which passes a
// signal on), and whether a signal asks it to stop.
struct Commands {
    // The wait status of a command, or -1 where it could not be run.
    std::function<int(const std::vector<std::string> &)> run;
    // Likewise, with what it writes on standard output and standard error.
    std::function<int(const std::vector<std::string> &, std::string &)> capture;
    std::function<bool()> interrupted;
};

// no_place: the cache's directory took no entry (read-only, full, ...), where
// a build elsewhere may still succeed.
enum class CacheStatus { ready, failed, no_place, interrupted };

// The cache's directory, created private (0700) where it is missing. False,
// with the reason, where none can be had: QUELBIN_CACHE_DIR names one that is
// not absolute or not the user's alone (another user could put modules there
// for this one's programs), or no place of those above is.
bool cache_root(std::string &root, std::string &problem);

// The entry for `build` in `root`, built where no complete one is there: its
// directory in `entry` (the .mod files and libquelbin_modules.a). On failure,
// `problem` says what failed (a module's compilation leaves its own messages
// on standard error).
CacheStatus cached_modules(const std::string &root, const ModuleBuild &build, const Commands &commands,
                           std::string &entry, std::string &problem);

}  // namespace qb77

#endif
