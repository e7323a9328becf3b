/*
 * Performs one HTTP request per Transfer object and hands the answer to a coroutine without
 * blocking the thread. Send builds the Transfer, calls Poll until it reports the end, waiting a
 * frame between calls, and only then asks TakeResponse for the answer or the error. While Poll
 * runs, libcurl calls AppendHeader and AppendBody, which fill the response held in the Transfer.
 * Failures inside the callbacks or libcurl are stored as state and become HttpError only in
 * TakeResponse.
 */
#include "engine/net/CurlTransport.h"

#include "engine/async/NextFrame.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace {

// The static runs the global start once, on the first call, and keeps its result, so after a
// failed start every later call throws the same error again.
void EnsureCurlStarted() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw HttpError(std::string("libcurl could not start: ") + curl_easy_strerror(started));
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

// What AppendBody gets through its user pointer: where to store the bytes, how many may be stored,
// and a flag that tells TakeResponse why the transfer stopped.
struct Body {
    HttpResponse* response = nullptr;
    std::size_t limit = 0;
    bool tooLong = false;
};

// Refuses the bytes that would take the body past its limit, which ends the transfer at once.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Body*>(target);
    const std::size_t length = size * count;
    // A body of exactly the limit passes: with a limit of 10 and 8 bytes held, a chunk of 2 is
    // stored, while a chunk of 3 makes 11 and is refused whole. Returning 0 instead of the chunk's
    // length is what makes libcurl abort.
    if (body->response->body.size() + length > body->limit) {
        body->tooLong = true;
        return 0;
    }
    body->response->body.append(data, length);
    return length;
}

// libcurl calls this once for each header line. It returns the full length even for lines it
// ignores, since any other count would abort the transfer.
std::size_t AppendHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto* response = static_cast<HttpResponse*>(target);
    const std::string_view line(data, size * count);
    // A status line starts a new header block (after an interim "100 Continue").
    if (line.starts_with("HTTP/")) {
        response->headers.clear();
        return line.size();
    }
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        response->headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return line.size();
}

// One easy transfer on its own multi handle, advanced without blocking by Poll.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        EnsureCurlStarted();
        _multi = curl_multi_init();
        _easy = curl_easy_init();
        if (!_multi || !_easy) {
            // The destructor does not run when the constructor throws, so whichever handle was
            // made is released here.
            if (_easy) curl_easy_cleanup(_easy);
            if (_multi) curl_multi_cleanup(_multi);
            throw HttpError("libcurl could not make a transfer");
        }
        for (const HttpHeader& header : request.headers) {
            // "Name;" is libcurl's way of sending a header whose value is empty.
            const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
            _headers = curl_slist_append(_headers, line.c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect must come back as an ordinary answer, because Http::Get applies its own rules
        // to each hop.
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, request.timeoutSeconds);
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        _body = Body{&_response, request.maxBodyBytes, false};
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        if (!request.trustedCertificateFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, request.trustedCertificateFile.c_str());
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &AppendHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_response);
        curl_multi_add_handle(_multi, _easy);
    }

    ~Transfer() {
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // is freed last because the easy handle refers to it until then.
        if (_multi && _easy) curl_multi_remove_handle(_multi, _easy);
        if (_easy) curl_easy_cleanup(_easy);
        if (_multi) curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    // libcurl holds pointers to _body, _response and _error inside this object, so it must stay at
    // one address for its whole life.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Moves the transfer on as far as it goes without waiting; true once it has ended.
    bool Poll() {
        int running = 0;
        const CURLMcode performed = curl_multi_perform(_multi, &running);
        if (performed != CURLM_OK) {
            // Any result but CURLE_OK will do here: it makes TakeResponse throw instead of
            // returning a partly filled response.
            _result = CURLE_FAILED_INIT;
            return _done = true;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                _result = message->data.result;
                _done = true;
            }
        }
        return _done;
    }

    // The answer of an ended transfer; throws HttpError when there was none.
    HttpResponse TakeResponse() {
        // Checked before _result, because the abort by AppendBody also ends as a libcurl write
        // error, whose text would hide the real reason.
        if (_body.tooLong) throw HttpError("The answer's body is longer than " + std::to_string(_body.limit) + " bytes");
        // libcurl may leave the buffer empty for some failures; the general text for the code then
        // stands in.
        if (_result != CURLE_OK) throw HttpError(_error[0] != '\0' ? std::string(_error) : curl_easy_strerror(_result));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // Moves the response out, so this may be called only once, after Poll has returned true.
        return std::move(_response);
    }

private:
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    Body _body;
    CURLcode _result = CURLE_OK;
    bool _done = false;
    char _error[CURL_ERROR_SIZE] = {};
};

} // namespace

Task<HttpResponse> CurlTransport::Send(HttpRequest request) {
    // The transfer belongs to the coroutine's frame, so it is cleaned up on a normal end and on a
    // throw alike.
    auto transfer = std::make_unique<Transfer>(request);
    while (!transfer->Poll()) co_await NextFrame();
    co_return transfer->TakeResponse();
}

} // namespace engine
