/*
 * Runs a small https server for tests on one background thread. The constructor makes the
 * certificate, binds a loopback port and then starts Run, which polls for connections and hands
 * them to Answer one at a time, so a slow client holds up the next. Serve and RequestedPaths may
 * be called while Run works: the reply table and the request log are guarded by _mutex, while the
 * stop flag and the endless byte count are atomics. The destructor joins the thread before freeing
 * what it uses.
 */
#include "support/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace testsupport {

namespace {

// A self-signed certificate for 127.0.0.1 on a fresh P-256 key, written as PEM into `folder`.
void MakeCertificate(SSL_CTX* context, const std::string& certificateFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    if (!key || !certificate) throw std::runtime_error("the test certificate could not be made");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Version numbers count from zero, so 2 means X.509 v3, the version that carries the
    // extensions added below.
    X509_set_version(certificate, 2);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX extensions;
    X509V3_set_ctx_nodb(&extensions);
    X509V3_set_ctx(&extensions, certificate, certificate, nullptr, nullptr, 0);
    // A client given an address instead of a host name matches it against the IP entry here.
    // CA:TRUE lets this one certificate serve as the trusted root as well.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &extensions, nid, value);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes after the fields and extensions are set, since the signature covers them.
    X509_sign(certificate, key, EVP_sha256());
    std::FILE* file = std::fopen(certificateFile.c_str(), "w");
    if (!file) throw std::runtime_error("the test certificate could not be written");
    PEM_write_X509(file, certificate);
    std::fclose(file);
    // The context takes its own references, so the local ones can be released below.
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

std::string StatusText(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Sends all of `bytes`, or returns false at the first failed write, such as a hang-up or an
// expired send timeout. An empty string sends nothing and succeeds.
bool WriteAll(SSL* ssl, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int written = SSL_write(ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

LocalHttpsServer::LocalHttpsServer() {
    // A client that hangs up mid-answer must not stop the test run.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    _context = context;
    static int counter = 0;
    // The process id keeps parallel test binaries apart, and the counter keeps servers within one
    // binary apart.
    _folder = (std::filesystem::temp_directory_path() / ("coilfray-https-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))).string();
    std::filesystem::create_directories(_folder);
    _certificateFile = _folder + "/server.pem";
    MakeCertificate(context, _certificateFile);

    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 8) != 0) {
        throw std::runtime_error("the test server could not listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last, because Run uses the listener and the context as soon as it begins.
    _thread = std::thread([this] { Run(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_listener >= 0) ::close(_listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(_context));
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void LocalHttpsServer::Serve(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::string LocalHttpsServer::Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

std::vector<std::string> LocalHttpsServer::RequestedPaths() const {
    std::lock_guard lock(_mutex);
    return _requested;
}

void LocalHttpsServer::Run() {
    while (!_stop) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpsServer::Answer(int client) {
    timeval timeout{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(_context));
    SSL_set_fd(ssl, client);
    // A client that rejects the certificate ends here, so its attempt doesn't show up in
    // RequestedPaths.
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        return;
    }
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers, without waiting for a request body. The
    // cap stops a client that keeps sending without that line.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        const int got = SSL_read(ssl, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    // For "GET /offers/a.json HTTP/1.1" the spaces are at 3 and 18, giving the 14 characters
    // between them. Without two spaces the path is empty, and it is still logged.
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    Reply reply{404, {}, "not here", false};
    {
        std::lock_guard lock(_mutex);
        _requested.push_back(path);
        // The reply is copied under the lock and sent after its release, so a slow client can't
        // block Serve.
        if (auto found = _replies.find(path); found != _replies.end()) reply = found->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    if (!reply.endless) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += "\r\n";
    if (WriteAll(ssl, head) && !reply.endless) WriteAll(ssl, reply.body);
    if (reply.endless) {
        // ENDLESS_LIMIT is 4096 of these 64 KiB chunks, and the count is shared by all endless
        // answers of this server, not restarted for each.
        const std::string chunk(64 * 1024, 'x');
        while (!_stop && _endlessSent < ENDLESS_LIMIT && WriteAll(ssl, chunk)) _endlessSent += chunk.size();
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
}

} // namespace testsupport
