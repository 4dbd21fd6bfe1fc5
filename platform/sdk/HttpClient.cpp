/*
 * Runs HTTP transfers through libcurl's multi interface on one worker thread and hands every
 * outcome to the dispatcher. Send puts a job on a locked queue and wakes the worker, which turns
 * the job into a curl handle, drives it with the others and collects it when done. Answers,
 * transport errors, refused addresses and aborted jobs all leave through Complete. The queue is
 * shared under the mutex, while the list of running jobs belongs to the worker alone. The form
 * helpers at the end encode and decode text without touching a client.
 */
#include "platform/sdk/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/MainThreadQueue.h"

namespace sv {
namespace {

// Curl's global setup has to come before its other calls, and several clients may be constructed,
// so the once flag lets the first one do it.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasWebScheme(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// Curl may deliver a body in many pieces, so each is appended. Returning fewer bytes than were
// offered would make curl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Gives 0 to 15, or -1 for a character that is no hex digit; 'b' and 'B' both give 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// One request from Send to Complete. Curl keeps raw pointers to the body and error buffer, so a
// job stays at one heap address and only its unique_ptr moves between lists. The header list must
// outlive the transfer, hence it is freed after the easy handle.
struct HttpClient::Job {
    HttpRequest request;
    Callback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Job() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
};

HttpClient::HttpClient()
    : HttpClient([](std::function<void()> action) { MainThreadQueue::Post(std::move(action)); }) {}

// The thread starts last because its loop uses the multi handle and the dispatcher at once.
HttpClient::HttpClient(Dispatcher dispatcher) : dispatcher_(std::move(dispatcher)) {
    GlobalInitOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { WorkerLoop(); });
}

// The wakeup cuts short a poll in progress. The multi handle is freed only after the join, since
// the worker uses it until it has aborted the remaining jobs.
HttpClient::~HttpClient() {
    stopping_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->callback = std::move(callback);
    // Counted before the job can complete, so the decrement in Complete always has a matching
    // increment.
    pending_ += 1;
    if (!HasWebScheme(job->request.url)) {
        HttpResponse response;
        response.error = "unsupported address: " + job->request.url;
        // A refused address never reaches the worker: the dispatcher is called on the sender's own
        // thread here.
        Complete(std::move(job), std::move(response));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields, float timeoutSeconds,
                          Callback callback) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = EncodeForm(fields);
    request.contentType = "application/x-www-form-urlencoded";
    request.timeoutSeconds = timeoutSeconds;
    Send(std::move(request), std::move(callback));
}

void HttpClient::Get(const std::string& url, float timeoutSeconds, Callback callback) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    Send(std::move(request), std::move(callback));
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    // The callback captures the source by value because this function returns before the answer
    // arrives.
    CompletionSource<HttpResponse> source;
    Send(std::move(request),
         [source](const HttpResponse& response) mutable { source.TrySetResult(response); });
    return source.GetTask();
}

Task<HttpResponse> HttpClient::PostFormAsync(const std::string& url, const FormFields& fields,
                                             float timeoutSeconds) {
    CompletionSource<HttpResponse> source;
    PostForm(url, fields, timeoutSeconds,
             [source](const HttpResponse& response) mutable { source.TrySetResult(response); });
    return source.GetTask();
}

void HttpClient::WorkerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    while (!stopping_) {
        StartQueued(multi);
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishDone(multi);
        // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup sent
        // just before this call still ends it at once, so a job queued after StartQueued does not
        // wait out the second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    std::deque<std::unique_ptr<Job>> queued;
    {
        std::lock_guard lock(mutex_);
        queued.swap(queued_);
    }
    for (auto& job : running_) {
        // A handle must leave the multi handle before Complete destroys its job and cleans the
        // handle up.
        curl_multi_remove_handle(multi, job->easy);
        queued.push_back(std::move(job));
    }
    running_.clear();
    for (auto& job : queued) {
        HttpResponse response;
        response.error = "aborted";
        Complete(std::move(job), std::move(response));
    }
}

void HttpClient::StartQueued(void* multiHandle) {
    auto* multi = static_cast<CURLM*>(multiHandle);
    std::deque<std::unique_ptr<Job>> queued;
    {
        std::lock_guard lock(mutex_);
        // Swapping the whole queue out keeps the lock short, so senders do not wait for handle
        // setup.
        queued.swap(queued_);
    }
    for (auto& job : queued) {
        const HttpRequest& request = job->request;
        CURL* easy = curl_easy_init();
        job->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job->body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
        // Zero or less sets no time limit. A tiny positive value such as 0.0004 rounds to 0 ms,
        // which curl reads as no limit, so it is raised to 1.
        if (request.timeoutSeconds > 0.0f) {
            const long ms = std::lround(request.timeoutSeconds * 1000.0f);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms);
        }
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size must be set before the copy: curl then copies exactly that many bytes, and
            // a body with zero bytes in it stays whole.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        } else if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        // No 100-continue round trip: bodies are small and some servers never answer it.
        job->headers = curl_slist_append(job->headers, "Expect:");
        if (!request.contentType.empty()) {
            const std::string line = "Content-Type: " + request.contentType;
            job->headers = curl_slist_append(job->headers, line.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            job->headers = curl_slist_append(job->headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);
        curl_multi_add_handle(multi, easy);
        running_.push_back(std::move(job));
    }
}

void HttpClient::FinishDone(void* multiHandle) {
    auto* multi = static_cast<CURLM*>(multiHandle);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        // The result is read first, because removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, easy);
        for (auto it = running_.begin(); it != running_.end(); ++it) {
            if ((*it)->easy != easy) {
                continue;
            }
            std::unique_ptr<Job> job = std::move(*it);
            running_.erase(it);
            HttpResponse response;
            // Any HTTP status counts as an answer, so a 404 arrives with its body and no error.
            // Redirects are not followed; a 302 is reported as it is.
            if (code == CURLE_OK) {
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
                response.body = std::move(job->body);
            } else {
                response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
                response.error =
                    job->errorText[0] != '\0' ? job->errorText : curl_easy_strerror(code);
            }
            Complete(std::move(job), std::move(response));
            break;
        }
    }
}

// Destroys the job, and with it the curl handle, before dispatching. The closure holds only the
// callback and response, so it can run after the client is gone.
void HttpClient::Complete(std::unique_ptr<Job> job, HttpResponse response) {
    Callback callback = std::move(job->callback);
    job.reset();
    // Queued before the count drops, so a caller that sees nothing pending finds the answer on the loop.
    if (callback) {
        dispatcher_([callback = std::move(callback), response = std::move(response)] {
            callback(response);
        });
    }
    pending_ -= 1;
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". A space becomes '+', the form convention,
// and the reserve covers the worst case of three characters per byte.
std::string HttpClient::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

// Reverses UrlEncode. A '%' without two hex digits after it is kept as text, so "100%" and "%zz"
// come back unchanged.
std::string HttpClient::UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For "%2F" this is 2 * 16 + 15 = 47, the character '/'.
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Keeps the order of the fields, duplicates and empty values: a = "1 2" and b = "" give
// "a=1+2&b=".
std::string HttpClient::EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) {
            out.push_back('&');
        }
        out += UrlEncode(name);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

}  // namespace sv
