// A local HTTPS server for the ticker's download tests: openssl s_server on 127.0.0.1 with
// certificates from a throw-away certificate authority, and a listener that never answers.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vw::ticker::testing {

// A private temporary directory, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs a program (looked up in PATH) with arguments and waits; true on exit status 0.
bool RunProgram(const std::vector<std::string>& argv);

// Two certificate authorities, each with a server certificate for 127.0.0.1: "trusted"
// signs the good server, "rogue" the impostor.
class TestPki {
  public:
    TestPki();
    bool Ok() const { return ok_; }
    std::string TrustedCa() const { return (dir_.Path() / "trusted-ca.pem").string(); }
    std::string GoodCert() const { return (dir_.Path() / "trusted-server.pem").string(); }
    std::string GoodKey() const { return (dir_.Path() / "trusted-server.key").string(); }
    std::string RogueCert() const { return (dir_.Path() / "rogue-server.pem").string(); }
    std::string RogueKey() const { return (dir_.Path() / "rogue-server.key").string(); }

  private:
    bool MakeAuthority(const std::string& name);
    bool MakeServer(const std::string& authority);

    TempDir dir_;
    bool ok_ = false;
};

// openssl s_server -HTTP: answers GET /path with the file <root>/path, which holds the
// whole HTTP response (status line, headers, body).
class TestHttpsServer {
  public:
    TestHttpsServer(const std::string& cert, const std::string& key);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    bool Ok() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // Puts a response under path: "HTTP/1.0 <status>", the extra headers, then the body.
    void Serve(const std::string& path, const std::string& status, const std::string& body,
               const std::string& headers = "");

  private:
    TempDir root_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A TCP listener on 127.0.0.1 that accepts connections into its backlog and never answers.
class SilentServer {
  public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// A ticker file with one entry per text, all active from 2000 to 2099 for 60 seconds, tag
// "ALL".
std::string TickerFileFor(const std::vector<std::string>& texts);

}  // namespace vw::ticker::testing
