// SPDX-License-Identifier: MIT
// quelbin-gfortran: GNU Fortran's command line, with every Fortran source it
// compiles prepared first.
//
// For each Fortran source (by its name's extension, or -x f77, f95 and their
// -cpp-input forms) it writes a prepared copy into a directory of its own in a
// private temporary directory: the preprocessor's output first where GNU
// Fortran would preprocess the file (.F, .F90, -cpp ...), so that the
// preparation sees the text the compiler compiles, and every included file as
// a copy of its own, found there by the compiler before anything else. The
// copies carry line markers, so the compiler reports the original files and
// lines, as the notes of the preparation do. The command line is then run with
// each source replaced by its copy, the module sources compiled into the
// cache (module_cache.h) and on the include path, and, where it links, their
// objects and -lquelbin added. Everything else passes through as
// given. Nothing is run through a shell; the temporary directory is removed
// whatever happens (a signal is passed on to the compiler, then ends this
// command once the directory is gone).

#include "wrapper.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis.h"
#include "module_cache.h"
#include "prepare.h"
#include "reading.h"
#include "source.h"

extern char **environ;

namespace qb77 {

namespace {

const char self[] = "quelbin-gfortran";
// Set for the commands it runs: a compiler that turns out to be this command
// again is refused, not run without end.
const char active_variable[] = "QUELBIN_GFORTRAN_ACTIVE";

const char help[] =
    "usage: quelbin-gfortran [GNU FORTRAN OPTIONS AND FILES] [--quelbin-OPTION...]\n"
    "Runs GNU Fortran with every Fortran source prepared for module\n"
    "quelbin_intrinsics (as quelbin-f77-use prepares it), the module on the\n"
    "include path and, where it links, the module and -lquelbin added.\n"
    "Its own options (not passed on):\n"
    "  --quelbin-compiler=FC     the compiler run (default: $QUELBIN_FC, else gfortran)\n"
    "  --quelbin-by-reference    USE QUELBIN_INTRINSICS_CBR (the _cbr forms)\n"
    "  --quelbin-keep-gnu-intrinsics[=NAME,...]\n"
    "                            GNU Fortran's intrinsics outside Fortran 77 (all, or\n"
    "                            those named) stay GNU Fortran's, even where the file\n"
    "                            defines a procedure of the name\n"
    "  --quelbin-external=NAME,...\n"
    "                            those named are the program's own (EXTERNAL) where\n"
    "                            called, even where the file does not define them\n"
    "  --quelbin-library-csqrt   CSQRT, and SQRT of a COMPLEX operand, the library's\n"
    "                            (default: the compiler's)\n"
    "  --quelbin-report          a report of each source: the names served by the\n"
    "                            library, those left to the compiler and why, those\n"
    "                            made the program's own (even with -w)\n"
    "  --quelbin-verbose         print each command run\n"
    "  --quelbin-help            this text\n"
    "-w also silences the notes of the preparation. The modules are compiled once\n"
    "for each compiler and set of code options, into $QUELBIN_CACHE_DIR (else\n"
    "$XDG_CACHE_HOME/quelbin-gfortran or ~/.cache/quelbin-gfortran).\n";

volatile sig_atomic_t pending_signal = 0;
void on_signal(int sig) { pending_signal = sig; }

std::string base_name(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string dir_name(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool starts_with(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

// The private temporary directory, removed with everything in it.
class Scratch {
public:
    ~Scratch() { remove(); }
    // (Only an absolute $TMPDIR is taken: a relative one would be read
    // against the directory of each command, and could start with '-'.)
    bool create(std::string &problem) {
        const char *tmp = std::getenv("TMPDIR");
        std::string base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
        std::string pattern = base + "/quelbin-gfortran.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            problem = base + ": " + std::strerror(errno);
            return false;
        }
        path_ = pattern;
        return true;
    }
    const std::string &path() const { return path_; }
    void remove() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        path_.clear();
    }

private:
    std::string path_;
};

bool make_dir(const std::string &path, std::string &problem) {
    if (mkdir(path.c_str(), 0700) == 0) return true;
    problem = path + ": " + std::strerror(errno);
    return false;
}

std::string quoted(const std::vector<std::string> &args) {
    std::string out;
    for (const std::string &a : args) {
        bool plain = !a.empty() && a.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                       "0123456789-_./=+,:@%") == std::string::npos;
        std::string q = "'";
        for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        out += (out.empty() ? "" : " ") + (plain ? a : q + "'");
    }
    return out;
}

// What outlived a command that a signal was passed on to, now this command's
// children (it is their subreaper): the compiler proper, which GNU's driver
// leaves running when it is signalled itself. Each is given the signal, then
// SIGKILL if it has not ended within a second, and waited for, so that none
// reads the private directory once it is removed.
void end_leftovers(int sig) {
    const std::string children = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    for (int round = 0; round < 100; ++round) {
        std::vector<pid_t> pids;
        std::ifstream in(children);
        for (pid_t p; in >> p;) pids.push_back(p);
        if (pids.empty()) return;
        for (pid_t p : pids) kill(p, sig);
        for (pid_t p : pids) {
            for (int tick = 0; waitpid(p, nullptr, WNOHANG) == 0; ++tick) {
                if (tick == 100) kill(p, SIGKILL);
                usleep(10000);
            }
        }
    }
}

// Runs a command (its first word looked up in PATH, as a compiler driver is)
// with an argument vector, never a shell; its wait status, or -1. With
// `captured`, what it writes on standard output and standard error is read
// into that string instead. A signal that this command takes meanwhile is
// passed on to it.
int run(const std::vector<std::string> &args, bool verbose, std::string *captured = nullptr) {
    if (verbose) print_line(std::string(self) + ": " + quoted(args));
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> env;
    for (char **e = environ; *e != nullptr; ++e)
        if (!starts_with(*e, active_variable) || (*e)[std::strlen(active_variable)] != '=') env.push_back(*e);
    std::string active = std::string(active_variable) + "=1";
    env.push_back(active.data());
    env.push_back(nullptr);
    int pipe_ends[2] = {-1, -1};
    if (captured != nullptr && pipe2(pipe_ends, O_CLOEXEC) != 0) {
        print_line(std::string(self) + ": " + std::strerror(errno));
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captured != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    }
    pid_t pid;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captured != nullptr) close(pipe_ends[1]);
    if (error != 0) {
        if (captured != nullptr) close(pipe_ends[0]);
        print_line(std::string(self) + ": " + args[0] + ": " + std::strerror(error));
        return -1;
    }
    bool passed_on = false;
    auto pass_on = [&] {
        if (pending_signal != 0 && !passed_on) {
            kill(pid, pending_signal);
            passed_on = true;
        }
    };
    if (captured != nullptr) {
        captured->clear();
        char buffer[4096];
        for (;;) {
            ssize_t n = read(pipe_ends[0], buffer, sizeof buffer);
            if (n > 0) captured->append(buffer, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR) break;
            else pass_on();
        }
        close(pipe_ends[0]);
    }
    int status = 0;
    pass_on();   // (a signal taken before the wait, which then is not interrupted)
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
        pass_on();
    }
    if (passed_on) end_leftovers(pending_signal);
    return status;
}

// The exit status that a wait status stands for.
int exit_status(int status) {
    if (status < 0) return 1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// Response files (@file), read as GNU's drivers read them: words separated by
// white space, quoted with ' or ", a backslash escaping any character. A name
// that is not a readable file stays an argument.
bool expand_responses(std::vector<std::string> &args, int depth = 0) {
    bool any = false;
    std::vector<std::string> out;
    for (const std::string &a : args) {
        std::ifstream in;
        struct stat st {};
        if (a.size() > 1 && a[0] == '@' && depth < 10 && stat(a.c_str() + 1, &st) == 0 &&
            S_ISREG(st.st_mode))
            in.open(a.substr(1), std::ios::binary);
        if (!in.is_open()) {
            out.push_back(a);
            continue;
        }
        any = true;
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        std::vector<std::string> words;
        size_t k = 0;
        while (k < text.size()) {
            while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
            if (k == text.size()) break;
            std::string word;
            char quote = 0;
            for (; k < text.size(); ++k) {
                char c = text[k];
                if (c == '\\' && k + 1 < text.size()) {
                    word += text[++k];
                } else if (quote != 0) {
                    if (c == quote) quote = 0;
                    else word += c;
                } else if (c == '\'' || c == '"') {
                    quote = c;
                } else if (std::isspace(static_cast<unsigned char>(c))) {
                    break;
                } else {
                    word += c;
                }
            }
            words.push_back(word);
        }
        expand_responses(words, depth + 1);
        out.insert(out.end(), words.begin(), words.end());
    }
    args = out;
    return any;
}

std::string response_text(const std::vector<std::string> &args) {
    std::string out;
    for (const std::string &a : args) {
        for (char c : a) {
            if (std::isspace(static_cast<unsigned char>(c)) || c == '\'' || c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '\n';
    }
    return out;
}

// The options of GNU's drivers whose value is the next argument.
bool takes_value(const std::string &a) {
    static const std::set<std::string> options = {
        "-o", "-x", "-I", "-J", "-L", "-l", "-D", "-U", "-A", "-B", "-T", "-u", "-e", "-z",
        "-include", "-imacros", "-idirafter", "-iprefix", "-iwithprefix", "-iwithprefixbefore",
        "-isystem", "-isysroot", "-iquote", "-imultilib", "-imultiarch", "-MF", "-MT", "-MQ",
        "-Xlinker", "-Xassembler", "-Xpreprocessor", "-aux-info", "--param", "-wrapper",
        "-dumpbase", "-dumpdir", "-dumpbase-ext", "-specs", "--sysroot", "-Tbss", "-Tdata",
        "-Ttext", "-fintrinsic-modules-path", "--output", "--include-directory"};
    return options.count(a) != 0;
}

// Whether args[i] names the output file (-o FILE, -oFILE, --output FILE,
// --output=FILE), which is then `file`; i is left on its last word.
bool output_option(const std::vector<std::string> &args, size_t &i, std::string &file) {
    const std::string &a = args[i];
    if ((a == "-o" || a == "--output") && i + 1 < args.size()) file = args[++i];
    else if (starts_with(a, "--output=")) file = a.substr(9);
    else if (starts_with(a, "-o") && a.size() > 2 && !starts_with(a, "--")) file = a.substr(2);
    else return false;
    return true;
}

bool is_dependency_option(const std::string &a) {
    return a == "-MD" || a == "-MMD" || a == "-MP" || a == "-MG" || a == "-MF" || a == "-MT" ||
           a == "-MQ" || starts_with(a, "-MF") || starts_with(a, "-MT") || starts_with(a, "-MQ");
}

// Options that the modules' own compilation takes from the command line, and
// so their cache entry: those that change the code generated (optimisation,
// debugging information, the target and its code: -O2, -g, -march=,
// -mfpmath=sse, --sysroot=, -B, -pg, -flto, -fcheck=, ...). The -f options
// that only say how the program's source is read or reported are left out.
bool for_module(const std::string &a) {
    if (starts_with(a, "-O") || starts_with(a, "-g") || starts_with(a, "-m") || starts_with(a, "--sysroot=") ||
        (starts_with(a, "-B") && a.size() > 2) || a == "-p" || a == "-pg")
        return true;
    if (!starts_with(a, "-f")) return false;
    std::string f = a.substr(2);
    if (starts_with(f, "no-")) f.erase(0, 3);
    for (const char *reading : {"fixed-", "free-", "d-lines-", "preprocessed", "syntax-only", "implicit-none",
                                "module-private", "diagnostics-", "message-length", "max-errors", "dec",
                                "allow-", "all-intrinsics", "backslash", "cray-pointer", "dollar-ok",
                                "max-identifier-length", "intrinsic-modules-path", "working-directory",
                                "dump-", "range-check", "show-column", "pre-include"})
        if (starts_with(f, reading)) return false;
    return true;
}

// Options that change the kinds of INTEGER, REAL or DOUBLE PRECISION, which
// the library's entry points (4-byte INTEGER and REAL, 8-byte DOUBLE
// PRECISION) do not follow: under -fdefault-integer-8 the modules' INT, NINT,
// LEN ... would give 4-byte results where the program's INTEGER has 8 bytes
// (passed as an argument, a wrong value), and -freal-4-real-8 makes the
// modules' REAL and DOUBLE PRECISION procedures one kind.
// -ff2c too, which changes how REAL and COMPLEX functions return their
// values: the modules' calls of the entry points would read other registers.
bool changes_kinds(const std::string &a) {
    return starts_with(a, "-fdefault-integer-") || starts_with(a, "-fdefault-real-") ||
           starts_with(a, "-fdefault-double-") || starts_with(a, "-finteger-4-integer-") ||
           starts_with(a, "-freal-4-real-") || starts_with(a, "-freal-8-real-") || a == "-ff2c";
}

struct FortranSource {
    size_t arg;              // its index in the arguments
    std::string language;    // the -x in effect for it, or "" (its extension decides)
    Form form = Form::fixed;
    bool preprocess = false;
    std::string prepared;    // the copy compiled
};

const std::set<std::string> fixed_extensions = {"f", "for", "ftn", "F", "FOR", "FTN", "fpp", "FPP"};
const std::set<std::string> free_extensions = {"f90", "f95", "f03", "f08", "F90", "F95", "F03", "F08"};
const std::set<std::string> preprocessed_extensions = {"F", "FOR", "FTN", "fpp", "FPP",
                                                       "F90", "F95", "F03", "F08"};

std::string extension(const std::string &path) {
    std::string base = base_name(path);
    size_t dot = base.rfind('.');
    return dot == std::string::npos ? "" : base.substr(dot + 1);
}

std::string stem(const std::string &path) {
    std::string base = base_name(path);
    size_t dot = base.rfind('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// The directory of the library's installation files, from this program's own place.
std::string installed(const char *relative) {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = '\0';
    std::string dir = dir_name(buffer) + "/" + relative;
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dir, ec);
    return ec ? dir : canonical.string();
}

class Wrapper {
public:
    int main(int argc, char **argv);

private:
    std::vector<std::string> args_;   // the command line, the wrapper's own options taken out
    std::string compiler_ = "gfortran";
    Options options_;                 // what every preparation shares
    bool verbose_ = false, quiet_ = false, responses_ = false;
    bool compile_only_ = false, passthrough_ = false, relocatable_ = false;
    bool cpp_ = false, nocpp_ = false, fpreprocessed_ = false;
    bool form_given_ = false;
    bool library_csqrt_ = false;   // (the compiler's CSQRT unless asked)
    bool report_ = false;
    Form form_ = Form::fixed;
    size_t fixed_length_ = 72, free_length_ = 132;
    std::vector<std::string> module_flags_;
    std::string kinds_option_;        // one that changes the kinds of the types (or -ff2c), or ""
    std::string modules_;             // the directory of the modules built for this command line
    std::vector<FortranSource> sources_;
    size_t inputs_ = 0;
    Scratch scratch_;

    int fail(const std::string &message) {
        print_line(std::string(self) + ": " + message);
        return 1;
    }
    bool wrapper_option(const std::string &a, std::string &problem);
    void read_options();
    void find_sources();
    int prepare_source(size_t n, FortranSource &source);
    int find_modules();
    std::string same_as_output() const;
    std::vector<std::string> preprocessing(const FortranSource &source, const std::string &output) const;
    int finish(int status);
};

bool Wrapper::wrapper_option(const std::string &a, std::string &problem) {
    if (starts_with(a, "--quelbin-compiler=")) {
        compiler_ = a.substr(19);
        if (compiler_.empty()) problem = "--quelbin-compiler= needs a compiler";
    } else if (a == "--quelbin-by-reference") {
        options_.module = "QUELBIN_INTRINSICS_CBR";
    } else if (a == "--quelbin-keep-gnu-intrinsics") {
        options_.keep_all_gnu = true;
    } else if (starts_with(a, "--quelbin-keep-gnu-intrinsics=") || starts_with(a, "--quelbin-external=")) {
        bool keep = a[10] == 'k';
        gnu_name_list(keep ? "--quelbin-keep-gnu-intrinsics" : "--quelbin-external", a.substr(a.find('=') + 1),
                      keep ? options_.keep_gnu : options_.external, keep ? options_.external : options_.keep_gnu,
                      keep ? "--quelbin-external" : "--quelbin-keep-gnu-intrinsics", problem);
    } else if (a == "--quelbin-report") {
        report_ = true;
    } else if (a == "--quelbin-library-csqrt") {
        library_csqrt_ = true;
    } else if (a == "--quelbin-verbose") {
        verbose_ = true;
    } else {
        problem = "unknown option " + a + " (see --quelbin-help)";
    }
    return problem.empty();
}

// The options that hold for the whole command line, wherever they stand.
void Wrapper::read_options() {
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string &a = args_[i];
        if (a.empty() || a[0] != '-' || a == "-") {
            ++inputs_;
            continue;
        }
        if (takes_value(a)) {
            ++i;
            continue;
        }
        if (a == "-c" || a == "-S" || a == "-fsyntax-only") compile_only_ = true;
        else if (a == "-E" || a == "-M" || a == "-MM") passthrough_ = true;
        else if (a == "-r") relocatable_ = true;
        else if (a == "-w") quiet_ = true;
        else if (a == "-cpp") cpp_ = true, nocpp_ = false;
        else if (a == "-nocpp") nocpp_ = true, cpp_ = false;
        else if (a == "-fpreprocessed") fpreprocessed_ = true;
        else if (a == "-ffree-form") form_given_ = true, form_ = Form::free;
        else if (a == "-ffixed-form") form_given_ = true, form_ = Form::fixed;
        else if (a == "-fd-lines-as-code") options_.d_lines_as_code = true;
        else if (a == "-fd-lines-as-comments") options_.d_lines_as_code = false;
        else if (starts_with(a, "-ffixed-line-length-") || starts_with(a, "-ffree-line-length-")) {
            bool fixed = a[2] == 'f' && a[3] == 'i';
            std::string n = a.substr(fixed ? 20 : 19);
            // A length GNU Fortran refuses (not a number, or past INT_MAX):
            // the command line goes to it as it is, for its own error.
            bool number = !n.empty() && n.size() <= 10 && n.find_first_not_of("0123456789") == std::string::npos &&
                          std::stoull(n) <= INT_MAX;
            if (n == "none" || n == "0") (fixed ? fixed_length_ : free_length_) = no_line_limit;
            else if (number) (fixed ? fixed_length_ : free_length_) = std::stoul(n);
            else passthrough_ = true;
        }
        if (changes_kinds(a)) kinds_option_ = a;
        if (for_module(a) && !changes_kinds(a)) module_flags_.push_back(a);
    }
    // The modules' options as few as say the same, so that command lines that
    // build the same modules share one entry: each option where it last
    // stands, the last -O alone (it wins), and no position-independence option
    // (the modules are always position-independent).
    std::vector<std::string> kept;
    for (size_t i = module_flags_.size(); i-- > 0;) {
        const std::string &a = module_flags_[i];
        bool position = a == "-fPIC" || a == "-fpic" || a == "-fPIE" || a == "-fpie" || a == "-fno-pic" ||
                        a == "-fno-pie" || a == "-fno-PIC" || a == "-fno-PIE";
        bool overridden = starts_with(a, "-O") && std::any_of(kept.begin(), kept.end(), [](const std::string &k) {
                              return starts_with(k, "-O");
                          });
        if (!position && !overridden && std::find(kept.begin(), kept.end(), a) == kept.end())
            kept.insert(kept.begin(), a);
    }
    module_flags_ = kept;
    // GNU Fortran searches the -J directory after every -I one.
    std::vector<std::string> i_dirs, j_dirs;
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string &a = args_[i];
        if ((a == "-I" || a == "-J") && i + 1 < args_.size()) (a == "-I" ? i_dirs : j_dirs).push_back(args_[++i]);
        else if (starts_with(a, "-I") && a.size() > 2) i_dirs.push_back(a.substr(2));
        else if (starts_with(a, "-J") && a.size() > 2) j_dirs.push_back(a.substr(2));
        else if (takes_value(a)) ++i;
    }
    options_.include_dirs = i_dirs;
    options_.include_dirs.insert(options_.include_dirs.end(), j_dirs.begin(), j_dirs.end());
}

// The Fortran sources among the inputs, with the -x in effect for each.
void Wrapper::find_sources() {
    std::string language;
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string &a = args_[i];
        if (a == "-x" && i + 1 < args_.size()) {
            language = args_[++i];
            continue;
        }
        if (starts_with(a, "-x") && a.size() > 2) {
            language = a.substr(2);
            continue;
        }
        if (!a.empty() && a[0] == '-') {
            if (takes_value(a)) ++i;
            continue;
        }
        if (language == "none") language.clear();
        std::string ext = extension(a);
        bool fortran_language = language == "f77" || language == "f77-cpp-input" || language == "f95" ||
                                language == "f95-cpp-input";
        bool by_extension = language.empty() && (fixed_extensions.count(ext) || free_extensions.count(ext));
        if (!fortran_language && !by_extension) continue;
        FortranSource s;
        s.arg = i;
        s.language = language;
        if (form_given_) s.form = form_;
        else if (free_extensions.count(ext)) s.form = Form::free;
        else if (fixed_extensions.count(ext)) s.form = Form::fixed;
        else s.form = starts_with(language, "f77") ? Form::fixed : Form::free;
        bool cpp_input = language.find("-cpp-input") != std::string::npos ||
                         (language.empty() && preprocessed_extensions.count(ext));
        s.preprocess = (cpp_input || cpp_) && !nocpp_ && !fpreprocessed_;
        sources_.push_back(s);
    }
}

// The command that preprocesses one source into `output`: the command line's
// options but its inputs, outputs and stopping points, with -E.
std::vector<std::string> Wrapper::preprocessing(const FortranSource &source, const std::string &output) const {
    std::vector<std::string> cmd = {compiler_};
    bool dependencies = false, target_given = false, file_given = false;
    std::string object;
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string &a = args_[i];
        if (a.empty() || a[0] != '-' || a == "-") continue;
        if (output_option(args_, i, object)) continue;
        if (a == "-x") {
            ++i;
            continue;
        }
        if (starts_with(a, "-x") || a == "-c" || a == "-S" || a == "-E" || a == "-fsyntax-only") continue;
        if (a == "-MD" || a == "-MMD") dependencies = true;
        if (starts_with(a, "-MT") || starts_with(a, "-MQ")) target_given = true;
        if (starts_with(a, "-MF")) file_given = true;
        cmd.push_back(a);
        if (takes_value(a) && i + 1 < args_.size()) cmd.push_back(args_[++i]);
    }
    if (dependencies) {
        // The rule names what the compilation makes, in the file it would
        // have written, not after the preprocessor's output.
        if (sources_.size() > 1) object.clear();
        if (!target_given && !object.empty()) cmd.insert(cmd.end(), {"-MT", object});
        std::string made = object.empty() ? stem(args_[source.arg]) + ".o" : object;
        size_t dot = made.rfind('.');
        if (dot != std::string::npos && made.find('/', dot) == std::string::npos) made.erase(dot);
        if (!file_given) cmd.insert(cmd.end(), {"-MF", made + ".d"});
    }
    if (!source.language.empty()) cmd.insert(cmd.end(), {"-x", source.language});
    cmd.insert(cmd.end(), {"-E", "-cpp", args_[source.arg], "-o", output});
    return cmd;
}

// The library's modules built for this command line, from the cache (see
// module_cache.h): modules_ is the entry's directory. Where no cache can be
// had, or it takes no entry (read-only, full), they are built for this command
// alone, in its private directory, with a note (a build system that records
// where their archive is then finds it gone).
int Wrapper::find_modules() {
    std::string include = installed(QB_BIN_TO_INCLUDE);
    ModuleBuild build{compiler_, module_flags_, {include + "/quelbin.f90", include + "/quelbin_intrinsics.f90"}};
    Commands commands;
    commands.run = [&](const std::vector<std::string> &cmd) { return run(cmd, verbose_); };
    commands.capture = [&](const std::vector<std::string> &cmd, std::string &out) {
        return run(cmd, verbose_, &out);
    };
    commands.interrupted = [] { return pending_signal != 0; };
    std::string root, problem;
    if (cache_root(root, problem)) {
        CacheStatus status = cached_modules(root, build, commands, modules_, problem);
        if (status == CacheStatus::ready) return 0;
        if (status == CacheStatus::interrupted) return finish(1);
        if (status == CacheStatus::failed) return fail(problem);
        // (no_place: a read-only or full cache; built here instead.)
    }
    if (!quiet_)
        print_line(std::string(self) + ": note: " + problem + ": the library's modules are built for this "
                   "command alone");
    root = scratch_.path() + "/modules";
    if (!make_dir(root, problem)) return fail(problem);
    switch (cached_modules(root, build, commands, modules_, problem)) {
    case CacheStatus::ready: return 0;
    case CacheStatus::interrupted: return finish(1);
    default: return fail(problem);
    }
}

// An input that the output file would replace, as GNU Fortran refuses it:
// the compiler sees only the prepared copy, so its own check never fires.
std::string Wrapper::same_as_output() const {
    std::string output;
    for (size_t i = 0; i < args_.size(); ++i)
        if (!output_option(args_, i, output) && takes_value(args_[i])) ++i;
    struct stat out {};
    if (output.empty() || stat(output.c_str(), &out) != 0) return "";
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string &a = args_[i];
        if (!a.empty() && a[0] == '-') {
            if (takes_value(a)) ++i;
            continue;
        }
        struct stat in {};
        if (stat(a.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return "input file '" + a + "' is the same as output file";
    }
    return "";
}

// Prepares source n into its own directory (the first into the private
// directory itself: each directory made costs the compilation time on a slow
// disk); the copy compiled is source.prepared.
int Wrapper::prepare_source(size_t n, FortranSource &source) {
    const std::string &original = args_[source.arg];
    std::string dir = scratch_.path() + (n == 1 ? "" : "/" + std::to_string(n));
    std::string problem;
    if (n != 1 && !make_dir(dir, problem)) return fail(problem);
    std::string text = original;
    if (source.preprocess) {
        text = dir + "/" + stem(original) + ".pp";
        int status = run(preprocessing(source, text), verbose_);
        if (pending_signal != 0) return finish(status);
        if (status != 0) return exit_status(status);
    }
    Options o = options_;
    o.option_prefix = "--quelbin-";
    o.library_csqrt = library_csqrt_;
    o.form = source.form;
    o.line_length = source.form == Form::fixed ? fixed_length_ : free_length_;
    o.has_source_dir = true;
    o.source_dir = dir_name(original);
    o.for_compiler = true;
    o.line_markers = true;
    if (fpreprocessed_) {
        // Already preprocessed (a build tool's preprocessing step): GNU
        // Fortran takes the file its first line marker names for the one
        // compiled, and wants the text to begin with that marker.
        FileText head;
        int number;
        std::string file;
        if (read_text(original, head, problem) && !head.lines.empty() && head.lines[0].rfind('#', 0) == 0 &&
            line_marker(head.lines[0], number, file))
            o.source_dir = dir_name(file);
        else
            o.line_markers = false;
    }
    // (Every source's directory is on the include path: the names differ.)
    auto name_copy = [&](const Instance &in, int k) {
        return "qb" + std::to_string(n) + "." + std::to_string(k) + "-" + base_name(in.display);
    };
    Prepared p = prepare(text, o, name_copy);
    for (const Diagnostic &d : p.diagnostics)
        if (d.error || !quiet_)
            print_line((d.where.line == 0 ? std::string(self) + ": " : "") + format(d));
    if (p.refused) return 1;
    if (report_)
        for (const std::string &line : report_lines(original, p.report)) print_line(std::string(self) + ": " + line);
    source.prepared = dir + "/" + stem(original) + (source.form == Form::free ? ".f90" : ".f");
    for (size_t i = 0; i < p.rendered.texts.size(); ++i) {
        if (p.rendered.first_of_text[i] != static_cast<int>(i)) continue;
        std::string path = i == 0 ? source.prepared : dir + "/" + p.rendered.names[i];
        if (!write_new(path, p.rendered.texts[i], problem)) return fail(problem);
    }
    return 0;
}

// Ends the command: by the signal that stopped it, once the private
// directory is gone, else with `status`.
int Wrapper::finish(int status) {
    if (pending_signal != 0) {
        int sig = pending_signal;
        scratch_.remove();
        signal(sig, SIG_DFL);
        raise(sig);
    }
    return status;
}

int Wrapper::main(int argc, char **argv) {
    if (std::getenv(active_variable) != nullptr)
        return fail("the compiler it runs is quelbin-gfortran again: name the real one with "
                    "--quelbin-compiler=FC or QUELBIN_FC");
    if (const char *fc = std::getenv("QUELBIN_FC"); fc != nullptr && fc[0] != '\0') compiler_ = fc;
    std::vector<std::string> given(argv + 1, argv + argc);
    responses_ = expand_responses(given);
    for (const std::string &a : given) {
        if (a == "--quelbin-help") {
            std::cout << help;
            return 0;
        }
        if (!starts_with(a, "--quelbin-")) {
            args_.push_back(a);
            continue;
        }
        std::string problem;
        if (!wrapper_option(a, problem)) return fail(problem);
    }
    read_options();
    find_sources();
    if (!kinds_option_.empty() && !sources_.empty()) {
        // Such sources are GNU Fortran's alone, compiled as given; a link
        // still takes the modules, for the objects compiled otherwise.
        if (!quiet_)
            print_line(std::string(self) + ": note: " + kinds_option_ +
                       (kinds_option_ == "-ff2c" ? " changes how REAL and COMPLEX functions return their values"
                                                 : " changes the kinds of INTEGER, REAL or DOUBLE PRECISION") +
                       ", which the library's entry points do not follow: the " +
                       (sources_.size() == 1 ? "source is" : "sources are") + " compiled by " + compiler_ +
                       " alone, with its own intrinsics");
        sources_.clear();
    }
    bool links = !compile_only_ && !relocatable_ && inputs_ > 0;
    // A signal is passed on to the command running, and to what it leaves
    // running (the compiler proper), then ends this one.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);   // (no SA_RESTART: the wait is interrupted)
    }
    prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);   // (where the kernel has it)
    if (passthrough_ || inputs_ == 0 || (sources_.empty() && !links)) {
        // Nothing to prepare or add: the compiler as asked.
        std::vector<std::string> cmd = {compiler_};
        cmd.insert(cmd.end(), args_.begin(), args_.end());
        return finish(exit_status(run(cmd, verbose_)));
    }
    if (std::string problem = same_as_output(); !problem.empty()) return fail(problem);
    std::string problem;
    if (!scratch_.create(problem)) return fail(problem);
    if (int status = find_modules()) return finish(status);
    bool preprocessed = false;
    for (size_t n = 0; n < sources_.size(); ++n) {
        if (args_[sources_[n].arg] == "-") continue;   // standard input stays as it is
        if (int status = prepare_source(n + 1, sources_[n])) return finish(status);
        preprocessed = preprocessed || sources_[n].preprocess;
    }

    // The command line again, each source replaced by its prepared copy; the
    // module's directory, those of the prepared copies (where the copies of
    // included files are: a build tool's preprocessed source, -fpreprocessed,
    // is not looked beside) and each source's own (where GNU Fortran looks for
    // modules first) ahead of the command line's -I.
    std::vector<std::string> cmd = {"-I" + modules_};
    for (size_t n = 0; n < sources_.size(); ++n)
        if (!sources_[n].prepared.empty()) cmd.push_back("-I" + dir_name(sources_[n].prepared));
    std::set<std::string> dirs;
    for (const FortranSource &s : sources_) {
        std::string d = dir_name(args_[s.arg]);
        if (!s.prepared.empty() && dirs.insert(d).second) cmd.push_back("-I" + (d.empty() ? "." : d));
    }
    // Debugging information names each source as given, not its copy, so
    // that the object is the same from one compilation to the next (the
    // first source's directory, the private one, is mapped first: the last
    // map that matches is the one taken).
    for (const FortranSource &s : sources_) {
        if (s.prepared.empty()) continue;
        std::string d = dir_name(args_[s.arg]);
        cmd.push_back("-fdebug-prefix-map=" + dir_name(s.prepared) + "/=" + (d.empty() ? "" : d + "/"));
    }
    std::vector<std::string> rest = args_;
    for (const FortranSource &s : sources_)
        if (!s.prepared.empty()) rest[s.arg] = s.prepared;
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string &a = rest[i];
        if (preprocessed && (a == "-cpp" || is_dependency_option(a))) {
            // The copies are the preprocessor's output already.
            if ((a == "-MF" || a == "-MT" || a == "-MQ") && i + 1 < rest.size()) ++i;
            continue;
        }
        if (preprocessed && (a == "-x" || starts_with(a, "-x"))) {
            std::string language = a == "-x" ? (i + 1 < rest.size() ? rest[++i] : "") : a.substr(2);
            if (language == "f77-cpp-input" || language == "f95-cpp-input") language.resize(3);
            cmd.insert(cmd.end(), {"-x", language});
            continue;
        }
        cmd.push_back(a);
        if (takes_value(a) && i + 1 < rest.size()) cmd.push_back(rest[++i]);
    }
    if (links) {
        std::string lib = installed(QB_BIN_TO_LIB);
        // (After a -x, what follows would be read as a source of that language.)
        if (std::any_of(rest.begin(), rest.end(), [](const std::string &a) { return starts_with(a, "-x"); }))
            cmd.insert(cmd.end(), {"-x", "none"});
        cmd.insert(cmd.end(), {modules_ + "/libquelbin_modules.a", "-L" + lib, "-lquelbin"});
        // A library outside the system's directories is found again at run time.
        // (-Xlinker, not -Wl: a comma in the name would split it there.)
        if (!starts_with(lib, "/usr/lib") && !starts_with(lib, "/lib"))
            cmd.insert(cmd.end(), {"-Xlinker", "-rpath", "-Xlinker", lib});
    }
    std::vector<std::string> command = {compiler_};
    if (responses_) {
        // The command line came (in part) in response files: so it goes on.
        std::string file = scratch_.path() + "/arguments";
        if (!write_new(file, response_text(cmd), problem)) return finish(fail(problem));
        command.push_back("@" + file);
    } else {
        command.insert(command.end(), cmd.begin(), cmd.end());
    }
    return finish(exit_status(run(command, verbose_)));
}

}  // namespace

int run_wrapper(int argc, char **argv) {
    Wrapper w;
    return w.main(argc, argv);
}

}  // namespace qb77
