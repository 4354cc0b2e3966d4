/*
 * Gives the download tests real servers to talk to, by running the openssl program as a child
 * process. TestPki makes two authorities and a server certificate from each; TestHttpsServer
 * starts openssl s_server with one of them and learns its port by polling the server's log. Serve
 * then writes whole HTTP responses as files below the server's working directory, where s_server
 * looks them up by request path. The files live in TempDir objects, which have to outlast the
 * processes that use them. Constructors report failure through Ok or a port of 0, not by throwing
 * for it.
 */
#include "tests/ticker/test_https_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace vw::ticker::testing {
namespace {

// The pointers refer to the strings in args, so args must stay alive and unchanged while the
// result is in use. The closing null pointer is how the spawned program finds the end of its
// arguments.
std::vector<char*> ArgvOf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// Starts a program with its output in outFile and its working directory cwd.
pid_t Spawn(const std::vector<std::string>& args, const std::string& cwd,
            const std::string& outFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added. Standard input is empty, so
    // a program that asks a question gets end of file instead of hanging the test.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after standard output is opened, so that both streams end up in outFile.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!cwd.empty()) {
        // Comes after outFile is opened, so a relative outFile belongs to the parent's directory,
        // while relative paths in args belong to cwd.
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    }
    std::vector<char*> argv = ArgvOf(args);
    pid_t pid = -1;
    // posix_spawnp returns an error number, and pid has no reliable value after a failure, hence
    // the reset to -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A file that does not exist yet reads as an empty string, which lets the port be polled before
// the log is there.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The port of openssl s_server's "ACCEPT 127.0.0.1:<port>" line, once the whole line is
// written; 0 before that.
int AcceptedPort(const std::string& log) {
    const std::string prefix = "ACCEPT 127.0.0.1:";
    const size_t at = log.find(prefix);
    if (at == std::string::npos)
        return 0;
    int port = 0;
    size_t i = at + prefix.size();
    // Stopping once port exceeds 65535 keeps the sum from overflowing: the largest value it can
    // reach is 655359.
    for (; i < log.size() && log[i] >= '0' && log[i] <= '9' && port <= 65535; ++i)
        port = port * 10 + (log[i] - '0');
    const bool lineEnded = i < log.size() && (log[i] == '\n' || log[i] == '\r');
    return lineEnded && port > 0 && port <= 65535 ? port : 0;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vw-ticker-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string itself. On failure path_ stays empty,
    // which TestPki checks and the destructor skips.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
}

bool RunProgram(const std::vector<std::string>& argv) {
    // The output goes to a directory that is removed on return, after waitpid has seen the program
    // end.
    TempDir log;
    const pid_t pid = Spawn(argv, "", (log.Path() / "out").string());
    if (pid < 0) {
        return false;
    }
    int status = 0;
    // A program killed by a signal counts as failed, just like one with a non-zero status.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TestPki::TestPki() {
    // The order matters: MakeServer signs with the key that MakeAuthority writes. The first
    // failure skips the remaining steps and leaves ok_ false.
    ok_ = !dir_.Path().empty() && MakeAuthority("trusted") && MakeAuthority("rogue") &&
          MakeServer("trusted") && MakeServer("rogue");
}

bool TestPki::MakeAuthority(const std::string& name) {
    const std::string base = (dir_.Path() / (name + "-ca")).string();
    // Writes a self-signed certificate and its key. The -nodes option leaves the key unencrypted,
    // so that MakeServer can use it without a passphrase.
    return RunProgram({"openssl",
                       "req",
                       "-x509",
                       "-newkey",
                       "ec",
                       "-pkeyopt",
                       "ec_paramgen_curve:prime256v1",
                       "-nodes",
                       "-keyout",
                       base + ".key",
                       "-out",
                       base + ".pem",
                       "-subj",
                       "/CN=Velloway test " + name + " CA",
                       "-days",
                       "2",
                       "-addext",
                       "basicConstraints=critical,CA:TRUE",
                       "-addext",
                       "keyUsage=critical,keyCertSign,cRLSign"});
}

bool TestPki::MakeServer(const std::string& authority) {
    const std::string ca = (dir_.Path() / (authority + "-ca")).string();
    const std::string base = (dir_.Path() / (authority + "-server")).string();
    const std::string ext = base + ".ext";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // openssl reads it. Clients match the address they connect to against subjectAltName, hence
    // the entry for 127.0.0.1.
    std::ofstream(ext) << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                          "basicConstraints=CA:FALSE\n"
                          "extendedKeyUsage=serverAuth\n";
    // The first program makes a key and a signing request, the second has the authority sign it.
    // The extensions are given to the second, since that is the step that issues the certificate.
    return RunProgram({"openssl", "req", "-newkey", "ec", "-pkeyopt",
                       "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", base + ".key", "-out",
                       base + ".csr", "-subj", "/CN=127.0.0.1"}) &&
           RunProgram({"openssl", "x509", "-req", "-in", base + ".csr", "-CA", ca + ".pem",
                       "-CAkey", ca + ".key", "-CAcreateserial", "-out", base + ".pem", "-days",
                       "2", "-extfile", ext});
}

TestHttpsServer::TestHttpsServer(const std::string& cert, const std::string& key) {
    // s_server -HTTP opens files relative to its working directory, so www becomes that directory;
    // the log lies outside it.
    const std::filesystem::path www = root_.Path() / "www";
    std::filesystem::create_directories(www);
    const std::filesystem::path log = root_.Path() / "server.log";
    // Port 0: the system picks a free port, which the server reports on its ACCEPT line.
    pid_ = Spawn(
        {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-HTTP"},
        www.string(), log.string());
    if (pid_ < 0) {
        return;
    }
    // The bound is only for a server that never starts: a busy machine takes far less.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
        port_ = AcceptedPort(ReadFile(log));
        if (port_ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

TestHttpsServer::~TestHttpsServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waiting reaps the child and makes sure that it has gone before root_ is removed with its
        // files.
        waitpid(pid_, &status, 0);
    }
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpsServer::Serve(const std::string& path, const std::string& status,
                            const std::string& body, const std::string& headers) {
    // Dropping the leading slash keeps the file below www, because appending an absolute path
    // would replace www altogether. "/tickertext/ticker.txt" becomes www/tickertext/ticker.txt.
    const std::filesystem::path file = root_.Path() / "www" / path.substr(1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The headers must each end in "\r\n", since the blank line that closes the header block
    // follows directly. Serving the same path again replaces the earlier response.
    out << "HTTP/1.0 " << status << "\r\nContent-Type: text/plain\r\n" << headers << "\r\n" << body;
}

SilentServer::SilentServer() {
    // SOCK_CLOEXEC keeps the openssl processes started later from inheriting the listener.
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // No accept call follows: the kernel completes connections into the backlog, so a client gets
    // connected and then waits for a reply. With port 0 the system chooses the port, and
    // getsockname tells which.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        listen(fd_, 4) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
}

SilentServer::~SilentServer() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::string TickerFileFor(const std::vector<std::string>& texts) {
    std::string file;
    for (const std::string& text : texts) {
        // Five lines per entry. The texts must be neither empty nor contain line ends, as the
        // parser skips blank lines and the groups of five would shift.
        file += "1/1/2000 12:00 AM\r\n12/31/2099 11:00 PM\r\n60\r\nALL\r\n" + text + "\r\n";
    }
    return file;
}

}  // namespace vw::ticker::testing
