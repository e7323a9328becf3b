#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// An https server on 127.0.0.1 (a free port) with a certificate made for this run, serving canned
// answers by path on its own thread. Clients trust it through CertificateFile(). Nothing it does
// leaves the loopback address, and an endless answer stops at ENDLESS_LIMIT bytes.
class LocalHttpsServer {
public:
    static constexpr std::size_t ENDLESS_LIMIT = 256u * 1024u * 1024u;

    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // Streams bytes until the client hangs up (or ENDLESS_LIMIT), with no length announced.
        bool endless = false;
    };

    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    // Answers requests for `path` ("/offers/a.json") with `reply`; other paths answer 404.
    void Serve(const std::string& path, Reply reply);
    // "https://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;
    int Port() const { return _port; }
    // The PEM certificate file a client must trust.
    const std::string& CertificateFile() const { return _certificateFile; }
    // The paths requested so far, in order.
    std::vector<std::string> RequestedPaths() const;
    // The bytes sent so far in endless answers.
    std::size_t EndlessBytesSent() const { return _endlessSent; }

private:
    void Run();
    void Answer(int client);

    void* _context = nullptr; // SSL_CTX
    int _listener = -1;
    int _port = 0;
    std::string _folder;
    std::string _certificateFile;
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _endlessSent{0};
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requested;
    std::thread _thread;
};

} // namespace testsupport
